/*
 * Checks how a design, the list of user field definitions, becomes the columns of the room list
 * and its print fields. BuildRoomListColumns puts fixed entries before and after the designed ones
 * and also writes the captions into session globals, so the fixture resets those around each test.
 * ArrangedRoomColumns is checked separately for the order of the columns read from a room.
 */
#include "foundation/SessionCaptions.h"
#include "foundation/SessionStart.h"
#include "rooms/RoomKind.h"
#include "rooms/RoomListColumns.h"

#include <gtest/gtest.h>

namespace {

class RoomListColumnsTest : public ::testing::Test {
protected:
    // Building columns changes global captions, so they are reset before each test and again
    // afterwards, to keep one test's captions out of the next.
    void SetUp() override { InitSessionGlobals(); }
    void TearDown() override { InitSessionGlobals(); }

    static QStringList names(const ColumnSet& set)
    {
        QStringList names;
        for (const TFieldsData& d : *set.fields)
            names << d.FieldName;
        return names;
    }
    static QStringList printNames(const ColumnSet& set)
    {
        QStringList names;
        for (const TPrintFields& p : set.printFields)
            names << p.FieldName;
        return names;
    }
    // The reference points into the set's own list, so the set must outlive it. A missing name
    // throws and fails the test with that name.
    static const TFieldsData& field(const ColumnSet& set, const QString& name)
    {
        for (const TFieldsData& d : *set.fields)
            if (d.FieldName == name)
                return d;
        throw std::runtime_error(name.toStdString());
    }

    // These close the list whatever the design holds; the undesigned note is the one entry that
    // may come between them.
    const QStringList trailing{"CLIENT_PAY_SURPLUS", "CREATE_NAME", "CREATE_DATE", "EDIT_NAME",
                               "EDIT_DATE",          "VERIFY_NAME", "VERIFY_DATE"};
};

TEST_F(RoomListColumnsTest, DefaultDesignGivesLeadingDesignedAndTrailingEntries)
{
    const ColumnSet set = BuildRoomListColumns(RoomKind().defaultDesign, {"未审核", "已出租"}, true);
    // The two charge columns come directly after ROOM_ID, ahead of the other designed fields.
    QStringList expected{"STATUS", "ROOM_ADD", "CLIENT_ROOM_ADD", "ROOM_ID", "ROOM_OWE_ITEM", "ROOM_PAY_ITEM"};
    // The first row of the default design is ROOM_ID, which is already in the list above.
    for (const UserFieldDefinition& row : RoomKind().defaultDesign.mid(1))
        expected << row.fieldName;
    // The designed note keeps its place; no second note entry follows.
    EXPECT_EQ(names(set), expected + trailing);
    QStringList printed = expected;
    // The charge columns are there to search by and are hidden, so they are not offered for
    // printing.
    printed.removeAll("ROOM_OWE_ITEM");
    printed.removeAll("ROOM_PAY_ITEM");
    EXPECT_EQ(printNames(set), printed + trailing);

    const TFieldsData& status = field(set, "STATUS");
    EXPECT_EQ(status.Caption, "状态");
    EXPECT_EQ(status.DisplayWidth, 8);
    EXPECT_EQ(status.FindKind, "B");
    // The status values passed in are joined with semicolons.
    EXPECT_EQ(status.SecondName, "未审核;已出租");
    EXPECT_EQ(status.Footer, "合计");
    EXPECT_EQ(field(set, "ROOM_ADD").Footer, "@Count");
    EXPECT_EQ(field(set, "ROOM_ADD").DisplayWidth, 30);
    EXPECT_FALSE(field(set, "CLIENT_ROOM_ADD").Visible);

    const TFieldsData& owe = field(set, "ROOM_OWE_ITEM");
    EXPECT_EQ(owe.Caption, "未收费住户");
    EXPECT_EQ(owe.FindKind, "BS");
    EXPECT_FALSE(owe.Visible);
    EXPECT_EQ(field(set, "ROOM_PAY_ITEM").Caption, "已收费住户");

    const TFieldsData& area = field(set, "ROOM_BUILD_AREA");
    EXPECT_EQ(area.FieldType, "N");
    EXPECT_EQ(area.Footer, "@Sum");
    EXPECT_EQ(area.Alias, "A");
    EXPECT_TRUE(area.Visible);
    const TFieldsData& start = field(set, "ROOM_DATE_FIELD1");
    EXPECT_EQ(start.Caption, "合同起日");
    EXPECT_EQ(start.FieldType, "D");
    EXPECT_EQ(start.FindKind, "D");
    EXPECT_TRUE(start.Footer.isEmpty());
    EXPECT_EQ(field(set, "ROOM_TEXT_FIELD1").FindKind, "DT");
    EXPECT_EQ(field(set, "ROOM_TEXT_FIELD11").DisplayWidth, 80);
    EXPECT_EQ(field(set, "CLIENT_PAY_SURPLUS").FieldType, "N");
    EXPECT_EQ(field(set, "VERIFY_DATE").FindKind, "D");
    // With the note designed, each print field goes to both the master and the detail list.
    for (const TPrintFields& p : set.printFields) {
        EXPECT_EQ(p.DataSet, "M");
        EXPECT_TRUE(p.Master && p.Detail) << p.FieldName.toStdString();
    }
}

// Covers the two ways the charge columns stay out: a design without ROOM_ID, and the last argument
// being false.
TEST_F(RoomListColumnsTest, EmptyDesignAndDesignWithoutNoteOrCharges)
{
    const ColumnSet empty = BuildRoomListColumns({}, {}, true);
    QStringList expected = QStringList{"STATUS", "ROOM_ADD", "CLIENT_ROOM_ADD"} + trailing;
    // Position 4 lies after CLIENT_PAY_SURPLUS and before CREATE_NAME. The charge columns are
    // missing although the last argument is true, as there is no ROOM_ID for them to follow.
    expected.insert(4, "ROOM_TEXT_NOTE");
    EXPECT_EQ(names(empty), expected);
    EXPECT_EQ(printNames(empty), expected);
    EXPECT_TRUE(field(empty, "STATUS").SecondName.isEmpty());
    // The undesigned note is offered to the master list only.
    const TPrintFields& note = empty.printFields.at(4);
    EXPECT_TRUE(note.Master);
    EXPECT_FALSE(note.Detail);

    const UserFieldDefinition room{"ROOM_ID", "房号", "String", 20, 13, "T", {}, "1"};
    const ColumnSet withoutCharges = BuildRoomListColumns({room}, {}, false);
    EXPECT_FALSE(names(withoutCharges).contains("ROOM_OWE_ITEM"));
    // ROOM_ID stands at index 3, after the three leading entries, and the trailing ones start
    // right behind it.
    EXPECT_EQ(names(withoutCharges).mid(3, 2), (QStringList{"ROOM_ID", "CLIENT_PAY_SURPLUS"}));
}

TEST_F(RoomListColumnsTest, RebuildingKeepsTheGlobalCaptionsOfTheDesign)
{
    // A marker value: if the build cleared or replaced captions without a matching row, it would
    // be gone.
    GRoomIdCaption = "旧";
    // The result is ignored because this test is about the globals the call sets.
    BuildRoomListColumns({{"ROOM_TEXT_FIELD5", "朝向", "String", 50, 20, "DT", {}, "3"},
                          {"ROOM_TEXT_FIELD12", "备用", "String", 160, 80, "T", {}, "4"},
                          {"CLIENT_NAME", "业主", "String", 20, 20, "T", {}, "2"},
                          {"ROOM_NUMBER_FIELD1", "人数", "Float", 0, 10, "T", {}, "5"}},
                         {}, true);
    ASSERT_EQ(GRoomTextFieldCaptions.size(), 12);
    // Field number n is kept at index n - 1, so ROOM_TEXT_FIELD5 is at 4. A text field missing
    // from the design gets an empty caption, unlike the room number's, which is left alone.
    EXPECT_EQ(GRoomTextFieldCaptions[4], "朝向");
    EXPECT_EQ(GRoomTextFieldCaptions[11], "备用");
    EXPECT_TRUE(GRoomTextFieldCaptions[0].isEmpty());
    EXPECT_EQ(GClientNameCaption, "业主");
    EXPECT_EQ(GRoomIdCaption, "旧");  // no ROOM_ID row: unchanged
}

// The made-up column in the design must be dropped, or it would end up among the columns read from
// the database.
TEST_F(RoomListColumnsTest, ArrangedColumnsPutTheDesignAfterStatusAndPlace)
{
    const QStringList columns = ArrangedRoomColumns({{"ROOM_TEXT_FIELD3", "甲", "String", 50, 20, "T", {}, "3"},
                                                     {"NO_SUCH_COLUMN", "乙", "String", 50, 20, "T", {}, "4"},
                                                     {"ROOM_ID", "丙", "String", 20, 13, "T", {}, "5"}});
    // Designed columns keep the order of the design, and ROOM_RECORD_ID is the first of the
    // remaining ones.
    EXPECT_EQ(columns.mid(0, 5), (QStringList{"STATUS", "ROOM_ADD", "ROOM_TEXT_FIELD3", "ROOM_ID", "ROOM_RECORD_ID"}));
    EXPECT_FALSE(columns.contains("NO_SUCH_COLUMN"));
    // ROOM_ID is both designed and a column of every room, so it must not be added again with the
    // rest.
    EXPECT_EQ(columns.count("ROOM_ID"), 1);
    // Every column of a room is read once.
    EXPECT_EQ(columns.size(), QSet<QString>(columns.begin(), columns.end()).size());
    // A sample of columns the design does not name; they still have to be read.
    for (const char* name : {"ROOM_TYPE_ID", "ROOM_ORDER", "CLIENT_PAY_SURPLUS", "ROOM_NUMBER_FIELD6", "CREATE_DATE"})
        EXPECT_TRUE(columns.contains(name)) << name;
    EXPECT_LT(columns.indexOf("CLIENT_PAY_SURPLUS"), columns.indexOf("ROOM_ORDER"));
}

}  // namespace
