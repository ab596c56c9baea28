/*
 * Checks how a search entered in a dialog becomes an SQL condition, from the text of the condition
 * up to the rows it selects. Tables of Case rows are turned into requests by RequestOf and passed
 * to BuildFindCondition, which answers with a condition or with a message and the box to focus.
 * FindConditionList then joins several results into one filter and carries their bound values. The
 * database part runs the conditions on both engines against five employees, whose values are
 * picked so that nulls, times, wildcards and quotes change the outcome.
 */
#include "component/find/FindCondition.h"
#include "FindFieldFixture.h"
#include "support/QtPrinters.h"
#include "support/SchemaDatabase.h"
#include "support/NulText.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

// A field whose search text is looked up in another table: the name is tested in COMPANY_NAME, and
// the COMPANY_ID found there is matched against the employee's own column.
TFieldsData SubTableField()
{
    TFieldsData f = Field("COMPANY_ID", "部门名称", "C", "DS", "COMPANY_ID");
    f.SubTable = "SYS_COMPANY_TABLE";
    f.SubColumn = "COMPANY_ID";
    f.SubTestColumn = "COMPANY_NAME";
    return f;
}

// An opening that stops right after the column with its bracket still open. The builder adds
// relation, value and closing bracket, as in "... WHERE EMPLOYEE_NAME = '张三')".
const QString kByName = "EMPLOYEE_RECORD_ID IN (SELECT EMPLOYEE_RECORD_ID FROM KX_EMPLOYEE_TABLE WHERE EMPLOYEE_NAME";
// This opening and the next stop at WHERE, so the tested column has to come from elsewhere: from
// the field for a date search, or from the picked condition.
const QString kByRecord = "EMPLOYEE_RECORD_ID IN (SELECT EMPLOYEE_RECORD_ID FROM KX_EMPLOYEE_TABLE WHERE";
const QString kByCompany = "COMPANY_ID IN (SELECT COMPANY_ID FROM SYS_COMPANY_TABLE WHERE";

// One search as a dialog would send it. The defaults let a row stop after the last value it needs,
// and {} skips a value in between.
struct Case {
    const char* name;
    TFieldsData field;
    QString relation = {};
    QString text = {};
    QString pickedId = {};
    QString pickedValue = {};
    TSqlType sqlType = urStandard;
    QString year = {};
    QString month = {};
};

FindConditionRequest RequestOf(const Case& c, SqlEngine engine, bool simple = false)
{
    FindConditionRequest r;
    // The request only points at the field, so the Case must outlive it. The callers keep the Case
    // in a table or a local variable until BuildFindCondition has returned.
    r.field = &c.field;
    r.relationCaption = c.relation;
    r.text = c.text;
    r.pickedId = c.pickedId;
    r.pickedValue = c.pickedValue;
    r.sqlType = c.sqlType;
    r.engine = engine;
    r.year = c.year;
    r.month = c.month;
    r.simpleDialog = simple;
    return r;
}

TEST(FindCondition, LiteralFormsOfTheKinds)
{
    struct Expected {
        Case c;
        QString condition;
    };
    // The last argument is an alias, which ends up in front of the column as "A.EMPLOYEE_NAME".
    // The number field has none and stays bare.
    const TFieldsData name = Field("EMPLOYEE_NAME", "姓名", "C", "T", {}, "A");
    const TFieldsData number = Field("EMPLOYEE_NUMBER_FIELD1", "工资", "N", "T");
    // In a Like the quote is doubled and the text gets a wildcard on both sides: O'Br becomes
    // '%O''Br%'. A picked value searches by its id instead of its text, so "财务部" gives COMPANY_ID
    // = '001', or the prefix '001%' with Like. BT searches for the trimmed text inside the column
    // even though the relation says equal. For BF the part of the pick before the star becomes the
    // left side: "UPPER(EMPLOYEE_ID)*@" gives UPPER(EMPLOYEE_ID) = '张三'.
    const Expected table[] = {
        {{"like", name, "相似", "O'Br"}, "A.EMPLOYEE_NAME Like '%O''Br%' ESCAPE '\\'"},
        {{"equal text", name, "等于", "李四"}, "A.EMPLOYEE_NAME = '李四'"},
        {{"number", number, "大于等于", " 10.5 "}, "EMPLOYEE_NUMBER_FIELD1 >= 10.5"},
        {{"number, server type", number, "小于等于", "3", {}, {}, urSql_Server},
         "COALESCE(EMPLOYEE_NUMBER_FIELD1, 0) <= 3"},
        {{"value list", Field("EMPLOYEE_TEXT_FIELD1", "性别", "C", "B", "男;女"), "等于", "男"},
         "EMPLOYEE_TEXT_FIELD1 = '男'"},
        {{"LS closes its subquery", Field(kByName, "姓名", "C", "LS"), "等于", "张三"}, kByName + " = '张三') "},
        {{"DS", SubTableField(), "相似", "财务"},
         "COMPANY_ID IN (SELECT COMPANY_ID FROM SYS_COMPANY_TABLE WHERE COMPANY_NAME Like '%财务%' ESCAPE '\\')"},
        {{"ES", Field("COMPANY_ID", "部门", "C", "ES", "COMPANY_ID"), "等于", "财务部", "001", "财务部"},
         "COMPANY_ID = '001'"},
        {{"ES prefix", Field("COMPANY_ID", "部门", "C", "ES", "COMPANY_ID"), "相似", "财务部", "001", "财务部"},
         "COMPANY_ID Like '001%' ESCAPE '\\'"},
        {{"BS", Field("COMPANY_ID", "部门", "C", "BS"), "等于", "财务部", " SUBSTRING(COMPANY_ID,1,3) = '001'"},
         " SUBSTRING(COMPANY_ID,1,3) = '001'"},
        {{"LBS", Field(kByCompany, "部门", "C", "LBS"), "等于", "财务部", " COMPANY_NAME = '财务部'"},
         kByCompany + " COMPANY_NAME = '财务部')"},
        {{"BT", Field("EMPLOYEE_NAME", "姓名", "C", "BT"), "等于", " 张 "}, "EMPLOYEE_NAME LIKE '%张%' ESCAPE '\\'"},
        {{"BF with star", Field("EMPLOYEE_NAME", "姓名", "C", "BF"), "等于", "张三", "UPPER(EMPLOYEE_ID)*@"},
         "UPPER(EMPLOYEE_ID) = '张三'"},
        {{"Y text", Field("EMPLOYEE_TEXT_FIELD2", "年月", "C", "Y", "入职年月"), "等于", {}, {}, {}, urStandard,
          "2000", "08"},
         "EMPLOYEE_TEXT_FIELD2 = '2000年08月'"},
        {{"D server type", Field("EMPLOYEE_DATE_FIELD1", "日期", "D", "D"), "等于", "2000-08-08", {}, {}, urSql_Server},
         "substr(EMPLOYEE_DATE_FIELD1, 1, 10) = '2000-08-08'"},
        {{"D text column", Field("EMPLOYEE_TEXT_FIELD3", "日期", "C", "D"), "小于等于", "2000-08-08"},
         "EMPLOYEE_TEXT_FIELD3 <= '2000-08-08'"},
    };
    // The texts are compared to the last blank, so the space after the closing bracket of the LS
    // kind counts too.
    for (const Expected& e : table) {
        const FindConditionResult result = BuildFindCondition(RequestOf(e.c, SqlEngine::SQLite));
        EXPECT_TRUE(result.ok) << e.c.name << ": " << result.message.toStdString();
        EXPECT_EQ(result.condition, e.condition) << e.c.name;
    }
}

// Each refusal has to give its own message and name the box to return to, because the dialog has
// nothing else to show the user what to correct.
TEST(FindCondition, RefusalsWithTheirMessages)
{
    const TFieldsData es = Field("COMPANY_ID", "部门", "C", "ES", "COMPANY_ID");
    const TFieldsData y = Field("EMPLOYEE_DATE_FIELD1", "日期", "D", "Y", "入职年月");
    const TFieldsData d = Field("EMPLOYEE_DATE_FIELD1", "日期", "D", "D");
    const TFieldsData number = Field("EMPLOYEE_NUMBER_FIELD1", "工资", "N", "T");
    struct Expected {
        Case c;
        QString message;
        FindFocus focus;
    };
    // What is no plain number, such as "1 OR 1=1" or "1e3", is refused like a blank value. A pick
    // needs both its id and an unchanged text: "财务部x" no longer matches the picked "财务部". 2001 is
    // no leap year, so 2001-02-29 is no date. The texts with a NUL go through withNul because a
    // string made from a bare literal would end there; in "20\00" the escape takes both zeros,
    // leaving 2, 0 and the NUL.
    const Expected table[] = {
        {{"blank", number, "等于", "  "}, "必须有一个查找的值", FindFocus::ValueBox},
        {{"not a number", number, "等于", "1 OR 1=1"}, "必须有一个查找的值", FindFocus::ValueBox},
        {{"exponent", number, "等于", "1e3"}, "必须有一个查找的值", FindFocus::ValueBox},
        {{"no pick", es, "等于", "财务部"}, "必须从弹出的窗口里选择一个值", FindFocus::ValueBox},
        {{"pick changed", es, "等于", "财务部x", "001", "财务部"}, "选择出来的值不能改变", FindFocus::ValueBox},
        {{"BS without a pick", Field("COMPANY_ID", "部门", "C", "BS"), "等于", "财务部"}, "必须从弹出的窗口里选择一个值",
         FindFocus::ValueBox},
        {{"no year", y, "等于", {}, {}, {}, urStandard, "", "08"}, "必须有一个查找的年份", FindFocus::YearBox},
        {{"short year", y, "等于", {}, {}, {}, urStandard, "200", "08"}, "错误的年份,正确的年份如2000年是:“2000”",
         FindFocus::YearBox},
        {{"no month", y, "等于", {}, {}, {}, urStandard, "2000", ""}, "必须有一个查找的月份", FindFocus::MonthBox},
        {{"one-digit month", y, "等于", {}, {}, {}, urStandard, "2000", "8"}, "错误的月份,正确的月份如8月是:“08”",
         FindFocus::MonthBox},
        {{"no date", d, "等于", ""}, "必须有一个查找的日期", FindFocus::ValueBox},
        {{"no such day", d, "等于", "2001-02-29"}, "日期是错误的数据", FindFocus::ValueBox},
        {{"unknown column", Field("NO_SUCH_COLUMN", "无", "C", "T"), "等于", "x"}, "该查找字段不能用于查找",
         FindFocus::FieldBox},
        {{"alias with SQL", Field("EMPLOYEE_NAME", "姓名", "C", "T", {}, "A;--"), "等于", "x"}, "该查找字段不能用于查找",
         FindFocus::FieldBox},
        {{"opening with SQL", Field(kByName + " = 'x' OR 1=1 --", "姓名", "C", "LS"), "等于", "x"},
         "该查找字段不能用于查找", FindFocus::FieldBox},
        {{"NUL in a text", Field("EMPLOYEE_NAME", "姓名", "C", "T"), "相似", withNul("张\0三")},
         "查找的值里不能有空字符(NUL)", FindFocus::ValueBox},
        {{"NUL in a number", number, "等于", withNul("1\0")}, "查找的值里不能有空字符(NUL)", FindFocus::ValueBox},
        {{"NUL in a pick", es, "等于", "财务部", withNul("0\0' OR '1"), "财务部"}, "查找的值里不能有空字符(NUL)",
         FindFocus::ValueBox},
        {{"NUL in a year", y, "等于", {}, {}, {}, urStandard, withNul("20\00"), "08"}, "查找的值里不能有空字符(NUL)",
         FindFocus::YearBox},
        {{"NUL in a month", y, "等于", {}, {}, {}, urStandard, "2000", withNul("0\0")}, "查找的值里不能有空字符(NUL)",
         FindFocus::MonthBox},
    };
    for (const Expected& e : table) {
        const FindConditionResult result = BuildFindCondition(RequestOf(e.c, SqlEngine::SQLite));
        EXPECT_FALSE(result.ok) << e.c.name;
        EXPECT_EQ(result.message, e.message) << e.c.name;
        EXPECT_EQ(result.focus, e.focus) << e.c.name;
        // A refused search leaves no condition behind that a caller could run by mistake.
        EXPECT_TRUE(result.condition.isEmpty()) << e.c.name;
    }
}

// A day is typed in any of the forms every date box takes and compared as that day; what is no
// real day, or carries a time the comparison would drop, is refused naming the field.
TEST(FindCondition, ADayIsReadInEachDateFormAndRefusedByItsCaption)
{
    // The same day is searched in a real date column and in a text column, because the two are
    // compared in different ways.
    const TFieldsData day = Field("EMPLOYEE_DATE_FIELD1", "出生日期", "D", "D");
    const TFieldsData text = Field("EMPLOYEE_TEXT_FIELD3", "到期日", "C", "D");
    // The day as one number: 2000-08-08 gives 10000 * 2000 + 100 * 8 + 8 = 20000808. Only the
    // first ten characters of the column are read, so a time stored with the day plays no part.
    const QString dayKey = "(10000 * CAST(substr(EMPLOYEE_DATE_FIELD1, 1, 4) AS INTEGER) + 100 * "
                           "CAST(substr(EMPLOYEE_DATE_FIELD1, 6, 2) AS INTEGER) + CAST(substr(EMPLOYEE_DATE_FIELD1, 9, "
                           "2) AS INTEGER))";
    // One separator has to be used throughout, so "2000/8/8" is taken and "2000-8/8" is not. A
    // time is refused even at midnight, with a longer message that says why.
    const struct {
        QString typed;
        QString refusal;  // empty: taken as 2000-08-08
    } cases[] = {
        {"2000-08-08", {}},
        {"2000-8-8", {}},
        {"2000/8/8", {}},
        {"2000.08.8", {}},
        {" 2000-8-08 ", {}},
        {"2001-02-29", "是错误的数据"},
        {"2000-13-01", "是错误的数据"},
        {"2000-8/8", "是错误的数据"},
        {"2000年8月8日", "是错误的数据"},
        {"20000808", "是错误的数据"},
        {"2000-08-08x", "是错误的数据"},
        {"2000-08-08 10:20", "是错误的数据,按日期查找不能带时间"},
        {"2000-08-08 00:00:00", "是错误的数据,按日期查找不能带时间"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        for (const TFieldsData* field : {&day, &text}) {
            const Case request{"day", *field, "大于等于", c.typed};
            const FindConditionResult result = BuildFindCondition(RequestOf(request, SqlEngine::SQLite));
            if (!c.refusal.isEmpty()) {
                EXPECT_FALSE(result.ok);
                EXPECT_EQ(result.message, field->Caption + c.refusal);
                EXPECT_EQ(result.focus, FindFocus::ValueBox);
                continue;
            }
            ASSERT_TRUE(result.ok) << result.message.toStdString();
            EXPECT_EQ(result.readableValue, "2000-08-08");
            // Whatever form was typed, the condition holds the padded day. A text column needs
            // that padding, since its values are compared as strings: "2000-8-8" would sort after
            // "2000-12-31".
            EXPECT_EQ(result.condition, field == &day ? dayKey + " >= 20000808" : "EMPLOYEE_TEXT_FIELD3 >= '2000-08-08'");
        }
    }
}

// The simple dialog builds slightly different conditions: the server type adds no COALESCE to a
// number, and the LS kind ends without the trailing space.
TEST(FindCondition, SingleDialogDifferences)
{
    const TFieldsData number = Field("EMPLOYEE_NUMBER_FIELD1", "工资", "N", "T");
    Case c{"bare number column", number, "等于", "3", {}, {}, urSql_Server};
    EXPECT_EQ(BuildFindCondition(RequestOf(c, SqlEngine::SQLite, true)).condition, "EMPLOYEE_NUMBER_FIELD1 = 3");
    Case ls{"LS", Field(kByName, "姓名", "C", "LS"), "等于", "张三"};
    EXPECT_EQ(BuildFindCondition(RequestOf(ls, SqlEngine::SQLite, true)).condition, kByName + " = '张三')");
    for (const char* kind : {"LT", "LDT", "ESB", "LBS", "BT", "MAX", "BLS"}) {
        // The text, the picked id and the picked value are all "x", so the refusal cannot come
        // from a missing or changed pick, only from the kind itself.
        Case other{kind, Field("EMPLOYEE_NAME", "姓名", "C", kind), "等于", "x", "x", "x"};
        const FindConditionResult result = BuildFindCondition(RequestOf(other, SqlEngine::SQLite, true));
        EXPECT_FALSE(result.ok) << kind;
        // These kinds are turned down without a message, so a caller cannot count on having a text
        // to show.
        EXPECT_TRUE(result.message.isEmpty()) << kind;
    }
}

TEST(FindCondition, RelationBoxAndPopupByKind)
{
    // The kind is given in lower case here and must still be recognised.
    EXPECT_TRUE(RelationBoxFor(Field("EMPLOYEE_NAME", "姓名", "C", "t")).withLike);
    // A number searched directly offers no Like. The next field is also a number but of the DS
    // kind, and there Like is offered.
    EXPECT_FALSE(RelationBoxFor(Field("EMPLOYEE_NUMBER_FIELD1", "工资", "N", "T")).withLike);
    EXPECT_TRUE(RelationBoxFor(Field("EMPLOYEE_NUMBER_FIELD1", "工资", "N", "DS")).withLike);
    for (const char* kind : {"Y", "D", "B", "BLS", "ES", "ESB", "ELS", "DLS"})
        EXPECT_FALSE(RelationBoxFor(Field("X", "x", "C", kind)).withLike) << kind;
    // For these kinds the relation box is locked on equal, which fits a builder that takes the
    // relation from the pick or, for BT, uses LIKE whatever was chosen.
    for (const char* kind : {"BS", "LBS", "BT"})
        EXPECT_TRUE(RelationBoxFor(Field("X", "x", "C", kind)).fixedToEqual) << kind;
    EXPECT_TRUE(RelationBoxFor(Field("X", "x", "C", "BF")).presetEqual);
    EXPECT_TRUE(RelationBoxFor(Field("X", "x", "C", "S")).unchanged);

    EXPECT_TRUE(RaisesPopup("LBS", false));
    // The same kind raises its popup or not depending on the second argument.
    EXPECT_FALSE(RaisesPopup("LBS", true));
    EXPECT_FALSE(RaisesPopup("T", false));

    // A field without a caption, or with a blank kind, is not offered for searching at all.
    EXPECT_FALSE(IsFindField(Field("X", "", "C", "T")));
    EXPECT_FALSE(IsFindField(Field("X", "x", "C", " ")));
    // A year and month field is listed under its own text instead of its caption.
    EXPECT_EQ(FindFieldEntry(Field("X", "年月", "C", "y", "入职年月")), "入职年月");
}

TEST(FindCondition, CardReadings)
{
    EXPECT_EQ(CleanCardReading(";12345678?", false), "12345678");
    // The blanks and the final question mark go first. Then the text is cut behind a semicolon
    // three times: "1;2;3;4", "2;3;4", "3;4". The fourth part stays attached because the cutting
    // stops there.
    EXPECT_EQ(CleanCardReading("  ;1;2;3;4? ", false), "3;4");  // three marks at most
    EXPECT_EQ(CleanCardReading("甲；乙；丙", false), "丙");
    // A full-width question mark ends the reading only when the second argument is true; the ASCII
    // one in the first reading ends it with false as well.
    EXPECT_EQ(CleanCardReading("123？456", true), "123");
    EXPECT_EQ(CleanCardReading("123？456", false), "123？456");
    // A reading is cut to 200 characters, however long the input.
    EXPECT_EQ(CleanCardReading(";" + QString(300, 'x'), false).size(), 200);
}

TEST(FindCondition, ListJoinersAndRemoval)
{
    FindConditionList list;
    QString message;
    FindConditionResult c1;
    c1.condition = "c1";
    c1.readableValue = "v1";
    FindConditionResult c2 = c1, c3 = c1;
    c2.condition = "c2";
    c2.readableValue = "v2";
    c3.condition = "c3";
    c3.readableValue = "v3";
    // A fixed relation overrides the caption passed to add: this condition goes in as "相似" and is
    // listed as "等于".
    c3.relationFixed = true;

    ASSERT_TRUE(list.add(c1, "甲", "等于", FindConditionList::Joiner::None, message));
    // Only the first condition may come without a joiner. The refused one is not kept, as the two
    // lists checked below show.
    EXPECT_FALSE(list.add(c2, "乙", "等于", FindConditionList::Joiner::None, message));
    EXPECT_EQ(message, "必须有一个查找逻辑");
    ASSERT_TRUE(list.add(c2, "乙", "相似", FindConditionList::Joiner::Or, message));
    ASSERT_TRUE(list.add(c3, "丙", "相似", FindConditionList::Joiner::And, message));
    // The joiner is stored in front of its own condition, so joining the entries without any
    // separator gives valid SQL.
    EXPECT_EQ(list.conditions(), (QStringList{"c1", " or c2", " and c3"}));
    EXPECT_EQ(list.lines(), (QStringList{" 甲 等于 v1", " 或着 乙 相似 v2", " 并且  丙 等于 v3"}));

    list.removeAt(0);
    // After the first entry is removed, the next line loses its joiner at once, but its condition
    // still begins with " or ". stripFirstJoiner must run before the conditions are put behind a
    // WHERE, or the statement would start with a joiner.
    EXPECT_EQ(list.lines(), (QStringList{" 乙 相似 v2", " 并且  丙 等于 v3"}));
    EXPECT_EQ(list.conditions().first(), " or c2");
    list.stripFirstJoiner();
    EXPECT_EQ(list.conditions(), (QStringList{"c2", " and c3"}));
}

// Placeholders are filled by position, so the values have to come out in the same order as the
// conditions that hold them. A condition without values between two others must not shift them.
TEST(FindCondition, ListKeepsEachConditionsBoundValuesInJoinOrder)
{
    FindConditionList list;
    QString message;
    FindConditionResult plain;
    plain.condition = "A.X = 1";
    FindConditionResult bound = plain;
    bound.condition = "A.Y = ?";
    bound.values = {"y"};
    FindConditionResult two = plain;
    two.condition = "A.Z BETWEEN ? AND ?";
    two.values = {1, 2};
    ASSERT_TRUE(list.add(bound, "乙", "等于", FindConditionList::Joiner::None, message));
    ASSERT_TRUE(list.add(plain, "甲", "等于", FindConditionList::Joiner::And, message));
    ASSERT_TRUE(list.add(two, "丙", "等于", FindConditionList::Joiner::Or, message));
    EXPECT_EQ(list.values(), (QVariantList{"y", 1, 2}));
    list.removeAt(0);
    // Removing the first condition drops "y" with it; otherwise the 1 and 2 of the BETWEEN would
    // each move one place on.
    EXPECT_EQ(list.values(), (QVariantList{1, 2})) << "a removed condition takes its values along";
    list.clear();
    EXPECT_TRUE(list.values().isEmpty());
}

// Some pickers deliver a finished SQL condition instead of an id. It has to pass through
// unchanged, together with the values for its placeholders.
TEST(FindCondition, AWholeConditionOfAPickerKeepsItsBoundValues)
{
    TFieldsData field;
    field.FieldName = "ROOM_PAY_ITEM";
    field.Caption = "已收费住户";
    field.FieldType = "N";
    field.FindKind = "BS";
    FindConditionRequest request;
    // The picked value stays unset and the search is still accepted, so this kind is not held to
    // the rule that the text must equal the pick.
    request.field = &field;
    request.relationCaption = kEqualCaption;
    request.text = "水费 费用日期: 2024/03/15";
    request.pickedId = "EXISTS (SELECT 1 FROM T WHERE T.A = ? AND T.B = ?)";
    request.pickedValues = {"水费", "2024-03-15"};
    const FindConditionResult built = BuildFindCondition(request);
    ASSERT_TRUE(built.ok) << built.message.toStdString();
    EXPECT_EQ(built.condition, request.pickedId);
    EXPECT_EQ(built.values, request.pickedValues);
    // A count that differs would make the statement fail when its values are bound.
    EXPECT_EQ(built.condition.count('?'), built.values.size());
}

// --- on both engines, against a few employees ----------------------------------------------------

class FindConditionDbTest : public SchemaDatabaseTest {
protected:
    void SetUp() override
    {
        SchemaDatabaseTest::SetUp();
        exec("INSERT INTO SYS_COMPANY_TABLE (COMPANY_ID, PRIOR_ID, COMPANY_NAME) VALUES ('001', 'G001', '财务部')");
        exec("INSERT INTO SYS_COMPANY_TABLE (COMPANY_ID, PRIOR_ID, COMPANY_NAME) VALUES ('002', 'G001', '工程部')");
        const QString insert =
            "INSERT INTO KX_EMPLOYEE_TABLE (COMPANY_ID, EMPLOYEE_RECORD_ID, EMPLOYEE_ID, EMPLOYEE_NAME, "
            "EMPLOYEE_TEXT_FIELD1, EMPLOYEE_TEXT_FIELD2, EMPLOYEE_NUMBER_FIELD1, EMPLOYEE_DATE_FIELD1) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?)";
        // A null with a type. It stands in for the missing number of E2 and for the missing date
        // of E5.
        const QVariant none(QMetaType::fromType<double>());
        // The rows are chosen to tell near misses apart. E2 has no number and E4 has 0, which
        // shows whether null counts as zero. E4 also has a time of 13:45 on its day. "50%" beside
        // "5000" and "x_y" show whether a wildcard typed by the user is taken literally.
        exec(insert, {"001", "R1", "E1", "张三", "男", "2000年08月", 10.5, QDateTime(QDate(2000, 8, 8), QTime())});
        exec(insert, {"001", "R2", "E2", "李四", "女", "2000年12月", none, QDateTime(QDate(2000, 12, 31), QTime())});
        exec(insert, {"002", "R3", "E3", "O'Brien", "50%", "2001年01月", -3, QDateTime(QDate(2001, 1, 1), QTime())});
        exec(insert, {"002", "R4", "E4", "a\\b;--", "x_y", "", 0, QDateTime(QDate(2001, 1, 15), QTime(13, 45))});
        exec(insert, {"002", "R5", "E5", "王五", "5000", "", 7, none});
    }

    // The test fixture and the builder have separate engine types. Whatever is not SQLite is
    // treated as PostgreSQL here.
    SqlEngine sqlEngine() const { return engine() == Engine::SQLite ? SqlEngine::SQLite : SqlEngine::PostgreSQL; }

    // The employee ids the condition selects, in order; "error" when the statement fails.
    QString matches(const QString& condition)
    {
        QSqlQuery query(db());
        // The brackets keep a condition containing "or" in one piece, and the fixed order makes
        // the ids comparable as one string. A failed statement returns a text that no expected
        // list can equal.
        const QString sql = "SELECT EMPLOYEE_ID FROM KX_EMPLOYEE_TABLE WHERE (" + condition + ") ORDER BY EMPLOYEE_ID";
        if (!query.exec(sql))
            return "error: " + sql;
        QStringList ids;
        while (query.next())
            ids << query.value(0).toString();
        return ids.join(",");
    }

    int employeeCount()
    {
        QSqlQuery query("SELECT COUNT(*) FROM KX_EMPLOYEE_TABLE", db());
        // A failed count gives -1, which cannot be mistaken for a number of rows.
        return query.next() ? query.value(0).toInt() : -1;
    }
};
TENEMO_ON_EVERY_ENGINE(FindConditionDbTest);

TEST_P(FindConditionDbTest, EveryKindSelectsItsRows)
{
    // The alias is the table's full name, because matches() selects from the table without giving
    // it another one.
    const TFieldsData name = Field("EMPLOYEE_NAME", "姓名", "C", "T", {}, "KX_EMPLOYEE_TABLE");
    const TFieldsData number = Field("EMPLOYEE_NUMBER_FIELD1", "工资", "N", "T");
    const TFieldsData day = Field("EMPLOYEE_DATE_FIELD1", "日期", "D", "D");
    // Year and month are compared together: up to 2000-12 finds E1 and E2, while from 2001-01 on
    // finds E3 and E4. Comparing the month alone would mix the two years.
    const TFieldsData month = Field("EMPLOYEE_DATE_FIELD1", "日期", "D", "Y", "入职年月");
    const TFieldsData es = Field("COMPANY_ID", "部门", "C", "ES", "COMPANY_ID");
    struct Expected {
        Case c;
        QString ids;
    };
    // E5 has no date and appears in none of the date results. From 0 upwards the number search
    // finds 10.5, 0 and 7 but not E2, whose number is null; with the server type null counts as 0,
    // so "equal to 0" finds E2 beside E4. For BT the relation "不等于" changes nothing, and "王" still
    // finds 王五.
    const Expected table[] = {
        {{"T like", name, "相似", "三"}, "E1"},
        {{"T like ignores letter case", name, "相似", "o'b"}, "E3"},
        {{"T not equal", name, "不等于", "张三"}, "E2,E3,E4,E5"},
        {{"T number", number, "大于等于", "0"}, "E1,E4,E5"},
        {{"T number with nulls as 0", number, "等于", "0", {}, {}, urSql_Server}, "E2,E4"},
        {{"B", Field("EMPLOYEE_TEXT_FIELD1", "性别", "C", "B", "男;女"), "等于", "女"}, "E2"},
        {{"S", Field("EMPLOYEE_TEXT_FIELD1", "性别", "C", "S"), "相似", "_"}, "E4"},
        {{"LS", Field(kByName, "姓名", "C", "LS"), "等于", "李四"}, "E2"},
        {{"BLS", Field(kByName, "姓名", "C", "BLS", "张三;李四"), "不等于", "李四"}, "E1,E3,E4,E5"},
        {{"LT", Field("EMPLOYEE_NAME", "姓名", "C", "LT"), "等于", "王五"}, "E5"},
        {{"Y across years", month, "小于等于", {}, {}, {}, urStandard, "2000", "12"}, "E1,E2"},
        {{"Y above December", month, "大于等于", {}, {}, {}, urStandard, "2001", "01"}, "E3,E4"},
        {{"Y text", Field("EMPLOYEE_TEXT_FIELD2", "年月", "C", "Y", "年月"), "等于", {}, {}, {}, urStandard, "2000",
          "12"},
         "E2"},
        {{"D by day key", day, "大于等于", "2001-01-01"}, "E3,E4"},
        {{"D ignores the time", day, "等于", "2001-01-15"}, "E4"},
        {{"D server type", day, "等于", "2001-01-15", {}, {}, urSql_Server}, "E4"},
        {{"D server type before", day, "小于等于", "2000-12-31", {}, {}, urSql_Server}, "E1,E2"},
        {{"DLS", Field(kByRecord, "日期", "D", "DLS", "EMPLOYEE_DATE_FIELD1"), "小于等于", "2000-08-08"}, "E1"},
        {{"DLS server type", Field(kByRecord, "日期", "D", "DLS", "EMPLOYEE_DATE_FIELD1"), "小于等于", "2000-08-08", {}, {},
          urSql_Server},
         "E1"},
        {{"DS", SubTableField(), "等于", "工程部"}, "E3,E4,E5"},
        {{"DSF", Field("EMPLOYEE_NAME", "姓名", "C", "DSF"), "相似", "四"}, "E2"},
        {{"DT", Field("EMPLOYEE_NAME", "姓名", "C", "DT"), "等于", "张三", "x"}, "E1"},
        {{"LDT", Field(kByName, "姓名", "C", "LDT"), "等于", "张三"}, "E1"},
        {{"BF", Field("EMPLOYEE_NAME", "姓名", "C", "BF"), "等于", "王五", "EMPLOYEE_ID = 'E5'"}, "E5"},
        {{"BF star", Field("EMPLOYEE_NAME", "姓名", "C", "BF"), "等于", "王五", "EMPLOYEE_NAME*@1"}, "E5"},
        {{"ES", es, "等于", "财务部", "001", "财务部"}, "E1,E2"},
        {{"ESB", Field("COMPANY_ID", "部门", "C", "ESB", "COMPANY_ID"), "不等于", "财务部", "001", "财务部"},
         "E3,E4,E5"},
        {{"ELS", Field("X", "部门", "C", "ELS", kByCompany + " COMPANY_ID"), "等于", "工程部", "002", "工程部"},
         "E3,E4,E5"},
        {{"BS", Field("COMPANY_ID", "部门", "C", "BS"), "等于", "财务部", " SUBSTRING(COMPANY_ID,1,3) = '001'"},
         "E1,E2"},
        {{"LBS", Field(kByCompany, "部门", "C", "LBS"), "等于", "财务部", " COMPANY_NAME = '财务部'"}, "E1,E2"},
        {{"BT", Field("EMPLOYEE_NAME", "姓名", "C", "BT"), "不等于", "王"}, "E5"},
    };
    for (const Expected& e : table) {
        const FindConditionResult result = BuildFindCondition(RequestOf(e.c, sqlEngine()));
        ASSERT_TRUE(result.ok) << e.c.name << ": " << result.message.toStdString();
        // The condition is printed on failure because a wrong row list alone does not show which
        // part of the SQL went wrong.
        EXPECT_EQ(matches(result.condition), e.ids) << e.c.name << ": " << result.condition.toStdString();
    }
}

// The typed values end up inside the SQL text, so every special character must either be matched
// as itself or make the builder refuse. Quotes, wildcards, the escape character and comment marks
// are tried on both engines.
TEST_P(FindConditionDbTest, HostileValuesMatchLiterallyOrAreRefused)
{
    const TFieldsData name = Field("EMPLOYEE_NAME", "姓名", "C", "T");
    const TFieldsData text1 = Field("EMPLOYEE_TEXT_FIELD1", "性别", "C", "T");
    const TFieldsData number = Field("EMPLOYEE_NUMBER_FIELD1", "工资", "N", "T");
    struct Expected {
        Case c;
        // An empty string is a result too: the search was accepted and matched no row.
        QString ids;  // "refused", or the rows matched
    };
    // Unescaped, "%" would match every row that has a text, yet only "50%" may be found; "_" must
    // likewise find only "x_y". The backslash is the escape character itself and still has to find
    // the name that contains it.
    const Expected table[] = {
        {{"quote", name, "等于", "O'Brien"}, "E3"},
        {{"quote breaking out", name, "等于", "x' OR '1'='1"}, ""},
        {{"percent", text1, "相似", "%"}, "E3"},
        {{"underscore", text1, "相似", "_"}, "E4"},
        {{"backslash", name, "相似", "\\"}, "E4"},
        {{"backslash equal", name, "等于", "a\\b;--"}, "E4"},
        {{"semicolon and statement", name, "等于", "x'; DELETE FROM KX_EMPLOYEE_TABLE; --"}, ""},
        {{"comment markers", name, "相似", "--"}, "E4"},
        {{"block comment", name, "相似", "/*"}, ""},
        {{"number text", number, "等于", "0; DELETE FROM KX_EMPLOYEE_TABLE"}, "refused"},
        {{"number with quote", number, "等于", "1'"}, "refused"},
        {{"number comment", number, "等于", "1 --"}, "refused"},
    };
    for (const Expected& e : table) {
        const FindConditionResult result = BuildFindCondition(RequestOf(e.c, sqlEngine()));
        if (e.ids == "refused") {
            EXPECT_FALSE(result.ok) << e.c.name;
            EXPECT_EQ(result.message, "必须有一个查找的值") << e.c.name;
            continue;
        }
        ASSERT_TRUE(result.ok) << e.c.name;
        EXPECT_EQ(matches(result.condition), e.ids) << e.c.name << ": " << result.condition.toStdString();
        // Counted after each search, so a DELETE that slipped through would show up at the row
        // that caused it.
        EXPECT_EQ(employeeCount(), 5) << e.c.name;
    }
}

TEST_P(FindConditionDbTest, JoinedConditionsFollowSqlPrecedence)
{
    const TFieldsData name = Field("EMPLOYEE_NAME", "姓名", "C", "T");
    const TFieldsData company = Field("COMPANY_ID", "部门", "C", "T");
    const TFieldsData number = Field("EMPLOYEE_NUMBER_FIELD1", "工资", "N", "T");
    const auto built = [&](const TFieldsData& field, const QString& relation, const QString& text) {
        // The Case lives only inside the lambda, which is enough because the request pointing into
        // it is used up before the result is returned by value.
        Case c{"", field, relation, text};
        return BuildFindCondition(RequestOf(c, sqlEngine()));
    };
    FindConditionList list;
    QString message;
    list.add(built(name, "等于", "张三"), "姓名", "等于", FindConditionList::Joiner::None, message);
    list.add(built(company, "等于", "002"), "部门", "等于", FindConditionList::Joiner::Or, message);
    list.add(built(number, "大于等于", "5"), "工资", "大于等于", FindConditionList::Joiner::And, message);
    list.stripFirstJoiner();
    // 张三 or (工程部 and 工资 >= 5): and binds first.
    EXPECT_EQ(matches(list.conditions().join("")), "E1,E5");
}

}  // namespace
