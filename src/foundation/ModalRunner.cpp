/*
 * Runs dialogs through one replaceable handler, or exec() when none is installed.
 */
#include "foundation/ModalRunner.h"
#include "foundation/ProgramTermination.h"

#include <QDialog>

namespace {
ModalHandler& currentHandler()
{
    static ModalHandler handler;
    return handler;
}
}  // namespace

int RunModal(QDialog& dialog)
{
    // Once termination is requested the dialog never opens and callers see a cancel.
    if (TerminationRequested())
        return QDialog::Rejected;
    if (auto& handler = currentHandler())
        return handler(dialog);
    return dialog.exec();
}

ModalHandler SetModalHandler(ModalHandler handler)
{
    auto previous = currentHandler();
    currentHandler() = std::move(handler);
    return previous;
}
