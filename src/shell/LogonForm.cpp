/*
 * Builds the log-on dialog and checks the typed user and password against SYS_USER_TABLE. The
 * constructor lays out the widgets and then calls FormCreate, which already reads the user list
 * from the main database. ButtonOKClick does the check: a refusal leaves the dialog open until the
 * wrong tries run out, while a match fills the session's user globals before accept() lets the
 * caller go on.
 */
#include "shell/LogonForm.h"

#include "foundation/SessionUser.h"
#include "foundation/MessageBoxes.h"
#include "foundation/PasswordVerifier.h"
#include "foundation/Settings.h"
#include "foundation/SqlHelpers.h"
#include "foundation/SysOptions.h"
#include "foundation/TextHelpers.h"
#include "shell/DialogKeys.h"
#include "shell/FieldColours.h"
#include "shell/UserRecords.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <optional>

namespace {

constexpr const char* kUserValid = "有效";
constexpr int kAllowedFailures = 3;

}  // namespace

TLogonForm::TLogonForm(QWidget* parent) : QDialog(parent)
{
    setObjectName("LogonForm");
    setWindowTitle("用户登陆窗口");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    auto* panel = new QFrame(this);
    panel->setObjectName("Panel2");
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* image = new QLabel(panel);
    image->setObjectName("Image1");
    image->setPixmap(style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(48, 48));
    LongNameLabel = new QLabel(panel);
    LongNameLabel->setObjectName("LongNameLabel");
    LongPasswordLabel = new QLabel(panel);
    LongPasswordLabel->setObjectName("LongPasswordLabel");
    UserIDBox = new QComboBox(panel);
    UserIDBox->setObjectName("UserIDBox");
    UserIDBox->setEditable(true);
    UserIDBox->setInsertPolicy(QComboBox::NoInsert);
    PasswordEdit = new QLineEdit(panel);
    PasswordEdit->setObjectName("PasswordEdit");
    PasswordEdit->setEchoMode(QLineEdit::Password);
    ButtonOK = new QPushButton("确定[F3]", panel);
    ButtonOK->setObjectName("ButtonOK");
    ButtonCancel = new QPushButton("取消[F4]", panel);
    ButtonCancel->setObjectName("ButtonCancel");
    // Buttons in a QDialog are auto-default unless told otherwise, so Enter in a field would click
    // one of them; here Enter is left to the connections below.
    for (QPushButton* button : {ButtonOK, ButtonCancel})
        button->setAutoDefault(false);

    auto* fields = new QGridLayout;
    fields->addWidget(LongNameLabel, 0, 0);
    fields->addWidget(UserIDBox, 0, 1);
    fields->addWidget(LongPasswordLabel, 1, 0);
    fields->addWidget(PasswordEdit, 1, 1);
    auto* top = new QHBoxLayout;
    top->addWidget(image, 0, Qt::AlignTop);
    top->addLayout(fields, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->addLayout(top);
    panelLayout->addLayout(buttons);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 4, 4, 4);
    outer->addWidget(panel);

    setTabOrder(ButtonOK, ButtonCancel);
    setTabOrder(ButtonCancel, UserIDBox);
    setTabOrder(UserIDBox, PasswordEdit);
    setTabOrder(PasswordEdit, ButtonOK);

    connect(ButtonOK, &QPushButton::clicked, this, &TLogonForm::ButtonOKClick);
    connect(ButtonCancel, &QPushButton::clicked, this, &TLogonForm::ButtonCancelClick);
    InstallDialogKeys(this, {UserIDBox}, ButtonOK, ButtonCancel);
    // The password is the last thing typed: Enter there logs on.
    connect(PasswordEdit, &QLineEdit::returnPressed, ButtonOK, &QPushButton::click);

    FormCreate();
    setFixedSize(sizeHint().expandedTo(QSize(247, 121)));
}

void TLogonForm::FormCreate()
{
    InstallFieldColours({UserIDBox, PasswordEdit});
    LongNameLabel->setText("用户名称");
    LongPasswordLabel->setText("用户口令");

    // Only users in force are offered, but the box is editable, so a withdrawn user can still be
    // typed; ButtonOKClick therefore tests the state again.
    auto query = OpenSelectQuery(kMainDatabaseName, "SELECT USE_NAME FROM SYS_USER_TABLE WHERE STOP_RIGHT = ?",
                                 {kUserValid});
    FillComboItemsFromField(*UserIDBox, *query, "USE_NAME");
    // Qt selects the first entry put into an empty combo box, which would propose somebody's name;
    // index and text are cleared so that the field starts blank.
    UserIDBox->setCurrentIndex(-1);
    UserIDBox->setEditText({});
}

void TLogonForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    UserIDBox->setFocus();
}

void TLogonForm::ButtonOKClick()
{
    const QString userText = TrimBlanks(UserIDBox->currentText());
    const QString password = TypedPassword(PasswordEdit->text());
    // No password that was set can be this long: said as such, and no try is spent on it.
    if (const QString tooLong = PasswordLengthRefusal(password, "用户口令"); !tooLong.isEmpty()) {
        ShowInfoBoxOwned(this, tooLong);
        PasswordEdit->setFocus();
        return;
    }

    // The first row, by id or by name, whose stored verifier the password matches.
    struct Match {
        QString id, name, systemUser, state;
    };
    std::optional<Match> match;
    // Without a user nothing is queried, the match stays empty and the click counts as a wrong
    // try.
    if (!userText.isEmpty()) {
        auto query = OpenSelectQuery(kMainDatabaseName,
                                     "SELECT USE_ID, USE_NAME, SYS_USER, STOP_RIGHT, USE_PASSWORD FROM SYS_USER_TABLE "
                                     "WHERE USE_ID = ? OR USE_NAME = ? ORDER BY USE_ID",
                                     {userText, userText});
        // One user's name may equal another's id, so several rows can come back; the loop goes on
        // until a verifier fits the password. It starts on the row the query already stands on,
        // hence isValid() first and next() afterwards.
        for (bool row = query->isValid(); row && !match; row = query->next()) {
            if (CheckPasswordVerifier(query->value(4).toString(), password))
                match = Match{query->value(0).toString(), query->value(1).toString(), query->value(2).toString(),
                              query->value(3).toString()};
        }
    }

    if (!match) {
        // The limit is tested before the counter is raised: wrong tries one to three take it from
        // 0 to 3, and the fourth finds 3 and rejects the dialog.
        if (m_failedTries >= kAllowedFailures) {
            ShowInfoBoxOwned(this, "您可能是非法的用户,不能登陆系统");
            reject();
            return;
        }
        ++m_failedTries;
        ShowInfoBoxOwned(this, "错误的用户编号或错误的口令");
        UserIDBox->setFocus();
        return;
    }
    // Reached only with the right password, so the withdrawn state is told to nobody who merely
    // guesses a name. The counter is left alone and the dialog stays open for another user.
    if (match->state != kUserValid) {
        ShowInfoBoxOwned(this, "该用户的使用权限已被取消");
        return;
    }

    // Name and id come from the matched row, not from the typed text, which may have been either
    // of them.
    GCurrentUserName = match->name;
    GCurrentUserId = match->id;
    GIsSystemUser = match->systemUser == kYes;
    GUserFromTable = true;
    GImeName = ReadRegString(kImeValue);
    accept();
}

void TLogonForm::ButtonCancelClick() { reject(); }
