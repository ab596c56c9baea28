/*
 * Sends each notice, error and question through showOwned, which first checks whether the program
 * is ending or the server is gone, then settles title and text and calls the installed presenter.
 * The presenter is one shared object that SetMessagePresenter swaps; the default one builds a
 * QMessageBox.
 */
#include "foundation/MessageBoxes.h"

#include "foundation/ConnectionState.h"
#include "foundation/ProgramTermination.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QWidget>

namespace {

class QtMessagePresenter final : public MessagePresenter {
public:
    bool present(BoxKind kind, const QString& title, const QString& text, QWidget* owner) override
    {
        QMessageBox box(owner);
        box.setWindowTitle(title);
        box.setText(text);
        box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
        switch (kind) {
        case BoxKind::Information:
            box.setIcon(QMessageBox::Warning);
            box.setStandardButtons(QMessageBox::Ok);
            break;
        case BoxKind::Success:
            box.setIcon(QMessageBox::Information);
            box.setStandardButtons(QMessageBox::Ok);
            break;
        case BoxKind::Error:
            box.setIcon(QMessageBox::Critical);
            box.setStandardButtons(QMessageBox::Ok);
            break;
        case BoxKind::Question:
            box.setIcon(QMessageBox::Question);
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            box.button(QMessageBox::Yes)->setText("是(&Y)");
            box.button(QMessageBox::No)->setText("否(&N)");
            break;
        }
        // A question has no OK button, so the lookup gives null there.
        if (auto* ok = box.button(QMessageBox::Ok))
            ok->setText("确定");
        // OK, No and a closed box all give false.
        return box.exec() == QMessageBox::Yes;
    }
};

// Returned by reference so that SetMessagePresenter can replace the pointer in place.
std::shared_ptr<MessagePresenter>& currentPresenter()
{
    static std::shared_ptr<MessagePresenter> presenter = std::make_shared<QtMessagePresenter>();
    return presenter;
}

bool showOwned(QWidget* owner, BoxKind kind, const QString& text, const QString& titled = {})
{
    // For a question this false reads as No, so callers must take false as "do not go on".
    if (TerminationRequested())
        return false;  // the program is ending: its last message was said
    // Whatever a failed statement on a server that has gone would have said (a refusal, an
    // error, a question that follows it), the clerk hears first that the server is gone, and
    // the program ends.
    if (MainServerGone()) {
        // Goes straight to the presenter, since another showOwned call would land in this same
        // branch. Termination is requested after the box closes; from then on the check above
        // keeps further boxes away.
        currentPresenter()->present(BoxKind::Error, kErrorTitle, kConnectionLostText, owner);
        RequestTermination();
        return false;
    }
    // A title passed in wins; otherwise errors get their own and the other kinds share kInfoTitle.
    const QString title = !titled.isEmpty() ? titled : kind == BoxKind::Error ? kErrorTitle : kInfoTitle;
    // Callers leave out the question mark: "删除" is shown as "删除 ?".
    const QString shown = kind == BoxKind::Question ? text + " ?" : text;
    if (owner)
        ForceFocus(owner);
    return currentPresenter()->present(kind, title, shown, owner);
}

// Without a QApplication there are no widgets to ask, so the box gets no owner.
QWidget* activeForm()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance()) ? QApplication::activeWindow() : nullptr;
}

}  // namespace

std::shared_ptr<MessagePresenter> SetMessagePresenter(std::shared_ptr<MessagePresenter> presenter)
{
    // Copied before the pointer is overwritten; the caller's copy keeps the old presenter alive
    // and can be passed back to restore it.
    auto previous = currentPresenter();
    currentPresenter() = presenter ? std::move(presenter) : std::make_shared<QtMessagePresenter>();
    return previous;
}

void ShowInfoBox(const QString& text) { showOwned(activeForm(), BoxKind::Information, text); }
void ShowWarningBox(const QString& text) { showOwned(activeForm(), BoxKind::Information, text, kWarningTitle); }
void ShowSuccessBox(const QString& text) { showOwned(activeForm(), BoxKind::Success, text); }
void ShowSuccessBoxOwned(QWidget* owner, const QString& text) { showOwned(owner, BoxKind::Success, text); }
void ShowErrorBox(const QString& text) { showOwned(activeForm(), BoxKind::Error, text); }
bool AskYesNo(const QString& text) { return showOwned(activeForm(), BoxKind::Question, text); }
void ShowInfoBoxOwned(QWidget* owner, const QString& text) { showOwned(owner, BoxKind::Information, text); }
void ShowErrorBoxOwned(QWidget* owner, const QString& text) { showOwned(owner, BoxKind::Error, text); }
bool AskYesNoOwned(QWidget* owner, const QString& text) { return showOwned(owner, BoxKind::Question, text); }

QWidget* ForceFocus(QWidget* window)
{
    // Read before anything is activated, since setFocus below changes the answer. With a null
    // window the call only reports the focus.
    QWidget* before = QApplication::focusWidget();
    if (!window)
        return before;
    // The argument may be a child widget: its top-level window is raised, but the focus goes to
    // the widget itself.
    QWidget* top = window->window();
    top->raise();
    top->activateWindow();
    window->setFocus(Qt::ActiveWindowFocusReason);
    return before;
}
