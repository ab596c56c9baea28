/*
 * Checks how a value is picked from a list: the picker builds a select from a column and the typed
 * text, hands it to the pick window, and writes the answer back to the caller. The fixture
 * replaces that window with a function that runs the select on the test database, so the tests see
 * the real rows. A test sets pick before the call and reads shown, caption and listed after it.
 */
#include "foundation/TextValuePicker.h"
#include "support/QtPrinters.h"
#include "support/SchemaDatabase.h"
#include "support/ScriptedPresenter.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

// Stands in for the pick window: runs the select, records what it listed and answers.
class TextValuePickerTest : public SchemaDatabaseTest {
protected:
    void SetUp() override
    {
        SchemaDatabaseTest::SetUp();
        for (const char* value : {"男", "女", "男女混合", "50%", "5_0"})
            exec("INSERT INTO KX_EMPLOYEE_TEXT_FIELD1_TABLE (EMPLOYEE_TEXT_FIELD1) VALUES (?)", {QString(value)});
        // The function captures this fixture, so the previous window is kept here and TearDown
        // puts it back before the fixture is gone.
        m_previous = SetPickListWindow([this](const PickListRequest& request, QString& chosen) {
            ++shown;
            caption = request.caption;
            listed.clear();
            QSqlQuery query(db());
            query.prepare(request.sql);
            // The values are bound by position, so their order in params must match the
            // placeholders in the select.
            for (const QVariant& value : request.params)
                query.addBindValue(value);
            EXPECT_TRUE(query.exec()) << request.sql.toStdString();
            while (query.next())
                listed << query.value(0).toString();
            // Tested before pick, so an empty list is reported as empty even when the test meant
            // to cancel.
            if (listed.isEmpty())
                return PickListAnswer::Empty;
            if (pick < 0)
                return PickListAnswer::Cancelled;
            chosen = listed.value(pick);
            return PickListAnswer::Chosen;
        });
    }
    void TearDown() override
    {
        SetPickListWindow(m_previous);
        SchemaDatabaseTest::TearDown();
    }

    // Counts the openings of the window, which lets a test prove that a call was turned down
    // before reaching it.
    int shown = 0;
    int pick = 0;
    QString caption;
    QStringList listed;

private:
    PickListWindow m_previous;
};
TENEMO_ON_EVERY_ENGINE(TextValuePickerTest);

TEST_P(TextValuePickerTest, ListsMatchingValuesAndHandsOneBack)
{
    QString value, id;
    pick = 1;
    PickTextFieldValue("EMPLOYEE_TEXT_FIELD1", value, id, "性别");
    EXPECT_EQ(listed.size(), 5);  // an empty text lists every value, in order
    EXPECT_EQ(value, listed.value(1));
    EXPECT_EQ(id, "0");
    EXPECT_EQ(caption, "性别");

    value = "女";
    // The column name is accepted in lower case too.
    PickTextFieldValue("employee_text_field1", value, id, "性别");
    EXPECT_EQ(listed.size(), 2);  // anywhere in the value
    EXPECT_TRUE(listed.contains("女") && listed.contains("男女混合"));

    // Wildcards typed by the user are plain characters. Taken as a LIKE pattern, either sign would
    // have listed all five values.
    value = "%";
    PickTextFieldValue("EMPLOYEE_TEXT_FIELD1", value, id, "性别");
    EXPECT_EQ(listed, QStringList{"50%"});
    value = "_";
    PickTextFieldValue("EMPLOYEE_TEXT_FIELD1", value, id, "性别");
    EXPECT_EQ(listed, QStringList{"5_0"});
}

TEST_P(TextValuePickerTest, ListsChineseValuesInPinyinOrder)
{
    for (const char* value : {"王", "李", "张", "安"})
        exec("INSERT INTO KX_EMPLOYEE_TEXT_FIELD2_TABLE (EMPLOYEE_TEXT_FIELD2) VALUES (?)", {QString(value)});
    QString value, id;
    PickTextFieldValue("EMPLOYEE_TEXT_FIELD2", value, id, "学历");
    // The readings are an, li, wang, zhang. Ordered by Unicode code the last name here would come
    // second, so the test tells the two orders apart.
    EXPECT_EQ(listed, QStringList({"安", "李", "王", "张"}));
}

TEST_P(TextValuePickerTest, NothingChangesWithoutAChoice)
{
    ScopedPresenter boxes;
    QString value = "女", id;
    pick = -1;
    PickTextFieldValue("EMPLOYEE_TEXT_FIELD1", value, id, "性别");
    EXPECT_EQ(value, "女");
    EXPECT_TRUE(id.isEmpty());

    // This list has no rows, so a message with the caption appears, and value and id keep what
    // they held.
    PickTextFieldValue("EMPLOYEE_TEXT_FIELD2", value, id, "学历");
    EXPECT_EQ(boxes->texts(), QStringList{"不能找到符合查找条件的学历"});
    PickPayModel(value, id);
    EXPECT_EQ(boxes->texts().last(), "不能找到符合查找条件的付款方式");
    EXPECT_EQ(value, "女");
    EXPECT_TRUE(id.isEmpty());

    const int before = shown;
    // None of these three calls may open the window: a column without a value list, a table name
    // with SQL after it, and a column that does not exist.
    PickTextFieldValue("EMPLOYEE_NAME", value, id, "姓名");  // no value list
    PickTextValue("KX_EMPLOYEE_TEXT_FIELD1_TABLE; --", "EMPLOYEE_TEXT_FIELD1", value, id, "性别");
    PickTextValue("KX_EMPLOYEE_TEXT_FIELD1_TABLE", "NO_SUCH_COLUMN", value, id, "性别");
    EXPECT_EQ(shown, before);
    EXPECT_EQ(ValueListTableOf("MONEY_TEXT_FIELD7"), "KX_MONEY_TEXT_FIELD7_TABLE");
    EXPECT_EQ(ValueListTableOf("MONEY_TEXT_FIELD8"), "");
}

}  // namespace
