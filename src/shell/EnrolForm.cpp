#include "shell/EnrolForm.h"
#include "shell/UserRecords.h"

#include "component/edit/GbkByteLimit.h"
#include "component/edit/TypedEntry.h"
#include "component/pick/ChoiceDialogs.h"
#include "foundation/Dialect.h"
#include "foundation/Errors.h"
#include "foundation/SessionCaptions.h"
#include "foundation/SessionUser.h"
#include "foundation/SessionWorkstation.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ModalRunner.h"
#include "foundation/PasswordVerifier.h"
#include "foundation/SetAutoIDForm.h"
#include "foundation/Settings.h"
#include "foundation/SqlHelpers.h"
#include "foundation/TextHelpers.h"
#include "framework/ErrorReport.h"
#include "shell/DialogKeys.h"
#include "shell/FieldColours.h"
#include "shell/HelpManual.h"

#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <algorithm>

namespace {

QString trimmed(const QLineEdit* edit)
{
    return TrimBlanks(edit->text());
}

}  // namespace

const std::vector<std::pair<int, int>>& FirstUserPrograms()
{
    static const std::vector<std::pair<int, int>> programs = [] {
        std::vector<std::pair<int, int>> list;
        const std::pair<int, std::pair<int, int>> groups[] = {
            {1, {1, 8}}, {2, {1, 3}}, {3, {0, 7}}, {4, {1, 3}}, {6, {1, 7}}, {7, {1, 3}},
        };
        for (const auto& [group, range] : groups)
            for (int program = range.first; program <= range.second; ++program)
                list.emplace_back(group, program);
        return list;
    }();
    return programs;
}

std::vector<std::function<void()>>& TEnrolForm::ExtraSetupSteps()
{
    static std::vector<std::function<void()>> steps;
    return steps;
}

std::function<void(int)>& TEnrolForm::RoomFieldSetWriter()
{
    static std::function<void(int)> writer;
    return writer;
}

void TEnrolForm::SetupRoomFieldProfile()
{
    const int set = ChooseItemOfTwo(1, "管理一般物业收费", "管理租赁物业收费", "操作选择");
    if (set != 1 && set != 2)
        return;
    GClientNameCaption = set == 1 ? "住户名称" : "租户名称";
    // A failed write is reported and leaves the table empty; the setup goes on.
    try {
        if (RoomFieldSetWriter())
            RoomFieldSetWriter()(set);
    } catch (...) {
        ReportException(this, std::current_exception());
    }
}

TEnrolForm::TEnrolForm(QWidget* parent) : QDialog(parent)
{
    setObjectName("EnrolForm");
    setWindowTitle("注册窗口");
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);

    auto* outer = new QHBoxLayout(this);
    auto* strip = new QLabel(this);
    strip->setFixedWidth(119);
    strip->setStyleSheet("background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #0080C0, stop:1 #004060);");
    outer->addWidget(strip);
    auto* right = new QVBoxLayout;
    outer->addLayout(right);
    auto* form = new QFormLayout;
    right->addLayout(form);

    const auto add = [&](QLineEdit*& edit, const char* name, const char* label, int length, bool upper, bool masked) {
        edit = addField(name, label, length, upper, masked);
        form->addRow(QString::fromUtf8(label), edit);
    };
    add(KXEdit1, "KXEdit1", "单位名称", 40, false, false);
    add(KXEdit6, "KXEdit6", "邮编", 6, true, false);
    add(KXEdit7, "KXEdit7", "传真", 20, false, false);
    add(KXEdit8, "KXEdit8", "电话", 40, false, false);
    add(KXEdit9, "KXEdit9", "单位地址", 40, false, false);
    add(KXEdit4, "KXEdit4", "用户编号", 6, true, false);
    add(KXEdit5, "KXEdit5", "用户姓名", 20, false, false);
    // The password boxes cut nothing: one too long is refused by the password rule.
    add(KXEdit2, "KXEdit2", "口令", 0, false, true);
    add(KXEdit3, "KXEdit3", "口令确认", 0, false, true);

    // The desktop switches input methods; the preference stays empty until the user picks one.
    KXComboBox1 = new QComboBox(this);
    KXComboBox1->setObjectName("KXComboBox1");
    KXComboBox1->setVisible(false);

    // Names every field the registration requires, in the order they are checked.
    auto* hint = new QLabel("必须输入：单位名称、电话、单位地址、用户编号、用户姓名、口令和口令确认", this);
    hint->setObjectName("RequiredHint");
    hint->setWordWrap(true);
    hint->setStyleSheet("color: red;");
    right->addWidget(hint);
    auto* buttons = new QHBoxLayout;
    Button_Ok = new QPushButton("确认F3", this);
    Button_Ok->setObjectName("Button_Ok");
    Button_Close = new QPushButton("关闭F4", this);
    Button_Close->setObjectName("Button_Close");
    buttons->addStretch(1);
    buttons->addWidget(Button_Ok);
    buttons->addWidget(Button_Close);
    right->addLayout(buttons);
    connect(Button_Ok, &QPushButton::clicked, this, &TEnrolForm::Button_OkClick);
    connect(Button_Close, &QPushButton::clicked, this, &QDialog::reject);

    for (const TypedField& field : typedFields())
        LimitGbkBytes(field.edit, field.bytes);

    const QList<QWidget*> fields{KXEdit1, KXEdit6, KXEdit7, KXEdit8, KXEdit9, KXEdit4, KXEdit5, KXEdit2, KXEdit3};
    for (int i = 0; i + 1 < fields.size(); ++i)
        setTabOrder(fields[i], fields[i + 1]);
    setTabOrder(KXEdit3, Button_Ok);
    setTabOrder(Button_Ok, Button_Close);
    InstallDialogKeys(this, fields, Button_Ok, Button_Close);
    InstallFieldColours(fields);
    KXEdit1->setFocus();
}

QLineEdit* TEnrolForm::addField(const char* name, const char*, int maxLength, bool upperCase, bool masked)
{
    auto* edit = new QLineEdit(this);
    edit->setObjectName(name);
    LimitTypedLength(edit, maxLength);
    if (masked)
        edit->setEchoMode(QLineEdit::Password);
    if (upperCase)
        connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
            if (text != text.toUpper()) {
                const int cursor = edit->cursorPosition();
                edit->setText(text.toUpper());
                edit->setCursorPosition(cursor);
            }
        });
    return edit;
}

std::vector<TEnrolForm::TypedField> TEnrolForm::typedFields() const
{
    const auto company = [](const char* column) { return KnownColumn("SYS_COMPANY_TABLE", column).width; };
    // The user's name also stands as the creator of both rows.
    const int name = std::min({KnownColumn("SYS_USER_TABLE", "USE_NAME").width,
                               KnownColumn("SYS_USER_TABLE", "CREATE_NAME").width, company("CREATE_NAME")});
    return {{KXEdit1, "单位名称", company("COMPANY_NAME")},
            {KXEdit6, "邮编", company("COMPANY_POSTCODE")},
            {KXEdit7, "传真", company("COMPANY_FAX")},
            {KXEdit8, "电话", company("COMPANY_PHONE")},
            {KXEdit9, "单位地址", company("COMPANY_ADDRESS")},
            {KXEdit4, "用户编号", KnownColumn("SYS_USER_TABLE", "USE_ID").width},
            {KXEdit5, "用户姓名", name}};
}

bool TEnrolForm::requireFields()
{
    const std::pair<QLineEdit*, const char*> required[] = {
        {KXEdit1, "必须输入企业名称"}, {KXEdit8, "必须输入电话"},     {KXEdit9, "必须输入地址"},
        {KXEdit4, "必须输入用户编号"}, {KXEdit5, "必须输入用户姓名"}, {KXEdit2, "必须输入用户口令"},
        {KXEdit3, "必须确认用户口令"},
    };
    for (const auto& [edit, message] : required)
        if (trimmed(edit).isEmpty()) {
            ShowInfoBox(QString::fromUtf8(message));
            edit->setFocus();
            return false;
        }
    if (const QString tooLong = PasswordLengthRefusal(KXEdit2->text(), "口令"); !tooLong.isEmpty()) {
        ShowInfoBox(tooLong);
        KXEdit2->setFocus();
        return false;
    }
    if (TypedPassword(KXEdit2->text()) != TypedPassword(KXEdit3->text())) {
        ShowInfoBox("口令确认错误");
        KXEdit2->setFocus();
        return false;
    }
    TTypedEntry typed;
    for (const TypedField& field : typedFields())
        typed.text(field.edit, QString::fromUtf8(field.caption), {0, -1, field.bytes});
    return typed.accepted();
}

void TEnrolForm::writeCompany()
{
    const SqlParams values{QString("G002"),  1, trimmed(KXEdit1), trimmed(KXEdit6),
                           trimmed(KXEdit7), trimmed(KXEdit8), trimmed(KXEdit9), trimmed(KXEdit5),
                           QDate::currentDate().toString("yyyy-MM-dd"), QString("G001")};
    const bool exists =
        SelectFirstNumber(kMainDatabaseName, "SELECT COUNT(*) FROM SYS_COMPANY_TABLE WHERE COMPANY_ID = ?", {"G001"})
            .toInt() > 0;
    const QString sql = exists ? "UPDATE SYS_COMPANY_TABLE SET PRIOR_ID = ?, ORDER_ID = ?, COMPANY_NAME = ?, "
                                 "COMPANY_POSTCODE = ?, COMPANY_FAX = ?, COMPANY_PHONE = ?, COMPANY_ADDRESS = ?, "
                                 "CREATE_NAME = ?, CREATE_DATE = ? WHERE COMPANY_ID = ?"
                               : "INSERT INTO SYS_COMPANY_TABLE (PRIOR_ID, ORDER_ID, COMPANY_NAME, COMPANY_POSTCODE, "
                                 "COMPANY_FAX, COMPANY_PHONE, COMPANY_ADDRESS, CREATE_NAME, CREATE_DATE, COMPANY_ID) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
    if (!ExecSqlText(kMainDatabaseName, sql, values))
        throw ERefused("企业名称注册错误");
}

void TEnrolForm::writeUser(const QString& verifier)
{
    const bool written = ExecSqlText(
        kMainDatabaseName,
        "INSERT INTO SYS_USER_TABLE (USE_ID, USE_NAME, USE_PASSWORD, SYS_USER, STOP_RIGHT, CREATE_NAME, CREATE_DATE) "
        "VALUES (?, ?, ?, ?, ?, ?, ?)",
        {trimmed(KXEdit4), trimmed(KXEdit5), verifier, QString("是"), QString("有效"), trimmed(KXEdit5), GServerDate});
    if (!written)
        throw ERefused("用户注册错误");
}

void TEnrolForm::becomeCurrentUser()
{
    GIsSystemUser = true;
    GCurrentUserId = trimmed(KXEdit4);
    GCurrentUserName = trimmed(KXEdit5);
    GUserFromTable = true;
    GImeName = KXComboBox1->currentText();
    WriteRegString(kImeValue, GImeName);
}

void TEnrolForm::writeRights()
{
    // With the user table empty, rights rows left here belong to nobody.
    bool written = ExecSqlText(kMainDatabaseName, "DELETE FROM SYS_RIGHT_TABLE");
    for (const auto& [group, program] : FirstUserPrograms())
        written = written &&
                  ExecSqlText(kMainDatabaseName,
                              "INSERT INTO SYS_RIGHT_TABLE (USE_ID, COMPOSE_ID, PROGRAM_ID, ADD_RIGHT, EDIT_RIGHT, "
                              "DELETE_RIGHT, BROWSE_RIGHT, PRINT_RIGHT, VERIFY_RIGHT, CURRENCY_RIGHT) VALUES (?, ?, ?, "
                              "'是', '是', '是', '是', '是', '是', '是')",
                              {trimmed(KXEdit4), group, program});
    if (!written)
        throw ERefused("用户注册错误");
}

bool TEnrolForm::registerOffice()
{
    // A verifier that could not be made would lock the administrator out for good.
    const QString verifier = MakePasswordVerifier(TypedPassword(KXEdit2->text()));
    if (verifier.isEmpty()) {
        ShowInfoBox("用户注册错误");
        return false;
    }
    try {
        SqlTransaction transaction(kMainDatabaseName);
        transaction.lockName("SYS_USER_TABLE|first-run setup");
        // Another setup (on another workstation, or a second dialog) may have finished meanwhile.
        if (SelectFirstNumber(kMainDatabaseName, "SELECT COUNT(*) FROM SYS_USER_TABLE").toInt() > 0) {
            transaction.rollback();
            ShowInfoBox(kAlreadyRegisteredText);
            reject();
            return false;
        }
        writeCompany();
        writeUser(verifier);
        writeRights();
        transaction.commit();
    } catch (const ERefused& refusal) {
        // Said once the setup's lock is let go.
        ShowInfoBox(refusal.engineText());
        return false;
    }
    return true;
}

void TEnrolForm::Button_OkClick()
{
    if (!requireFields())
        return;
    if (!registerOffice())
        return;
    GCompanyName = trimmed(KXEdit1);
    becomeCurrentUser();
    ShowSuccessBox("您的用户名称是：" + GCurrentUserName + "\n\r" + "用户编号是：" + GCurrentUserId);
    hide();
    TSetAutoIDForm numbering;
    RunModal(numbering);
    SetupRoomFieldProfile();
    for (const auto& step : ExtraSetupSteps())
        step();
    OpenManual();
    accept();
}
