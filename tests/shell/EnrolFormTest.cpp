/*
 * Drives the registration dialog by object name and checks what reaches the database, the session
 * globals and the message boxes. The fixture types into the fields, a click on Button_Ok starts
 * the work, and the dialogs that follow are answered by callbacks queued with dialogs.then, so the
 * queuing comes before the click. The tests cover a full registration, refused input, column
 * limits in bytes, a company row that exists already, a registration that loses to another,
 * failing writes and a choice closed without an answer. Results are mostly read back with SQL, so
 * they show what was stored and not what the form holds.
 */
#include "foundation/SessionCaptions.h"
#include "foundation/SessionUser.h"
#include "foundation/SessionWorkstation.h"
#include "foundation/PasswordVerifier.h"
#include "foundation/SqlHelpers.h"
#include "component/pick/SelectItemBaseForm.h"
#include "shell/EnrolForm.h"
#include "support/DialogScript.h"
#include "support/SchemaDatabase.h"
#include "support/ScriptedPresenter.h"
#include "support/TypeText.h"
#include "support/UserFixture.h"
#include "ManualPlace.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Holds one form per test together with the helpers that type, confirm and count. Tests that need
// a second dialog pass their own form to fill and confirm.
class EnrolFormTest : public SchemaDatabaseTest {
protected:
    // Replaces the text of the listed edits and leaves the others alone, so a test can call
    // fillAll first and then spoil a single field. A null form means the fixture's own. The names
    // must exist on the form, because the edit found is used at once.
    void fill(const std::vector<std::pair<const char*, QString>>& values, TEnrolForm* into = nullptr)
    {
        for (const auto& [name, text] : values) {
            auto* edit = (into ? *into : form).findChild<QLineEdit*>(name);
            edit->clear();
            TypeText(edit, text);
        }
    }

    // A complete input that is accepted. Its details matter: the blanks around the company name
    // and the first password are expected to be dropped, so " secret " still equals the
    // confirmation "secret", and the id typed as a01 is expected back as A01.
    void fillAll()
    {
        fill({{"KXEdit1", " 阳光物业 "}, {"KXEdit8", "0755-1234"}, {"KXEdit9", "深圳市"}, {"KXEdit4", "a01"},
              {"KXEdit5", "管理员"}, {"KXEdit2", " secret "}, {"KXEdit3", "secret"}});
    }

    // The click is handled before this returns, so dialogs opened by the form run inside the call
    // and their answers must already be queued.
    void confirm(TEnrolForm* which = nullptr)
    {
        QTest::mouseClick((which ? *which : form).findChild<QPushButton*>("Button_Ok"), Qt::LeftButton);
    }

    // The table name is pasted into the statement, so pass fixed names.
    int count(const QString& table) { return value("SELECT COUNT(*) FROM " + table).toInt(); }

    QVariant value(const QString& sql) { return SelectFirstValue(kMainDatabaseName, sql); }

    // Both scopes are declared before the form, so they are in place when it is built and outlast
    // its destruction.
    ScopedPresenter boxes;
    ScopedModalScript dialogs;
    TEnrolForm form;
};

// Follows the successful path to its end. The two queued callbacks are used in the order the
// dialogs open: numbering first, then the choice of captions.
TEST_P(EnrolFormTest, RegistersTheOfficeAndASystemUserWithEveryRight)
{
    SetPasswordHashCostForTests(true);
    ManualPlace manual;
    form.show();
    fillAll();
    dialogs.then([](QDialog& numbering) {
        EXPECT_EQ(numbering.objectName(), "SetAutoIDForm");
        return int(QDialog::Rejected);  // closing it in any way goes on
    });
    QList<int> written;
    // The writer is one shared function object returned by reference. It has to be put back after
    // the click, or later tests would call a lambda that refers to the dead local list.
    const auto previous = TEnrolForm::RoomFieldSetWriter();
    TEnrolForm::RoomFieldSetWriter() = [&](int set) { written << set; };
    // Option1 is preselected, so clicking Option2 shows that the answer is passed on and not the
    // default: the writer receives 2 and the caption becomes 租户名称.
    dialogs.then(Acting<SelectItemBaseForm>([](SelectItemBaseForm& choice) {
        EXPECT_EQ(choice.windowTitle(), "操作选择");
        EXPECT_TRUE(choice.findChild<QRadioButton*>("Option1")->isChecked());
        Click(choice.findChild<QRadioButton*>("Option2"));
        QTest::mouseClick(choice.findChild<QPushButton*>("Button_ok"), Qt::LeftButton);
    }));
    confirm();
    TEnrolForm::RoomFieldSetWriter() = previous;
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(manual.opened, QStringList{manual.index});  // the last step opens the manual
    EXPECT_EQ(dialogs.opened(), 2);
    EXPECT_EQ(written, QList<int>{2});
    EXPECT_EQ(GClientNameCaption, "租户名称");
    EXPECT_EQ(boxes->texts(), QStringList({"您的用户名称是：管理员\n\r用户编号是：A01"}));
    EXPECT_EQ(boxes->last().kind, BoxKind::Success);
    EXPECT_EQ(GCurrentUserId, "A01");
    EXPECT_TRUE(GIsSystemUser);
    EXPECT_EQ(GCompanyName, "阳光物业");
    EXPECT_EQ(value("SELECT COMPANY_NAME FROM SYS_COMPANY_TABLE WHERE COMPANY_ID = 'G001'").toString(), "阳光物业");
    EXPECT_EQ(value("SELECT PRIOR_ID FROM SYS_COMPANY_TABLE").toString(), "G002");
    // No postcode was typed. A null and an empty column would both pass here, since toString turns
    // a null into empty text.
    EXPECT_EQ(value("SELECT COMPANY_POSTCODE FROM SYS_COMPANY_TABLE").toString(), "");
    // The password is stored as a verifier, and the one made from " secret " must accept "secret",
    // so the blanks were removed before it was made.
    const QString stored = StoredPassword("A01");
    EXPECT_TRUE(IsPasswordVerifier(stored));
    EXPECT_TRUE(CheckPasswordVerifier(stored, "secret"));
    EXPECT_EQ(value("SELECT SYS_USER FROM SYS_USER_TABLE WHERE USE_ID = 'A01'").toString(), "是");
    // The condition asks for the four rights together, so a row that lacks one of them lowers the
    // count. In the join further down, a row naming an unknown program would drop out and lower it
    // in the same way.
    EXPECT_EQ(value("SELECT COUNT(*) FROM SYS_RIGHT_TABLE WHERE USE_ID = 'A01' AND ADD_RIGHT = '是' AND "
                    "DELETE_RIGHT = '是' AND CURRENCY_RIGHT = '是' AND BROWSE_RIGHT = '是'")
                  .toInt(),
              32);
    // Every row names a program the schema knows.
    EXPECT_EQ(value("SELECT COUNT(*) FROM SYS_RIGHT_TABLE R JOIN SYS_PROGRAM_TABLE P ON P.COMPOSE_ID = R.COMPOSE_ID "
                    "AND P.PROGRAM_ID = R.PROGRAM_ID")
                  .toInt(),
              32);
}

TEST_P(EnrolFormTest, RefusesMissingOrUnequalInputAndWritesNothing)
{
    form.show();
    // Pairs a field with the message expected when that field alone is blank.
    const std::pair<const char*, const char*> missing[] = {
        {"KXEdit1", "必须输入企业名称"}, {"KXEdit8", "必须输入电话"},     {"KXEdit9", "必须输入地址"},
        {"KXEdit4", "必须输入用户编号"}, {"KXEdit5", "必须输入用户姓名"}, {"KXEdit2", "必须输入用户口令"},
        {"KXEdit3", "必须确认用户口令"},
    };
    // The hint names every field that is required, by the caption the form shows beside it.
    const QString hint = form.findChild<QLabel*>("RequiredHint")->text();
    // The caption is found through the buddy link between label and edit. A field without such a
    // label stops the test here instead of failing later on a null caption.
    for (const auto& [field, message] : missing) {
        auto* edit = form.findChild<QLineEdit*>(field);
        const QLabel* caption = nullptr;
        for (QLabel* label : form.findChildren<QLabel*>())
            if (label->buddy() == edit)
                caption = label;
        ASSERT_NE(caption, nullptr) << field;
        EXPECT_TRUE(hint.contains(caption->text())) << caption->text().toStdString();
    }
    // Refilling first makes the tested field the single blank one, and three spaces must count as
    // missing. The old boxes are cleared so that exactly one message is compared, and the focus
    // must land on the field at fault.
    for (const auto& [field, message] : missing) {
        fillAll();
        fill({{field, "   "}});
        boxes->boxes.clear();
        confirm();
        EXPECT_EQ(boxes->texts(), QStringList({QString::fromUtf8(message)})) << field;
        EXPECT_EQ(form.focusWidget(), form.findChild<QLineEdit*>(field)) << field;
    }
    // The two passwords differ in the case of one letter, so the comparison has to be case
    // sensitive.
    fillAll();
    fill({{"KXEdit3", "Secret"}});
    boxes->boxes.clear();
    confirm();
    EXPECT_EQ(boxes->texts(), QStringList({"口令确认错误"}));
    // The password rule of every other box: refused past it, not cut.
    fill({{"KXEdit2", QString(65, 's')}, {"KXEdit3", QString(65, 's')}});
    boxes->boxes.clear();
    confirm();
    EXPECT_EQ(boxes->texts(), QStringList({"口令不能超过64个字符"}));
    EXPECT_EQ(form.findChild<QLineEdit*>("KXEdit2")->text().size(), 65);
    // Checked once after the seven blank fields, the unequal pair and the overlong password, so a
    // row written by one of those refusals would show up here.
    EXPECT_EQ(value("SELECT COUNT(*) FROM SYS_USER_TABLE").toInt(), 0);
    EXPECT_EQ(value("SELECT COUNT(*) FROM SYS_COMPANY_TABLE").toInt(), 0);
    EXPECT_NE(form.result(), QDialog::Accepted);
}

TEST_P(EnrolFormTest, EachTextKeepsToItsColumnsBytesAndOneThatDoesNotFitIsRefused)
{
    form.show();
    // A Chinese character counts as two bytes and an ASCII one as one: 25 times 物 fills 50, 甲乙丙
    // fills 6, and 传真 (4) with 0755-12345678901 (16) fills 20. Typing past that is dropped at the
    // end.
    const struct {
        const char* edit;
        QString typed;
        QString kept;
    } typing[] = {
        {"KXEdit1", QString(30, u'物'), QString(25, u'物')},  // COMPANY_NAME: 50 bytes
        {"KXEdit4", "甲乙丙丁", "甲乙丙"},                     // USE_ID: 6 bytes
        {"KXEdit7", "传真0755-123456789012", "传真0755-12345678901"},  // COMPANY_FAX: 20 bytes
    };
    for (const auto& c : typing) {
        SCOPED_TRACE(c.edit);
        fill({{c.edit, c.typed}});
        EXPECT_EQ(form.findChild<QLineEdit*>(c.edit)->text(), c.kept);
    }
    fillAll();
    // An address put there whole, within the box's characters but past its column's 60 bytes.
    form.findChild<QLineEdit*>("KXEdit9")->setText(QString(31, u'路'));
    boxes->boxes.clear();
    confirm();
    // 31 characters of two bytes make 62, over the limit of 60. Such a text is refused when
    // confirming, with the focus on its field, rather than shortened.
    EXPECT_EQ(boxes->texts(), QStringList{"单位地址太长,最多60个字节"});
    EXPECT_EQ(form.focusWidget(), form.findChild<QLineEdit*>("KXEdit9"));
    EXPECT_NE(form.result(), QDialog::Accepted);
    EXPECT_EQ(count("SYS_COMPANY_TABLE"), 0);
    EXPECT_EQ(count("SYS_USER_TABLE"), 0);
}

// The existing G001 row must be rewritten in place: the count stays 1 while the name changes and
// ORDER_ID goes from 5 to 1.
TEST_P(EnrolFormTest, AnEarlierCompanyRowIsUpdated)
{
    SetPasswordHashCostForTests(true);
    exec("INSERT INTO SYS_COMPANY_TABLE (COMPANY_ID, PRIOR_ID, COMPANY_NAME, ORDER_ID) VALUES ('G001', 'G002', '旧名', 5)");
    form.show();
    fillAll();
    // Accepted here, where the first test answers Rejected; the registration stands in both cases.
    dialogs.then([](QDialog&) { return int(QDialog::Accepted); });
    confirm();
    EXPECT_EQ(value("SELECT COUNT(*) FROM SYS_COMPANY_TABLE").toInt(), 1);
    EXPECT_EQ(value("SELECT COMPANY_NAME FROM SYS_COMPANY_TABLE").toString(), "阳光物业");
    EXPECT_EQ(value("SELECT ORDER_ID FROM SYS_COMPANY_TABLE").toInt(), 1);
}

TEST_P(EnrolFormTest, ASetupThatFindsUsersRegisteredMeanwhileIsRefused)
{
    SetPasswordHashCostForTests(true);
    enum class Before { AnotherDialog, AnotherWorkstation };
    for (const Before before : {Before::AnotherDialog, Before::AnotherWorkstation}) {
        SCOPED_TRACE(before == Before::AnotherDialog ? "another dialog" : "another workstation");
        // Both rounds share one database, and the first leaves A01 and its rights behind, so the
        // second has to start from emptied tables.
        for (const char* table : {"SYS_RIGHT_TABLE", "SYS_USER_TABLE", "SYS_COMPANY_TABLE"})
            exec(QString("DELETE FROM ") + table);
        // This dialog is opened while no user exists and confirmed after someone else has
        // registered. The refusal therefore depends on a check made when confirming, not on what
        // held when the dialog was shown.
        TEnrolForm later;
        later.show();
        fill({{"KXEdit1", "后来物业"}, {"KXEdit8", "1"}, {"KXEdit9", "别处"}, {"KXEdit4", "B02"}, {"KXEdit5", "后来者"},
              {"KXEdit2", "pw"}, {"KXEdit3", "pw"}},
             &later);
        if (before == Before::AnotherDialog) {
            form.show();
            fillAll();
            dialogs.then([](QDialog&) { return int(QDialog::Rejected); });
            confirm();
            ASSERT_EQ(form.result(), QDialog::Accepted);
        } else {
            // The other workstation is played by a second connection that inserts the user and the
            // rights directly, without a form.
            database().openSecondConnection("Second");
            ASSERT_TRUE(ExecSqlText("Second", "INSERT INTO SYS_USER_TABLE (USE_ID, USE_NAME, USE_PASSWORD, SYS_USER) "
                                              "VALUES (?, ?, ?, ?)",
                                    {"A01", "管理员", MakePasswordVerifier("pw"), "是"}));
            for (const auto& [group, program] : FirstUserPrograms())
                ASSERT_TRUE(ExecSqlText("Second", "INSERT INTO SYS_RIGHT_TABLE (USE_ID, COMPOSE_ID, PROGRAM_ID) "
                                                  "VALUES ('A01', ?, ?)", {group, program}));
        }
        boxes->boxes.clear();
        confirm(&later);
        EXPECT_EQ(boxes->texts(), QStringList{kAlreadyRegisteredText});
        EXPECT_EQ(later.result(), QDialog::Rejected);
        // 32 rows for A01 and 32 in total together prove that B02 received no right.
        EXPECT_EQ(value("SELECT COUNT(*) FROM SYS_RIGHT_TABLE WHERE USE_ID = 'A01'").toInt(), 32);
        EXPECT_EQ(count("SYS_RIGHT_TABLE"), 32);
        EXPECT_EQ(value("SELECT USE_ID FROM SYS_USER_TABLE").toString(), "A01");
        EXPECT_EQ(count("SYS_USER_TABLE"), 1);
        // Asks for the later name because the rounds differ: the first leaves the row of 阳光物业, the
        // second has no company row at all.
        EXPECT_EQ(value("SELECT COUNT(*) FROM SYS_COMPANY_TABLE WHERE COMPANY_NAME = '后来物业'").toInt(), 0);
    }
}

TEST_P(EnrolFormTest, AFailedWriteOrVerifierLeavesNothingWritten)
{
    SetPasswordHashCostForTests(true);
    form.show();
    fillAll();
    // The failure is switched off again straight after the click, so the second attempt can fail
    // through the refused insert alone.
    SetPasswordHashFailureForTests(true);
    confirm();
    SetPasswordHashFailureForTests(false);
    EXPECT_EQ(boxes->texts(), QStringList{"用户注册错误"});

    // Refuses the right row of program 3. Whatever the same registration wrote before that row
    // must be undone for the three counts below to be 0.
    refuseInserts("SYS_RIGHT_TABLE", "NEW.PROGRAM_ID = 3");
    boxes->boxes.clear();
    confirm();
    EXPECT_EQ(boxes->texts(), QStringList{"用户注册错误"});

    EXPECT_NE(form.result(), QDialog::Accepted);
    EXPECT_EQ(dialogs.opened(), 0);
    for (const char* table : {"SYS_USER_TABLE", "SYS_RIGHT_TABLE", "SYS_COMPANY_TABLE"})
        EXPECT_EQ(count(table), 0) << table;
    EXPECT_TRUE(GCurrentUserId.isEmpty());
}

// Closing the choice without an answer changes no caption and writes no field set.
TEST_P(EnrolFormTest, NoFieldSetWithoutAnAnswer)
{
    GClientNameCaption = "原名";
    bool written = false;
    const auto previous = TEnrolForm::RoomFieldSetWriter();
    TEnrolForm::RoomFieldSetWriter() = [&](int) { written = true; };
    dialogs.then(Acting<SelectItemBaseForm>([](SelectItemBaseForm& choice) { QTest::keyClick(&choice, Qt::Key_Escape); }));
    // Calls the step directly, so no registration is needed first.
    form.SetupRoomFieldProfile();
    TEnrolForm::RoomFieldSetWriter() = previous;
    // Proves that the choice really was shown, so the unchanged caption is the result of Escape
    // and not of a skipped dialog.
    EXPECT_EQ(dialogs.opened(), 1);
    EXPECT_FALSE(written);
    EXPECT_EQ(GClientNameCaption, "原名");
}

// TEST_P bodies run once the suite is instantiated, which happens here for the whole fixture.
TENEMO_ON_EVERY_ENGINE(EnrolFormTest);

}  // namespace
