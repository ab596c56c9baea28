/*
 * Builds the password window and carries out the change. Button_okClick reads the three boxes,
 * stops at the first check that fails, and otherwise replaces the stored verifier of
 * GCurrentUserId in one conditional UPDATE. The old password is verified before the new one is
 * looked at, and the verifier it was checked against goes into the UPDATE again. A refusal leaves
 * the window open with the focus in the box to correct; success closes it.
 */
#include "shell/PasswordChangeForm.h"
#include "shell/UserRecords.h"

#include "foundation/Errors.h"
#include "foundation/SessionUser.h"
#include "foundation/MessageBoxes.h"
#include "foundation/PasswordVerifier.h"
#include "foundation/SqlHelpers.h"
#include "shell/DialogKeys.h"
#include "shell/FieldColours.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLineEdit* passwordBox(QWidget* parent, const char* name)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setEchoMode(QLineEdit::Password);
    return box;
}

}  // namespace

TPasswordChangeForm::TPasswordChangeForm(QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::WindowSystemMenuHint)
{
    setObjectName(kPasswordChangeFormKey);
    setWindowTitle("用户口令修改窗口");
    setAttribute(Qt::WA_DeleteOnClose);

    KXEdit3 = passwordBox(this, "KXEdit3");
    KXEdit1 = passwordBox(this, "KXEdit1");
    KXEdit2 = passwordBox(this, "KXEdit2");
    Button_ok = new QPushButton("确定[F3]", this);
    Button_ok->setObjectName("Button_ok");
    Button_Close = new QPushButton("关闭[F4]", this);
    Button_Close->setObjectName("Button_Close");

    auto* form = new QFormLayout;
    form->addRow("老口令", KXEdit3);
    form->addRow("新口令", KXEdit1);
    form->addRow("确认新口令", KXEdit2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button_ok);
    buttons->addWidget(Button_Close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);

    // The old password stands at the top but comes last of the three boxes.
    setTabOrder(KXEdit1, KXEdit2);
    setTabOrder(KXEdit2, KXEdit3);
    setTabOrder(KXEdit3, Button_ok);
    setTabOrder(Button_ok, Button_Close);

    connect(Button_ok, &QPushButton::clicked, this, &TPasswordChangeForm::Button_okClick);
    connect(Button_Close, &QPushButton::clicked, this, &TPasswordChangeForm::Button_CloseClick);
    InstallDialogKeys(this, {KXEdit1, KXEdit2, KXEdit3, Button_Close}, Button_ok, Button_Close);
    InstallFieldColours({KXEdit3, KXEdit1, KXEdit2});
    // The layout's own size wins wherever it is larger than 278 by 158: a hint of 300 by 140 gives
    // a fixed window of 300 by 158.
    setFixedSize(sizeHint().expandedTo(QSize(278, 158)));
}

// Typing starts in the old password even though the tab order begins with KXEdit1, so the focus is
// set by hand at each show.
void TPasswordChangeForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    KXEdit3->setFocus();
}

void TPasswordChangeForm::Button_okClick()
{
    const QString oldPassword = TypedPassword(KXEdit3->text());
    const QString newPassword = TypedPassword(KXEdit1->text());
    const QString confirmation = TypedPassword(KXEdit2->text());
    // Returns nothing, which lets the checks below write "return refuse(...)" in a slot that is
    // void itself.
    const auto refuse = [](const QString& text, QLineEdit* box) {
        ShowInfoBox(text);
        box->setFocus();
    };

    if (oldPassword.isEmpty())
        return refuse("必须输入老口令", KXEdit3);
    // PasswordLengthRefusal hands back the text to show; an empty text means the length is
    // accepted.
    if (const QString tooLong = PasswordLengthRefusal(oldPassword, "老口令"); !tooLong.isEmpty())
        return refuse(tooLong, KXEdit3);
    const QVariant stored =
        SelectFirstRow(kMainDatabaseName, "SELECT USE_PASSWORD FROM SYS_USER_TABLE WHERE USE_ID = ?", {GCurrentUserId});
    // A null result is answered with the same text as a password that does not match the verifier.
    if (IsNullResult(stored) || !CheckPasswordVerifier(stored.toString(), oldPassword))
        return refuse("错误的老口令", KXEdit3);
    if (newPassword.isEmpty())
        return refuse("必须输入新口令", KXEdit1);
    if (const QString tooLong = PasswordLengthRefusal(newPassword, "新口令"); !tooLong.isEmpty())
        return refuse(tooLong, KXEdit1);
    if (confirmation.isEmpty())
        return refuse("必须输入新口令", KXEdit2);
    if (newPassword != confirmation)
        return refuse("新口令与确认的新口令不一致", KXEdit1);

    // An empty verifier means none could be made. It has to be caught before the UPDATE, which
    // would otherwise store it as the user's password.
    const QString verifier = MakePasswordVerifier(newPassword);
    if (verifier.isEmpty())
        return refuse("口令改变过程发生错误", KXEdit1);
    // Only over the password the old one was checked against: one set elsewhere meanwhile stays.
    int written = -1;
    try {
        written = ExecBound(kMainDatabaseName,
                            "UPDATE SYS_USER_TABLE SET USE_PASSWORD = ? WHERE USE_ID = ? AND USE_PASSWORD = ?",
                            {verifier, GCurrentUserId, stored.toString()})
                      .numRowsAffected();
    } catch (const EDatabaseError&) {
    }
    // Three outcomes: -1 is left when the statement threw or the driver could not count, 0 means
    // that USE_PASSWORD no longer equals the verifier read above, and 1 is the normal change.
    if (written < 0)
        return refuse("口令改变过程发生错误", KXEdit1);
    if (written == 0)
        return refuse("错误的老口令", KXEdit3);

    ShowSuccessBox("口令改变成功");
    KXEdit1->clear();
    KXEdit2->clear();
    // Closing comes last because WA_DeleteOnClose gives the window up for deletion.
    close();
}

void TPasswordChangeForm::Button_CloseClick()
{
    KXEdit1->clear();
    KXEdit2->clear();
    close();
}
