// Seeding and the design-change protocol of a kind, and its list columns, on every engine.
#include "households/HouseholdKind.h"
#include "repairs/RepairKind.h"
#include "component/kind/DesignChange.h"
#include "component/kind/DesignSeeding.h"
#include "component/kind/KindColumnVariants.h"
#include "component/kind/KindColumns.h"
#include "foundation/Errors.h"
#include "foundation/SessionUser.h"
#include "support/RightsFixture.h"
#include "support/SchemaDatabase.h"
#include "support/SqlPeer.h"
#include "support/UserGoneElsewhere.h"

#include <QSignalSpy>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Gives the protocol tests a database through its base class and two shorthands, one that counts a
// table's rows and one that stores a layout row for a user. The tests run the kind's seeding and
// reset against these tables and judge them by the rows left behind, not by return values alone.
class DesignProtocolTest : public SchemaDatabaseTest {
protected:
    int count(const QString& table)
    {
        return SelectFirstNumber(kMainDatabaseName, "SELECT COUNT(*) FROM " + table).toInt();
    }
    void storeLayout(const QString& table, const QString& user)
    {
        exec("INSERT INTO " + table + " (USE_ID, FORM_NAME, DBGRID_NAME, FIELD_NAME) VALUES (?, 'F', 'DBGrid1', 'X')",
             {user});
    }
};

TEST_P(DesignProtocolTest, TheSeedIsWrittenOnceWithItsSortFlags)
{
    // The first call finds the table empty, writes the ten default rows and returns true; the
    // second, at the end, returns false and must leave the count at 10 instead of raising it to
    // 20.
    EXPECT_TRUE(EnsureDefaultDesign(RepairKind()));
    EXPECT_EQ(count("SYS_CLIENT_DEMAND_FIELD_TABLE"), 10);
    EXPECT_EQ(SelectFirstValue(kMainDatabaseName,
                               "SELECT FIELD_ORDER_TYPE FROM SYS_CLIENT_DEMAND_FIELD_TABLE WHERE FIELD_NAME = ?",
                               {"DEMAND_DATE_TIME"})
                  .toString(),
              "是");
    // The pair is a definition name, not a column, and reads back as a row of the design.
    const QList<UserFieldDefinition> rows = ReadUserFieldDefinitions(RepairKind());
    ASSERT_EQ(rows.size(), 10);
    EXPECT_EQ(rows.at(1).fieldName, "DEMAND_DATE_TIME");
    EXPECT_FALSE(EnsureDefaultDesign(RepairKind()));
    EXPECT_EQ(count("SYS_CLIENT_DEMAND_FIELD_TABLE"), 10);
}

TEST_P(DesignProtocolTest, AFailedSeedLeavesTheTableEmpty)
{
    // The engine turns down one row out of the ten, so the seed breaks off partway. Expecting 0
    // rows shows that whatever was accepted before that row is taken back with it.
    refuseInserts("SYS_CLIENT_DEMAND_FIELD_TABLE", "NEW.FIELD_NAME = 'DEMAND_TEXT_NOTE'");
    EXPECT_THROW(EnsureDefaultDesign(RepairKind()), EDatabaseError);
    EXPECT_EQ(count("SYS_CLIENT_DEMAND_FIELD_TABLE"), 0);
}

TEST_P(DesignProtocolTest, ADesignChangeDropsEveryLayoutOfTheKindAndMovesItsVersion)
{
    for (const QString& table : RepairKind().designLayoutTables) {
        // Two users, so that a reset limited to a single user would leave a row behind and fail
        // the count of 0 below.
        storeLayout(table, "U1");
        storeLayout(table, "U2");
    }
    // Attachment lists and other kinds keep their layouts.
    storeLayout("SYS_SELECT_CLIENT_DEMAND_FILE_TABLE", "U1");
    storeLayout("SYS_ROOM_DBGRID_TABLE", "U1");
    QSignalSpy spy(&DesignRegistry::instance(), &DesignRegistry::designChanged);
    // The registry is one object for the whole process and earlier tests may have moved the
    // version, so the test compares with the value read here, not with a fixed number.
    const int before = DesignRegistry::instance().version("DEMAND");

    ApplyDesignChange(RepairKind());

    for (const QString& table : RepairKind().designLayoutTables)
        EXPECT_EQ(count(table), 0) << table.toStdString();
    EXPECT_EQ(count("SYS_SELECT_CLIENT_DEMAND_FILE_TABLE"), 1);
    EXPECT_EQ(count("SYS_ROOM_DBGRID_TABLE"), 1);
    EXPECT_EQ(DesignRegistry::instance().version("DEMAND"), before + 1);
    // Exactly one signal for the whole change, however many layout tables were cleared; it has to
    // exist before its first argument is read.
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toString(), "DEMAND");
}

TEST_P(DesignProtocolTest, AFailedResetKeepsEveryLayout)
{
    // A copy, because RepairKind() hands out a shared object and the table added below must not
    // reach other tests.
    KindSpec kind = RepairKind();
    for (const QString& table : kind.designLayoutTables)
        storeLayout(table, "U1");
    // A table the catalogue does not know stops the reset before anything is deleted.
    kind.designLayoutTables << "SYS_NO_SUCH_TABLE";
    // The type of the exception does not matter here, only that it escapes and that the known
    // tables, listed before the unknown one, still hold their rows.
    EXPECT_ANY_THROW(ResetDesignLayouts(kind));
    for (const QString& table : RepairKind().designLayoutTables)
        EXPECT_EQ(count(table), 1) << table.toStdString();
}

// The designer was closed after another workstation deleted or stopped the user who changed the
// design: every user's layouts stay, and the refusal says why.
TEST_P(DesignProtocolTest, AResetForAUserGoneOrStoppedMeanwhileKeepsEveryLayout)
{
    const ScopedCheckedUser checked;
    // The session user is global state that this test replaces with U1, so both parts are kept
    // here and put back at the end.
    const QString id = GCurrentUserId, name = GCurrentUserName;
    GCurrentUserId = GCurrentUserName = "U1";
    for (const UserGoneCase& gone : UserGoneElsewhereCases("U1", "U1")) {
        SCOPED_TRACE(gone.what);
        // The previous case has left U1 deleted or stopped, so the rights and user tables are
        // emptied and U1 is entered anew before the next one.
        exec("DELETE FROM SYS_RIGHT_TABLE");
        exec("DELETE FROM SYS_USER_TABLE");
        InsertRightsUser("U1");
        for (const QString& table : RepairKind().designLayoutTables) {
            exec("DELETE FROM " + table);
            // The layouts belong to U2 while U1 changes the design, so a count of 1 afterwards
            // shows that the refusal keeps other users' rows as well.
            storeLayout(table, "U2");
        }
        // The other session has to be done before the reset begins; otherwise the reset might
        // still find U1 in order and go through.
        SqlPeer other(database(), gone.elsewhere);
        ASSERT_TRUE(other.finish()) << other.output().toStdString();
        const int before = DesignRegistry::instance().version("DEMAND");
        try {
            ApplyDesignChange(RepairKind());
            ADD_FAILURE() << "the layouts were reset";
        } catch (const ERefused& refused) {
            EXPECT_EQ(refused.engineText(), gone.refusal);
        }
        for (const QString& table : RepairKind().designLayoutTables)
            EXPECT_EQ(count(table), 1) << table.toStdString();
        // Nothing was reset, so the version must stand still too: a moved version would announce a
        // change that did not happen.
        EXPECT_EQ(DesignRegistry::instance().version("DEMAND"), before);
    }
    GCurrentUserId = id;
    GCurrentUserName = name;
}

TENEMO_ON_EVERY_ENGINE(DesignProtocolTest);

// Puts order and visibility into one list that a single comparison can check: an invisible
// DEMAND_DATE becomes "DEMAND_DATE(hidden)". Duplicates stay, as a column may stand in a set
// twice.
QStringList names(const ColumnSet& set)
{
    QStringList names;
    for (const TFieldsData& d : *set.fields)
        names << d.FieldName + (d.Visible ? "" : "(hidden)");
    return names;
}

// A plan that fills the leading, owner and trailing parts, so the tests can see where each lands:
// leading entries first, the owner's address right after the number row, or after the leading ones
// when that row is missing, and the audit entries last. The first sort caption and order go
// together and head the two sort lists.
ColumnPlan repairModulePlan()
{
    ColumnPlan plan;
    plan.leading << StatusColumn({"未审核", "已审核"});
    TFieldsData address = KindColumn("CLIENT_ROOM_ADD", "物业地址", "C", "T");
    address.DisplayWidth = 20;
    plan.owner << ColumnEntry{address};
    plan.trailing << AuditColumns();
    plan.firstSortCaption = "物业地址";
    plan.firstSortOrder = "B.ROOM_ORDER,B.ROOM_ID,A.DEMAND_ID";
    return plan;
}

TEST(KindColumnsTest, PairsGetAHiddenDateCompanionAndSortByDateThenNumber)
{
    QStringList stored;
    ColumnPlan plan = repairModulePlan();
    // Filled while BuildKindColumns runs, so the callback has to be set before the call. It is
    // told the definition names, hence DEMAND_DATE_TIME and not its companion, once for each of
    // the ten rows.
    plan.storeCaption = [&](const QString& name, const QString& caption) { stored << name + "=" + caption; };
    const ColumnSet set = BuildKindColumns(RepairKind(), RepairKind().defaultDesign, plan);
    EXPECT_EQ(names(set).mid(0, 6), (QStringList{"STATUS", "DEMAND_ID", "CLIENT_ROOM_ADD", "DEMAND_DATE_TIME",
                                                 "DEMAND_DATE(hidden)", "TRANSACT_DATE_TIME"}));
    EXPECT_EQ(names(set).mid(names(set).size() - 6),
              (QStringList{"VERIFY_NAME", "VERIFY_DATE", "CREATE_NAME", "CREATE_DATE", "EDIT_NAME", "EDIT_DATE"}));
    // Returns a copy of the first column of that name and throws when there is none, so a missing
    // column fails the test instead of yielding an empty one.
    const auto field = [&](const QString& name) {
        for (const TFieldsData& d : *set.fields)
            if (d.FieldName == name)
                return d;
        throw std::runtime_error(name.toStdString());
    };
    // The pair has no find kind of its own; DEMAND_DATE carries "D" together with the pair's
    // caption, so a search for 报修时间 goes to the date column.
    EXPECT_TRUE(field("DEMAND_DATE_TIME").FindKind.isEmpty());
    EXPECT_EQ(field("DEMAND_DATE").FindKind, "D");
    EXPECT_EQ(field("DEMAND_DATE").Caption, "报修时间");
    EXPECT_EQ(field("DEMAND_ID").Footer, "@Count");
    EXPECT_EQ(field("DEMAND_NUMBER_FIELD1").Footer, "@Sum");
    EXPECT_EQ(set.sortCaptions, (QStringList{"物业地址", "报修编号", "报修时间"}));
    // Entry i of the orders belongs to entry i of the captions. The pair sorts by A.DEMAND_DATE,
    // with A.DEMAND_ID to order equal dates, since DEMAND_DATE_TIME itself is no column to sort
    // by.
    EXPECT_EQ(set.sortOrders,
              (QStringList{"B.ROOM_ORDER,B.ROOM_ID,A.DEMAND_ID", "A.DEMAND_ID", "A.DEMAND_DATE,A.DEMAND_ID"}));
    // The companion is for the find dialog only: it is not printed.
    for (const TPrintFields& p : set.printFields)
        EXPECT_NE(p.FieldName, "DEMAND_DATE");
    EXPECT_EQ(stored.size(), 10);
    EXPECT_EQ(stored.at(1), "DEMAND_DATE_TIME=报修时间");
}

TEST(KindColumnsTest, OwnerAndAuditEntriesStayWithoutTheNumberRowAndForAnEmptyDesign)
{
    // Dropping the first row takes the number row DEMAND_ID away, so the owner column has nothing
    // to stand behind and moves up to follow STATUS.
    QList<UserFieldDefinition> rows = RepairKind().defaultDesign.mid(1);
    rows << DesignRow(6, "NO_SUCH_COLUMN", "甲", "String", "T", 50, 20);
    const ColumnSet withoutNumber = BuildKindColumns(RepairKind(), rows, repairModulePlan());
    EXPECT_EQ(names(withoutNumber).mid(0, 3), (QStringList{"STATUS", "CLIENT_ROOM_ADD", "DEMAND_DATE_TIME"}));
    EXPECT_FALSE(names(withoutNumber).contains("NO_SUCH_COLUMN"));
    const ColumnSet empty = BuildKindColumns(RepairKind(), {}, repairModulePlan());
    EXPECT_EQ(names(empty), (QStringList{"STATUS", "CLIENT_ROOM_ADD", "VERIFY_NAME", "VERIFY_DATE", "CREATE_NAME",
                                         "CREATE_DATE", "EDIT_NAME", "EDIT_DATE"}));
}

TEST(KindColumnsTest, TheDefaultDesignsPrintFieldsFollowItsSlotsWhateverTheSeedsOrder)
{
    KindSpec kind = RepairKind();
    // With the rows back to front, the order of the captions can come only from the slot numbers
    // the rows carry.
    std::reverse(kind.defaultDesign.begin(), kind.defaultDesign.end());
    QStringList captions;
    for (const TPrintFields& field : DefaultDesignPrintFields(kind)) {
        EXPECT_TRUE(field.Detail) << field.FieldName.toStdString();
        captions << field.Caption;
    }
    EXPECT_EQ(captions, (QStringList{"报修编号", "报修时间", "完工时间", "维修人员", "保修内容", "处理结果", "材料费用",
                                     "人工费用", "应收费用", "备注"}));
}

// A kind without a status lists no audit entries, only the trailing ones it gives itself.
TEST(KindColumnsTest, AKindWithoutAStatusAddsItsOwnTrailingEntries)
{
    KindSpec kind = RepairKind();
    kind.hasStatus = false;
    const RoomCaptions captions;
    const ColumnSet bare = BuildColumns(kind, kind.defaultDesign, ColumnVariant::Module, captions);
    EXPECT_FALSE(names(bare).contains("STATUS"));
    EXPECT_FALSE(names(bare).contains("EDIT_NAME"));

    QList<ColumnVariant> asked;
    // The hook is called for both variants and decides for itself what to add; here it adds to
    // Module alone, which is why OwnerList shows no EDIT_NAME although the hook was asked.
    kind.ownColumns = [&](ColumnVariant variant, ColumnPlan& plan) {
        asked << variant;
        if (variant == ColumnVariant::Module)
            plan.trailing << ColumnEntry{KindColumn("EDIT_NAME", "修改人员", "C", "T")};
    };
    const ColumnSet module = BuildColumns(kind, kind.defaultDesign, ColumnVariant::Module, captions);
    EXPECT_EQ(names(module).last(), "EDIT_NAME");
    EXPECT_EQ(names(module).size(), names(bare).size() + 1);
    const ColumnSet owner = BuildColumns(kind, kind.defaultDesign, ColumnVariant::OwnerList, captions);
    EXPECT_FALSE(names(owner).contains("EDIT_NAME"));
    EXPECT_EQ(asked, (QList<ColumnVariant>{ColumnVariant::Module, ColumnVariant::OwnerList}));
}

// The query of every room's members: the room's status and place to find by, the address shown,
// the room entries after the name row, the stamps without the audit; only design and room entries print.
TEST(KindColumnsTest, TheQueryVariantFindsByTheRoomAndPrintsTheDesignAndTheRoom)
{
    RoomCaptions captions;
    captions.roomId = "房间号";
    captions.roomStatuses = {"空置", "已入住"};
    const KindSpec& kind = HouseholdKind();
    const QList<UserFieldDefinition> rows{
        DesignRow(1, "FAMILY_NAME", "成员名称", "String", "T", 50, 20),
        DesignRow(2, "FAMILY_TEXT_FIELD1", "性别", "String", "DT", 50, 4),
        DesignRow(3, "FAMILY_DATE_FIELD1", "出生日期", "Date", "D", 0, 10),
        DesignRow(4, "FAMILY_NUMBER_FIELD1", "人数", "Float", "T", 0, 10),
        DesignRow(21, "FAMILY_TEXT_FIELD13", "备注", "String", "T", 160, 80),
    };
    const ColumnSet set = BuildColumns(kind, rows, ColumnVariant::Query, captions);
    // CLIENT_ROOM_ADD and ROOM_ADD stand here twice, once ahead of the name row and once in the
    // room entries behind it. The field lookup below searches from the front, so it checks the
    // first of the two.
    EXPECT_EQ(names(set), (QStringList{"STATUS", "ROOM_ADD(hidden)", "CLIENT_ROOM_ADD", "FAMILY_NAME",
                                       "CLIENT_ROOM_ADD", "ROOM_ADD(hidden)", "ROOM_ID(hidden)",
                                       "CLIENT_NAME(hidden)", "FAMILY_TEXT_FIELD1", "FAMILY_DATE_FIELD1",
                                       "FAMILY_NUMBER_FIELD1", "FAMILY_TEXT_FIELD13", "CREATE_NAME", "CREATE_DATE",
                                       "EDIT_NAME", "EDIT_DATE"}));
    const TFieldsData& status = set.fields->front();
    EXPECT_EQ(status.Alias, "B");
    EXPECT_EQ(status.FindKind, "B");
    EXPECT_EQ(status.SecondName, "空置;已入住");
    EXPECT_EQ(status.Footer, "合计");
    const auto field = [&](const QString& name, int from = 0) {
        for (int i = from; i < int(set.fields->size()); ++i)
            if (set.fields->at(i).FieldName == name)
                return set.fields->at(i);
        throw std::runtime_error(name.toStdString());
    };
    EXPECT_EQ(field("ROOM_ADD").FindKind, "T");
    EXPECT_EQ(field("CLIENT_ROOM_ADD").DisplayWidth, 8);
    EXPECT_EQ(field("ROOM_ID").Caption, "房间号");
    EXPECT_EQ(field("FAMILY_NUMBER_FIELD1").Footer, "@Sum");
    EXPECT_TRUE(field("FAMILY_NAME").Footer.isEmpty());
    QStringList printed;
    for (const TPrintFields& p : set.printFields)
        printed << p.FieldName;
    EXPECT_EQ(printed, (QStringList{"FAMILY_NAME", "CLIENT_ROOM_ADD", "ROOM_ADD", "ROOM_ID", "CLIENT_NAME",
                                    "FAMILY_TEXT_FIELD1", "FAMILY_DATE_FIELD1", "FAMILY_NUMBER_FIELD1",
                                    "FAMILY_TEXT_FIELD13"}));
}

// A statistics line: the room, the count and the sums shown, the room's own columns and every
// designed row, the status and the stamps there to find the records by; the owner, the count and
// the sums alone print and sort, whatever the design marks for sorting.
TEST(KindColumnsTest, TheStatisticsCountPerRoomAndFindByTheRecords)
{
    const KindSpec& kind = RepairKind();
    struct Case {
        const char* name;
        QList<UserFieldDefinition> rows;
        QStringList printed;
        QStringList sorts;
    };
    const Case cases[] = {
        {"default design",
         kind.defaultDesign,
         {"CLIENT_ROOM_ADD", "ROOM_ID", "CLIENT_NAME", "DEMAND_NUMBER", "DEMAND_NUMBER_FIELD1",
          "DEMAND_NUMBER_FIELD2", "DEMAND_NUMBER_FIELD3"},
         {"物业位置", "次数", "材料费用", "人工费用", "应收费用"}},
        // Still two choices, so the order is always asked.
        {"no numbers",
         {DesignRow(1, "DEMAND_ID", "报修编号", "String", "T", 20, 13, "是"),
          DesignRow(2, "DEMAND_DATE_TIME", "报修时间", "String", "D", 17, 17, "是")},
         {"CLIENT_ROOM_ADD", "ROOM_ID", "CLIENT_NAME", "DEMAND_NUMBER"},
         {"物业位置", "次数"}},
        {"empty design", {}, {"CLIENT_ROOM_ADD", "ROOM_ID", "CLIENT_NAME", "DEMAND_NUMBER"}, {"物业位置", "次数"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ColumnSet set = BuildColumns(kind, c.rows, ColumnVariant::Statistics, RoomCaptions{});
        const QStringList listed = names(set);
        ASSERT_GE(listed.size(), 6);
        // The same six lead for each design, even the empty one, since they come from the variant
        // and not from the rows.
        EXPECT_EQ(listed.mid(0, 6), (QStringList{"STATUS(hidden)", "CLIENT_ROOM_ADD", "ROOM_ADD(hidden)",
                                                 "ROOM_ID(hidden)", "CLIENT_NAME(hidden)", "DEMAND_NUMBER"}));
        EXPECT_EQ(listed.mid(listed.size() - 6),
                  (QStringList{"VERIFY_NAME", "VERIFY_DATE", "CREATE_NAME", "CREATE_DATE", "EDIT_NAME", "EDIT_DATE"}));
        QStringList printed;
        for (const TPrintFields& p : set.printFields)
            printed << p.FieldName;
        EXPECT_EQ(printed, c.printed);
        EXPECT_EQ(set.sortCaptions, c.sorts);
        EXPECT_EQ(set.sortOrders.size(), set.sortCaptions.size());
        // The address carries the word 合计 in its footer, the numbers their totals. The prefix test
        // needs DEMAND_NUMBER named apart, as the count lacks the _FIELD part. FindKind and Alias
        // are joined, so "TB" stands for find kind T on alias B.
        for (const TFieldsData& d : *set.fields) {
            if (d.FieldName == "CLIENT_ROOM_ADD") {
                EXPECT_EQ(d.Footer, "合计");
            } else if (d.FieldName == "DEMAND_NUMBER" || d.FieldName.startsWith("DEMAND_NUMBER_FIELD")) {
                EXPECT_EQ(d.Footer, "@Sum") << d.FieldName.toStdString();
            } else if (d.FieldName == "ROOM_ADD") {
                EXPECT_EQ(d.FindKind + d.Alias, "TB");
            }
        }
    }
    // A pair is found through its date, on the records.
    const ColumnSet set = BuildColumns(kind, kind.defaultDesign, ColumnVariant::Statistics, RoomCaptions{});
    EXPECT_TRUE(names(set).contains("DEMAND_DATE(hidden)"));
}

}  // namespace
