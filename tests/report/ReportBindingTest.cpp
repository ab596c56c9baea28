/*
 * Follows a cell text from what is typed in a template to what the page prints. The plain tests
 * take the steps one at a time: bracketed names become references, references split into data set
 * and field, script lines set variables, and sum texts are evaluated over running totals. The
 * ReportFill cases then run these steps together, through a loaded template and a database, and
 * compare the texts of the first page. Data sets and variables live in the report's bindings, so
 * they must be set before the build whose output is checked.
 */
#include "ReportEngineFixture.h"
#include "ReportSamples.h"
#include "foundation/TextHelpers.h"
#include "report/ReportErrors.h"
#include "report/ReportCellFill.h"
#include "report/ReportSums.h"
#include "report/ReportTranslate.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

TEST(ReportTranslate, DisplayNamesBecomeFieldReferences)
{
    // The two flags decide which brackets may name the field: the first allows braces, the second
    // square brackets. The data set letter comes from the entry and not from the bracket, so [欠款]
    // gives #M.OWE although # marks a detail reference.
    const TPrintFieldsArray fields = {
        {"MONEY", "金额", "M", true, false},
        {"QTY", "数量", "D", false, true},
        {"MONEY2", "金额", "D", true, true},  // a later entry of the same name is not used
        {"OWE", "欠款", "M", false, true},
    };
    // A reference replaces the whole cell text, whatever stands around it. Braces count only as an
    // opening one followed by a closing one: "}x{[数量]" has no such pair, so its square brackets
    // are tried, while "{未知}[数量]" has one and stays as written.
    const std::pair<const char*, const char*> cases[] = {
        {"{金额}", "@M.MONEY"},
        {"合计：{ 金额 }元", "@M.MONEY"},
        {"{欠款}", "{欠款}"},          // offered only as a detail field
        {"[欠款]", "#M.OWE"},
        {"[数量]", "#D.QTY"},
        {"{数量}", "{数量}"},
        {"{未知}[数量]", "{未知}[数量]"},  // braces that match nothing are not tried as brackets
        {"{}", "{}"},
        {"}金额{", "}金额{"},
        {"}x{[数量]", "#D.QTY"},
        {"<单位名称>", "`单位名称"},
        {"< DATE >", "`DATE"},
        {"<>", "<>"},
        {"说明文字", "说明文字"},
        {"", ""},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(TranslateCellText(QString::fromUtf8(text), fields), QString::fromUtf8(expected)) << text;

    // What stands around a reference is kept to be printed around its value.
    const std::tuple<const char*, const char*, const char*> labels[] = {
        {"合计：{ 金额 }元", "合计：", "元"},
        {"金额:[数量]", "金额:", ""},
        {"[数量]件", "", "件"},
        {"第<PAGENUM>", "第", ""},
        {"{欠款}元", "", ""},  // names nothing: printed as written
    };
    for (const auto& [text, before, after] : labels) {
        const TTranslatedCellText parts = TranslateCellTextParts(QString::fromUtf8(text), fields);
        EXPECT_EQ(parts.before, QString::fromUtf8(before)) << text;
        EXPECT_EQ(parts.after, QString::fromUtf8(after)) << text;
    }
}

TEST(ReportBindingNames, DataSetAndFieldNamesOfFieldTexts)
{
    // The text is cut at its first dot and blanks and tabs are dropped. The data set name is put
    // in upper case but the field name keeps its case, and further dots vanish from the field, so
    // "@M.A.B" gives M and AB. Without a leading @ or #, or without a dot, both names are empty.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"@M.MONEY", "M", "MONEY"},
        {"# d \t.Item_Name", "D", "Item_Name"},
        {"@M.A.B", "M", "AB"},
        {"@ M . MO NEY", "M", "MONEY"},
        {"@MONEY", "", ""},
        {"M.MONEY", "", ""},
        {"`DATE", "", ""},
    };
    for (const auto& [text, dataSet, field] : cases) {
        EXPECT_EQ(TReportBindings::DataSetNameOf(text), dataSet) << text;
        EXPECT_EQ(TReportBindings::FieldNameOf(text), field) << text;
    }
}

TEST(ReportBindingVariables, NamesCompareInUpperCaseAndTheScriptSetsThem)
{
    TReportBindings bindings;
    // Two variables remain from six lines. X is set to 1 and then overwritten with 2 through its
    // lower-case name, and W takes "a,b" because only the first comma separates name from value.
    // An empty name, another function name and a missing closing bracket are passed over without
    // an error.
    bindings.ExecScript({"SETVARVALUE(X,1);", "setvarvalue(x,2)", "SetVarValue(,3)", "Other(Y,4)", "SETVARVALUE(Z", "SETVARVALUE(W,a,b)"},
                        true);
    ASSERT_EQ(bindings.VarList.size(), 2u);
    EXPECT_EQ(bindings.VarList[0].Name, "X");
    EXPECT_EQ(bindings.VarValue("x"), "2");
    EXPECT_EQ(bindings.VarValue("W"), "a,b");  // the value runs to the first ")"
    EXPECT_FALSE(bindings.VarValue("Y"));
    // The line is well formed; the false flag alone keeps Q from being set.
    bindings.ExecScriptLine(false, "SETVARVALUE(Q,5)");
    EXPECT_FALSE(bindings.VarValue("Q"));

    // A fixed clock makes the date and time results exact. A name is looked up without regard to
    // case, and an unknown one, or a text without the leading backquote, gives an empty string.
    const TReportFillContext context{bindings, [] { return QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9)); }};
    EXPECT_EQ(EvaluateFunction(context, "`x"), "2");
    EXPECT_EQ(EvaluateFunction(context, "`date"), "2024-03-05");
    EXPECT_EQ(EvaluateFunction(context, "`TIME"), "07:08:09");
    EXPECT_EQ(EvaluateFunction(context, "`DateTime"), "2024-03-05 07:08:09");
    EXPECT_EQ(EvaluateFunction(context, "`NOTHING"), "");
    EXPECT_EQ(EvaluateFunction(context, "`序号"), "");
    EXPECT_EQ(EvaluateFunction(context, "DATE"), "");
    // A variable is looked up before the built-in names, so setting one called Date hides the
    // current date.
    bindings.SetVarValue("Date", "今天");
    EXPECT_EQ(EvaluateFunction(context, "`DATE"), "今天");
}

// Totals prepared for the sum tests. Columns are added by an index from 0 but named from 1 in the
// texts, so index 1 is column 2. ClearPage drops the page sums and keeps the totals: columns 1 to
// 3 end at 10, 4.3 and 5 in total, while the page holds only 0.3, in column 2.
class ReportSumsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        sums.Add(0, Decimal(10));
        sums.Add(1, Decimal(4));
        sums.Add(2, Decimal(5));
        sums.ClearPage();
        sums.Add(1, *Decimal::fromText("0.1"));
        sums.Add(1, *Decimal::fromText("0.2"));
    }
    ScopedPresenter boxes;
    TReportSums sums;
};

// Covers formats and missing values. A column with nothing added reads "0" as a total but is empty
// as a page sum, and a result of zero still follows a number format, while the capital amount
// format prints it as a plain "0".
TEST_F(ReportSumsTest, TermsAreAddedAndSubtractedLeftToRight)
{
    EXPECT_EQ(sums.EvalSum("", "`SUM(1+3-2)"), "10.7");  // 10 + 5 - 4.3, exactly
    EXPECT_EQ(sums.EvalSum("0.00", "`Sum(1+3-2)"), "10.70");
    EXPECT_EQ(sums.EvalSum("大写金额", "`SUM(1)"), "壹拾元整");
    EXPECT_EQ(sums.EvalSumPage("", "`SUMPAGE(2)"), "0.3");
    EXPECT_EQ(sums.EvalSum("", "`SUM( 2 - 2 )"), "0");
    EXPECT_EQ(sums.EvalSum("0.00", "`SUM(2-2)"), "0.00") << "money reads at its places, zero too";
    EXPECT_EQ(sums.EvalSum("大写金额", "`SUM(2-2)"), "0");
    EXPECT_EQ(sums.EvalSumPage("", "`SUMPAGE(1)"), "");
    EXPECT_EQ(sums.EvalSum("", "`SUM(41)"), "0");
    EXPECT_TRUE(boxes->boxes.empty());
}

// A text that cannot be evaluated shows one message and falls back to "0" for a total and to an
// empty string for a page sum. A zero term is milder: it is reported and skipped, so `SUM(0+1+0)
// shows two messages and still gives 10. Column 42 is refused although 41 is accepted, which puts
// the upper limit at 41.
TEST_F(ReportSumsTest, FaultySumTextsAreReported)
{
    const std::tuple<bool, const char*, const char*, QStringList> cases[] = {
        {false, "`SUM(1", "0", {"统计时发生错误，请检查`SumAll()设置是否正确"}},
        {true, "`SUMPAGE(2", "", {"统计时发生错误，请检查`Sumpage()设置是否正确"}},
        {false, "`SUM(1+x)", "0", {"统计时发生错误，请检查`SumAll()设置是否正确"}},
        {false, "`SUM()", "0", {"统计时发生错误，请检查`SumAll()设置是否正确"}},
        {false, "`SUM(42)", "0", {"统计时发生错误，请检查`SumAll()设置是否正确"}},
        {false, "`SUM(0+1+0)", "10", {"模板中`SumAll()括号内参数不应为零", "模板中`SumAll()括号内参数不应为零"}},
        {true, "`SUMPAGE(0+2)", "0.3", {"模板中`Sumpage()括号内参数不应为零"}},
    };
    for (const auto& [page, text, expected, messages] : cases) {
        // The presenter collects messages across calls, so it is emptied before each case to
        // compare that case's own.
        boxes->boxes.clear();
        EXPECT_EQ(page ? sums.EvalSumPage("", text) : sums.EvalSum("", text), expected) << text;
        EXPECT_EQ(boxes->texts(), messages) << text;
    }
}

// Fills a one-line template against the fixture's tables. The helper puts one format on all cells
// of the line and returns an empty list unless the build gives exactly one page, so a failed build
// shows up as a mismatch of texts.
class ReportFill : public ReportEngineTest {
protected:
    // The texts of the first page's first line.
    QStringList firstLine(const QStringList& texts, const QString& format = {})
    {
        load({texts}, 300, [&](TReportTemplate& model) {
            for (const auto& cell : model.Line(0)->Cells)
                cell->DisplayFormat = ToGbk(format);
        });
        if (report.BuildReport() != 1)
            return {};
        return pageTexts(1).front();
    }
};

// Formats act on numbers and leave the name 张三 alone. The rate 3.456 is rounded to 3.46 by two
// decimals, and the capital amount rounds to the same hundredths.
TEST_P(ReportFill, MasterFieldsWithAndWithoutFormats)
{
    master.open();
    const std::pair<QString, QStringList> cases[] = {
        {"", {"张三", "1234.50", "3.456"}},  // at the column's places, as the grid shows it
        {"0.00", {"张三", "1234.50", "3.46"}},
        {"0,.00", {"张三", "1,234.50", "3.46"}},
        {"大写金额", {"张三", "壹仟贰佰叁拾肆元伍角整", "叁元肆角陆分"}},
    };
    for (const auto& [format, expected] : cases)
        EXPECT_EQ(firstLine({"{户名}", "{应交}", "{利率}"}, format), expected) << format.toStdString();

    // A null number prints nothing with a format; the display picture serves without one.
    exec("UPDATE BILL_HEAD SET MONEY = NULL");
    // Reopening makes the data set read the row again after the update.
    master.close();
    master.open();
    EXPECT_EQ(firstLine({"{应交}"}, "0.00"), QStringList{""});
    EXPECT_EQ(firstLine({"{应交}"}, "大写金额"), QStringList{""});
    // Index 2 is RATE, the third column of the master query. Its picture "0.0" turns 3.456 into
    // 3.5 because the cells here have no format of their own.
    master.fieldDisplay(2).displayFormat = "0.0";
    EXPECT_EQ(firstLine({"{利率}", "{应交}"}), (QStringList{"3.5", ""}));
}

TEST_P(ReportFill, TextsFunctionsAndUnboundReferences)
{
    report.Now = [] { return QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9)); };
    const QStringList line = firstLine({"合计：{户名}", "{户名}元", "<单位名称>", "<date>", "<>", "{数量}", "@X.NAME",
                                        "@NOSUCH.NAME", "`序号", "普通文字"});
    // A label and a unit around a reference are printed around its value. A data set name that is
    // not registered prints nothing without a default data set.
    EXPECT_EQ(line, (QStringList{"合计：张三", "张三元", "物业公司", "2024-03-05", "<>", "{数量}", "", "", "", "普通文字"}));
    // With a default set, a reference to an unregistered data set reads its field from there, so X
    // and NOSUCH both reach the master row.
    report.Bindings.DefaultDataSet = &master;
    EXPECT_EQ(firstLine({"@X.NAME", "@NOSUCH.MONEY"}), (QStringList{"张三", "1234.50"}));
}

TEST_P(ReportFill, DataSetsAreFoundByTheirLastRegistration)
{
    TDataSet other;
    other.setSql("SELECT 'other' AS NAME");
    openDetail();
    report.Bindings.ClearDataSets();
    // Turns the paths in the script into data sets; a path it does not know yields a null pointer,
    // as for N.
    report.Bindings.DataSetOfPath = [&](const QString& path) -> TDataSet* {
        return path == "BillForm.Query" ? &master : path == "Other" ? &other : nullptr;
    };
    // M is bound twice and the later binding wins, so @M.NAME prints "other". The last line
    // replaces the company name set by the fixture.
    report.SetSetData({"SetDataSet(M,BillForm.Query);", "SetDataSet(M,Other);", "SetDataSet(N,Missing);",
                       "SetVarValue(单位名称,另一公司);"});
    EXPECT_TRUE(other.isActive());  // opened when it was bound
    EXPECT_EQ(report.Bindings.DataSetList.size(), 2u);
    ASSERT_TRUE(report.LoadReportStream(TemplateStream({{"@M.NAME", "@N.NAME", "<单位名称>"}}, 300)));
    ASSERT_EQ(report.BuildReport(), 1);
    EXPECT_EQ(pageTexts(1).front(), (QStringList{"other", "", "另一公司"}));
    report.Bindings.DefaultDataSet = &master;
    // Building again needs no reload: the template stays usable after a build, and the new default
    // is picked up for N.
    ASSERT_EQ(report.BuildReport(), 1);
    EXPECT_EQ(pageTexts(1).front(), (QStringList{"other", "张三", "另一公司"}));
}

// One template line is repeated for each of the three detail rows. Only even rows carry a picture,
// so the third row also proves that the picture of the second is not carried over.
TEST_P(ReportFill, DetailCellsTakeEachRowsValuesAndPictures)
{
    addLines(3);
    load({{"[名称]", "[金额]", "[费率]", "[照片]", "[数量]"}}, 300, [](TReportTemplate& model) {
        model.Line(0)->Cell(1)->DisplayFormat = ToGbk("大写金额");
        model.Line(0)->Cell(2)->DisplayFormat = "0.000";
    });
    ASSERT_EQ(report.BuildReport(), 1);
    EXPECT_EQ(pageTexts(1), (TemplateRows{{"物品1", "壹元整", "0.125", "", "10"},
                                          {"物品2", "贰元整", "0.250", "", "20"},
                                          {"物品3", "叁元整", "0.375", "", "30"}}));
    // Page 1 is in report.Page because pageTexts loaded it just above; the picture checks depend
    // on that call.
    const TReportTemplate& page = report.Page;
    EXPECT_FALSE(page.Line(0)->Cell(3)->HasPicture);
    ASSERT_TRUE(page.Line(1)->Cell(3)->HasPicture);
    EXPECT_EQ(page.Line(1)->Cell(3)->Picture, SampleBmp(SampleBmpKind::Rgb24, 2, 1));
    EXPECT_FALSE(page.Line(2)->Cell(3)->HasPicture);
}

// A refused stream must leave the loaded template as it was, which the old cell text proves after
// each group of attempts.
TEST_P(ReportFill, TemplateStreamsThatAreNotTemplatesAreRefused)
{
    ASSERT_TRUE(report.LoadReportStream(TemplateStream({{"原来的"}}, 300)));
    QByteArray bad = TemplateStream({{"新的"}}, 300);
    bad[0] = 0x58;
    EXPECT_FALSE(report.LoadReportStream(bad));
    EXPECT_FALSE(report.LoadReportStream(bad.left(40)));
    EXPECT_FALSE(report.LoadPageStream(bad));
    EXPECT_EQ(boxes->texts(), (QStringList{"格式不正确...", "格式不正确...", "格式不正确..."}));
    EXPECT_EQ(report.Template.Line(0)->Cell(0)->Text(), "原来的");

    const QString folder = TestScratchFolder() + "/report-run";
    QDir().mkpath(folder);
    QFile file(folder + "/bad.Rep");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bad);
    // Closing flushes the buffered bytes, so that SetReportFile reads the whole file.
    file.close();
    boxes->boxes.clear();
    // An unreadable format in a file gives a single message of its own instead of the stream's,
    // while a file that does not exist throws.
    report.SetReportFile(file.fileName());
    EXPECT_EQ(boxes->texts(), QStringList{"打开报表错误"});
    EXPECT_EQ(report.Template.Line(0)->Cell(0)->Text(), "原来的");
    EXPECT_THROW(report.SetReportFile(folder + "/missing.Rep"), EReportError);
}

TENEMO_ON_EVERY_ENGINE(ReportFill);

}  // namespace
