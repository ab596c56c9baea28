/*
 * Wraps the option window in one modal call. ChooseOfItems returns the answer and not the dialog
 * result: confirming the second option gives 2, closing gives 0.
 */
#include "component/pick/SelectItemQueryForm.h"

#include "foundation/MessageBoxes.h"
#include "foundation/ModalRunner.h"

#include <QApplication>

TSelectItemQueryForm::TSelectItemQueryForm(QWidget* parent) : SelectItemBaseForm(parent, true)
{
    setObjectName("SelectItemQueryForm");
    setWindowFlag(Qt::WindowStaysOnTopHint);
}

int ChooseOfItems(const QStringList& options, int selected, const QString& caption)
{
    TSelectItemQueryForm form(QApplication::activeWindow());
    form.setOptions(options, selected);
    form.setWindowTitle(caption);
    ForceFocus(&form);
    RunModal(form);
    return form.answer();
}
