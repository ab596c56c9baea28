#include "foundation/Globals.h"
#include "foundation/PasswordVerifier.h"
#include "foundation/SqlHelpers.h"
#include "shell/EnrolForm.h"
#include "support/SchemaDatabase.h"
#include "support/ScriptedPresenter.h"
#include "support/TypeText.h"
#include "support/UserFixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class EnrolFormTest : public SchemaDatabaseTest {
protected:
    void fill(const std::vector<std::pair<const char*, QString>>& values)
    {
        for (const auto& [name, text] : values) {
            auto* edit = form.findChild<QLineEdit*>(name);
            edit->clear();
            TypeText(edit, text);
        }
    }

    void fillAll()
    {
        fill({{"KXEdit1", " 阳光物业 "}, {"KXEdit8", "0755-1234"}, {"KXEdit9", "深圳市"}, {"KXEdit4", "a01"},
              {"KXEdit5", "管理员"}, {"KXEdit2", " secret "}, {"KXEdit3", "secret"}});
    }

    void confirm() { QTest::mouseClick(form.findChild<QPushButton*>("Button_Ok"), Qt::LeftButton); }

    QVariant value(const QString& sql) { return SelectFirstValue(kMainDatabaseName, sql); }

    ScopedPresenter boxes;
    ScopedModalScript dialogs;
    TEnrolForm form;
};

TEST_P(EnrolFormTest, RegistersTheOfficeAndASystemUserWithEveryRight)
{
    SetPasswordHashCostForTests(true);
    form.show();
    fillAll();
    dialogs.then([](QDialog& numbering) {
        EXPECT_EQ(numbering.objectName(), "SetAutoIDForm");
        return int(QDialog::Rejected);  // closing it in any way goes on
    });
    confirm();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(dialogs.opened(), 1);
    EXPECT_EQ(boxes->texts(), QStringList({"您的用户名称是：管理员\n\r用户编号是：A01"}));
    EXPECT_EQ(GCurrentUserId, "A01");
    EXPECT_TRUE(GIsSystemUser);
    EXPECT_EQ(GCompanyName, "阳光物业");
    EXPECT_EQ(value("SELECT COMPANY_NAME FROM SYS_COMPANY_TABLE WHERE COMPANY_ID = 'G001'").toString(), "阳光物业");
    EXPECT_EQ(value("SELECT PRIOR_ID FROM SYS_COMPANY_TABLE").toString(), "G002");
    EXPECT_EQ(value("SELECT COMPANY_POSTCODE FROM SYS_COMPANY_TABLE").toString(), "");
    const QString stored = StoredPassword("A01");
    EXPECT_TRUE(IsPasswordVerifier(stored));
    EXPECT_TRUE(CheckPasswordVerifier(stored, "secret"));
    EXPECT_EQ(value("SELECT SYS_USER FROM SYS_USER_TABLE WHERE USE_ID = 'A01'").toString(), "是");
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
    const std::pair<const char*, const char*> missing[] = {
        {"KXEdit1", "必须输入企业名称"}, {"KXEdit8", "必须输入电话"},     {"KXEdit9", "必须输入地址"},
        {"KXEdit4", "必须输入用户编号"}, {"KXEdit5", "必须输入用户姓名"}, {"KXEdit2", "必须输入用户口令"},
        {"KXEdit3", "必须确认用户口令"},
    };
    for (const auto& [field, message] : missing) {
        fillAll();
        fill({{field, "   "}});
        boxes->boxes.clear();
        confirm();
        EXPECT_EQ(boxes->texts(), QStringList({QString::fromUtf8(message)})) << field;
        EXPECT_EQ(form.focusWidget(), form.findChild<QLineEdit*>(field)) << field;
    }
    fillAll();
    fill({{"KXEdit3", "Secret"}});
    boxes->boxes.clear();
    confirm();
    EXPECT_EQ(boxes->texts(), QStringList({"口令确认错误"}));
    EXPECT_EQ(value("SELECT COUNT(*) FROM SYS_USER_TABLE").toInt(), 0);
    EXPECT_EQ(value("SELECT COUNT(*) FROM SYS_COMPANY_TABLE").toInt(), 0);
    EXPECT_NE(form.result(), QDialog::Accepted);
}

TEST_P(EnrolFormTest, AnEarlierCompanyRowIsUpdated)
{
    SetPasswordHashCostForTests(true);
    exec("INSERT INTO SYS_COMPANY_TABLE (COMPANY_ID, PRIOR_ID, COMPANY_NAME, ORDER_ID) VALUES ('G001', 'G002', '旧名', 5)");
    form.show();
    fillAll();
    dialogs.then([](QDialog&) { return int(QDialog::Accepted); });
    confirm();
    EXPECT_EQ(value("SELECT COUNT(*) FROM SYS_COMPANY_TABLE").toInt(), 1);
    EXPECT_EQ(value("SELECT COMPANY_NAME FROM SYS_COMPANY_TABLE").toString(), "阳光物业");
    EXPECT_EQ(value("SELECT ORDER_ID FROM SYS_COMPANY_TABLE").toInt(), 1);
}

TENEMO_ON_EVERY_ENGINE(EnrolFormTest);

}  // namespace
