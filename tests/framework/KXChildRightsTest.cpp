/*
 * Checks how TKXChild reads and writes the rights of a user for a program within a program group.
 * GetRights takes names and fills a whole record, while GetRightValue and SetRightValue take ids
 * and the number of a single right. The fixture supplies two users without rights, and each test
 * adds the rows it needs. Refusals are checked through the message boxes as well as the results.
 */
#include "foundation/Errors.h"
#include "foundation/SessionUser.h"
#include "framework/KXChild.h"
#include "support/RightsFixture.h"
#include "support/SchemaDatabase.h"
#include "support/ScriptedPresenter.h"

#include <QWidget>

namespace {
const QString kGroup = "物业收费管理";
const QString kProgram = "物业资料录入编辑";

class KXChildRightsTest : public SchemaDatabaseTest {
protected:
    void SetUp() override
    {
        SchemaDatabaseTest::SetUp();
        child = new TKXChild(&window);
        child->DataBaseName = kMainDatabaseName;
        InsertRightsUser("U1");
        InsertRightsUser("U2");
    }
    // Starts from a record that already grants something, so a lookup that returns early without
    // clearing it would be noticed.
    TRightsRecord lookUp(const QString& user, const QString& group = kGroup, const QString& program = kProgram)
    {
        TRightsRecord rights;
        rights.Add = rights.Found = true;  // must be cleared by the lookup
        child->GetRights(group, program, rights, user);
        return rights;
    }
    QWidget window;
    TKXChild* child;
};

TEST_P(KXChildRightsTest, RightsAreGrantedOnlyByExactlyYes)
{
    // Only ADD_RIGHT holds exactly 是. The others hold NULL, 否, an empty text and 是 with a trailing
    // space, and none of these may count as granted.
    exec("INSERT INTO SYS_RIGHT_TABLE (USE_ID, COMPOSE_ID, PROGRAM_ID, ADD_RIGHT, EDIT_RIGHT, DELETE_RIGHT, "
         "BROWSE_RIGHT, PRINT_RIGHT, VERIFY_RIGHT, CURRENCY_RIGHT) VALUES ('U1', 1, 1, '是', NULL, NULL, '否', '', "
         "'是 ', NULL)");
    const TRightsRecord r = lookUp("U1");
    EXPECT_TRUE(r.Found);
    EXPECT_TRUE(r.Add);
    EXPECT_FALSE(r.Edit || r.Delete || r.Browse || r.Print || r.Verify || r.Currency);
    // The second user gets the rights that the first lacks, apart from browsing, so a field filled
    // from the wrong column would show.
    GrantRights("U2", kGroup, kProgram, {"EDIT_RIGHT", "DELETE_RIGHT", "PRINT_RIGHT", "VERIFY_RIGHT", "CURRENCY_RIGHT"});
    const TRightsRecord all = lookUp("U2");
    EXPECT_TRUE(all.Found);
    EXPECT_FALSE(all.Add || all.Browse);
    EXPECT_TRUE(all.Edit && all.Delete && all.Print && all.Verify && all.Currency);
}

TEST_P(KXChildRightsTest, NoRowNoUserOrUnknownNamesGiveNoRights)
{
    ScopedPresenter boxes;
    GrantRights("U1", kGroup, kProgram, {"ADD_RIGHT", "BROWSE_RIGHT"});
    // A known user without a row is an ordinary case: no rights and no message. Unknown group or
    // program names below do bring a box.
    const TRightsRecord none = lookUp("U2");
    EXPECT_FALSE(none.Found || none.Add || none.Browse);
    EXPECT_TRUE(boxes->boxes.empty());

    // Before log-on the user id is empty: no lookup, no box, no rights.
    EXPECT_TRUE(GCurrentUserId.isEmpty());
    const TRightsRecord before = lookUp(GCurrentUserId);
    EXPECT_FALSE(before.Found || before.Add || before.Browse);
    EXPECT_TRUE(boxes->boxes.empty());

    EXPECT_FALSE(lookUp("U1", "没有的组").Found);
    EXPECT_EQ(boxes->last().text, "没有的组程序组找不到");
    EXPECT_FALSE(lookUp("U1", kGroup, "没有的程序").Found);
    EXPECT_EQ(boxes->last().text, "没有的程序程序找不到");
    // The program must belong to the named group.
    EXPECT_FALSE(lookUp("U1", "系统管理", kProgram).Add);
    EXPECT_EQ(boxes->last().text, kProgram + "程序找不到");
}

TEST_P(KXChildRightsTest, NamesGoInAsValuesNotSql)
{
    ScopedPresenter boxes;
    GrantRights("U1", kGroup, kProgram, {"ADD_RIGHT"});
    EXPECT_FALSE(lookUp("U1' OR '1'='1").Found);
    EXPECT_FALSE(lookUp("U1", "物业收费管理' OR '1'='1").Found);
    // The odd user id just finds no row and stays silent, whereas the odd group name is reported
    // as not found. Hence exactly one box.
    EXPECT_EQ(boxes->boxes.size(), 1u);
}

TEST_P(KXChildRightsTest, OneRightIsReadAndWrittenInOneRow)
{
    // The starting text must be overwritten: with no row stored yet, the right reads as 否.
    QString value = "x";
    child->GetRightValue("U1", "1", "1", 1, value);
    EXPECT_EQ(value, "否");

    EXPECT_TRUE(child->SetRightValue("U1", "1", "1", 1, "是"));
    EXPECT_TRUE(child->SetRightValue("U1", "1", "1", 4, "是"));
    // Writes right 1 a second time. The later checks show that it was changed in place: right 4
    // keeps its value and the table still has one row after three writes.
    EXPECT_TRUE(child->SetRightValue("U1", "1", "1", 1, "否"));
    child->GetRightValue("U1", "1", "1", 1, value);
    EXPECT_EQ(value, "否");
    child->GetRightValue("U1", "1", "1", 4, value);
    EXPECT_EQ(value, "是");
    EXPECT_EQ(SelectFirstNumber(kMainDatabaseName, "SELECT COUNT(*) FROM SYS_RIGHT_TABLE").toInt(), 1);
    const TRightsRecord r = lookUp("U1");
    // Right number 4 shows up as Print, which ties the numbering to the fields of the record.
    EXPECT_TRUE(r.Print);
    EXPECT_FALSE(r.Edit || r.Add);
}

TEST_P(KXChildRightsTest, WritingWithoutDatabaseNameIsRefused)
{
    ScopedPresenter boxes;
    // Without a database name the write must return false with a message, and the count below
    // confirms that no row was added.
    child->DataBaseName.clear();
    EXPECT_FALSE(child->SetRightValue("U1", "1", "1", 0, "是"));
    EXPECT_EQ(boxes->last().text, "DataBaseName必须有一个值");
    EXPECT_EQ(SelectFirstNumber(kMainDatabaseName, "SELECT COUNT(*) FROM SYS_RIGHT_TABLE").toInt(), 0);
}

TENEMO_ON_EVERY_ENGINE(KXChildRightsTest);

TEST(KXChild, OnlyOnePerWindow)
{
    QWidget window;
    // The window owns the first one, so it needs no delete here.
    new TKXChild(&window);
    try {
        new TKXChild(&window);
        // Reached only if the second constructor does not throw.
        FAIL() << "a second TKXChild was accepted";
    } catch (const EInvalidOperation& e) {
        EXPECT_EQ(e.message(), "TKXChild控件只能有一个");
    }
}
}  // namespace
