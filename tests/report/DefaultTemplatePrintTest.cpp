// Every default template of the first run, loaded as a first run loads it and printed through the
// print dialog into a PDF with the largest values its columns may hold: amounts of 13 integer
// digits with sign and places, numbers at their columns' places and significant digits, record
// numbers, dates, months, statuses and long texts, in two rows whose sums are as large. No figure
// is broken across lines; amounts, their sums, record numbers, dates, months and statuses read
// whole on one line of the page, never wrapped or as "###".
#include "FirstRunColumns.h"
#include "foundation/SessionWorkstation.h"
#include "foundation/schema/SchemaCatalogue.h"
#include "framework/dataset/DataSet.h"
#include "report/DefaultTemplates.h"
#include "report/ReportRunTime.h"
#include "report/SelectPrintTableForm.h"
#include "support/PdfPrinter.h"
#include "support/SchemaDatabase.h"
#include "support/ScriptedPresenter.h"

#include <QHash>
#include <QPushButton>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// What a column holds: its SQL type, its largest value (the first row) and a small one (the
// second), and the sum of both where the column is a figure.
struct Holds {
    const char* type;
    const char* largest;
    const char* small;
    const char* sum;
};
// Money: 13 integer digits, all that 15 significant digits leave at two places, with a sign.
const Holds kAmount{"NUMERIC(20,2)", "-9876543210123.45", "0.01", "-9876543210123.44"};
// A receipt's line amounts differ from its head's, so that each is found where it prints.
const Holds kLineAmount{"NUMERIC(20,2)", "-9876543210123.47", "0.01", "-9876543210123.46"};
// Readings and counts of months at two places, usage and prices at six, areas and factors at four.
const Holds kReading{"NUMERIC(20,2)", "9876543210123.45", "0.01", "9876543210123.46"};
const Holds kUsage{"NUMERIC(26,6)", "987654321.123456", "0.000001", "987654321.123457"};
const Holds kFactor{"NUMERIC(24,4)", "98765432101.2345", "0.0001", "98765432101.2346"};
const Holds kCount{"INTEGER", "99998", "1", "99999"};
const Holds kNumber{"VARCHAR(20)", "202609000001", "202609000002", nullptr};
const Holds kDate{"VARCHAR(20)", "2026-08-26", "2026-08-27", nullptr};
const Holds kMonth{"VARCHAR(20)", "2026年09月", "2026年10月", nullptr};
const Holds kStatus{"VARCHAR(20)", "未审核", "已审核", nullptr};
// A text may wrap: as long as a name or an address of the program's columns gets.
const Holds kText{"VARCHAR(200)", "甲乙丙丁戊己庚辛壬癸子丑寅卯辰巳午未申酉戌亥东南西北中前后左", "乙", nullptr};

struct ByName {
    const char* name;  // a caption, or the column of a receipt's field
    const Holds* holds;
};
const ByName kColumns[] = {
    {"交费金额", &kAmount}, {"前次结转", &kAmount}, {"应交金额", &kAmount}, {"实交金额", &kAmount},
    {"本次结存", &kAmount}, {"收费金额", &kAmount}, {"已交金额", &kAmount}, {"未交金额", &kAmount},
    {"本次交费", &kAmount}, {"滞纳金额", &kAmount}, {"本次合计", &kAmount}, {"减免金额", &kAmount},
    {"实际应交", &kAmount}, {"资金收入", &kAmount}, {"资金支出", &kAmount}, {"前月结转", &kAmount},
    {"本月进账", &kAmount}, {"本月支出", &kAmount}, {"本月结存", &kAmount}, {"进账金额", &kAmount},
    {"支出金额", &kAmount}, {"资金余额", &kAmount},
    {"起始表数", &kReading}, {"终止表数", &kReading}, {"计费次数", &kReading},
    {"用量", &kUsage},     {"分摊耗损", &kUsage},  {"合计用量", &kUsage},  {"收费价格", &kUsage},
    {"最小用量", &kFactor}, {"分摊系数", &kFactor}, {"建筑面积", &kFactor}, {"套内面积", &kFactor},
    {"公摊面积", &kFactor}, {"物业数量", &kCount},  {"次数", &kCount},
    {"单据编号", &kNumber}, {"记录编号", &kNumber}, {"员工编号", &kNumber}, {"报修编号", &kNumber},
    {"投诉编号", &kNumber},
    {"交费日期", &kDate},   {"账款日期", &kDate},   {"起始日期", &kDate},   {"终止日期", &kDate},
    {"出生日期", &kDate},   {"任职日期", &kDate},   {"审核日期", &kDate},   {"建档日期", &kDate},
    {"修改日期", &kDate},
    {"台账年月", &kMonth},  {"费用年月", &kMonth},
    {"状态", &kStatus},
    {"CLIENT_PAY_ID", &kNumber},     {"CLIENT_PAY_DATE", &kDate}, {"CHARGE_MONTH", &kMonth},
    {"CHARGE_START_DATE", &kDate},   {"CHARGE_END_DATE", &kDate}, {"STATUS", &kStatus},
};

// What each template keeps room for, so that it reads whole whatever the row holds.
const Holds* const kWhole[] = {&kAmount, &kLineAmount, &kCount, &kNumber, &kDate, &kMonth, &kStatus};

const Holds& holdsOf(const QString& name, bool money = false)
{
    if (money)
        return kAmount;
    for (const ByName& c : kColumns)
        if (name == QString::fromUtf8(c.name))
            return *c.holds;
    return IsMoneyColumnName(name) ? kAmount : kText;
}

// A field the template prints: the column it reads and what that holds.
struct PrintedField {
    QString column;
    const Holds* holds = nullptr;
    bool capital = false;  // an amount in words
    bool summed = false;   // a total line sums it
    bool listed = false;   // a line of the list prints it, once for each row
};

class DefaultTemplatePrint : public SchemaDatabaseTest {
protected:
    static void SetUpTestSuite() { RegisterFirstRunTemplateColumns(); }

    // The fields of the template's cells: "[caption]" and "{caption}" wherever they stand in a
    // cell's text (the column named after its place), "@M.COLUMN" and "#D.COLUMN" of a receipt.
    std::vector<PrintedField> fieldsOf(const TDefaultTemplate& entry, TPrintFieldsArray& printFields)
    {
        const QByteArray body = DefaultTemplateBody(entry);
        // The lines of a list of details are the detail data set's.
        const QString dataSet = entry.Type == "MD" ? "D" : "M";
        // The money among the columns a window registered, by their fields.
        QStringList money;
        for (const TDefaultColumn& column : DefaultTemplateLayout(entry))
            if (column.money)
                money << column.caption;
        TReportRunTime report;
        EXPECT_TRUE(report.LoadReportStream(body));
        std::vector<PrintedField> fields;
        const auto add = [&](PrintedField field) {
            const auto same = [&](const PrintedField& f) { return f.column == field.column; };
            if (std::none_of(fields.begin(), fields.end(), same))
                fields.push_back(field);
        };
        static const QRegularExpression reference(R"(\[([^\]`]+)\]|\{([^}`]+)\})");
        static const QRegularExpression total(R"(^`SUM\((\d+)\)$)");
        // The column each cell of the last line of fields prints, by the cell's place.
        QHash<int, QString> detail;
        for (const auto& line : report.Template.Lines)
            for (int i = 0; i < line->CellCount(); ++i) {
                const TReportCell* cell = line->Cell(i);
                const QString text = cell->Text();
                const bool capital = cell->Format() == "大写金额";
                if (const auto sum = total.match(text); sum.hasMatch()) {
                    // Column n of a sum is the detail line's cell n - 1.
                    const QString column = detail.value(sum.captured(1).toInt() - 1);
                    for (PrintedField& field : fields)
                        field.summed = field.summed || field.column == column;
                    continue;
                }
                if (text.startsWith("@M.") || text.startsWith("#D.")) {
                    const bool line = text.startsWith("#D.");
                    const Holds* holds = &holdsOf(text.mid(3));
                    add({text.mid(3), line && holds == &kAmount ? &kLineAmount : holds, capital, false, line});
                    if (text.startsWith("#D."))
                        detail.insert(i, text.mid(3));
                    continue;
                }
                for (auto m = reference.globalMatch(text); m.hasNext();) {
                    const auto match = m.next();
                    const QString caption = match.captured(1).isEmpty() ? match.captured(2) : match.captured(1);
                    const auto same = [&](const TPrintFields& f) { return f.Caption == caption; };
                    const auto known = std::find_if(printFields.begin(), printFields.end(), same);
                    const QString column =
                        known != printFields.end() ? known->FieldName : QString("F%1").arg(printFields.size());
                    if (known == printFields.end())
                        printFields.push_back({column, caption, dataSet, true, true});
                    add({column, &holdsOf(caption, money.contains(caption)), capital, false, !entry.Card});
                    if (text == "[" + caption + "]")
                        detail.insert(i, column);
                }
            }
        return fields;
    }

    // The largest row and a small one in a table of the template's own: the record a window
    // stands on is the largest, the lines of a detail list are both.
    void fillRows(const std::vector<PrintedField>& fields)
    {
        const QString table = QString("LARGEST_ROWS_%1").arg(++m_tables);
        QStringList columns, marks;
        SqlParams largest, small;
        for (const PrintedField& field : fields) {
            columns << field.column + " " + field.holds->type;
            marks << "?";
            largest << QString::fromUtf8(field.holds->largest);
            small << QString::fromUtf8(field.holds->small);
        }
        exec("CREATE TABLE " + table + " (ORDINAL INTEGER, " + columns.join(", ") + ")");
        exec("INSERT INTO " + table + " VALUES (1, " + marks.join(", ") + ")", largest);
        exec("INSERT INTO " + table + " VALUES (2, " + marks.join(", ") + ")", small);
        QStringList names;
        for (const PrintedField& field : fields)
            names << field.column;
        master.close();
        master.setSql("SELECT " + names.join(", ") + " FROM " + table + " WHERE ORDINAL = 1");
        master.open();
        lines.close();
        lines.setSql("SELECT " + names.join(", ") + " FROM " + table + " ORDER BY ORDINAL");
        lines.open();
    }

    // The pages the print dialog prints of the template.
    QStringList printed(const TDefaultTemplate& entry, const TPrintFieldsArray& printFields)
    {
        TSelectPrintTableForm dialog;
        dialog.GPRINT_INDEX = entry.Index;
        dialog.Store = {entry.Table, {}};
        dialog.GFIELDS_M = dialog.GFIELDS_MD = printFields;
        // A list of the window's records prints the lines; a receipt its record and the lines.
        dialog.DataSets = {{"M", entry.Type == "MD" ? &master : &lines}, {"D", &lines}};
        dialog.show();
        EXPECT_TRUE(dialog.SelectTemplate(entry.Name));
        dialog.Button_Print->click();
        return pdf.pages();
    }

    ScopedPresenter boxes;
    ScopedPdfPrinter pdf;
    TDataSet master, lines;

private:
    int m_tables = 0;
};

TEST_P(DefaultTemplatePrint, EveryFigureAColumnMayHoldPrintsWholeOnOneLine)
{
    GCompanyName = "物业公司";
    ASSERT_TRUE(LoadDefaultTemplates());
    for (const TDefaultTemplate& entry : DefaultTemplates()) {
        SCOPED_TRACE((entry.Index + " " + entry.Name).toStdString());
        TPrintFieldsArray printFields;
        const std::vector<PrintedField> fields = fieldsOf(entry, printFields);
        ASSERT_FALSE(fields.empty());
        fillRows(fields);
        const QStringList pages = printed(entry, printFields);
        ASSERT_EQ(pages.size(), 1);
        const std::string shown = pages[0].toStdString();
        QStringList lines = pages[0].split('\n');
        for (QString& line : lines)
            line.remove(QRegularExpression("\\s"));
        const auto whole = [&](const QString& value) {
            return std::any_of(lines.begin(), lines.end(), [&](const QString& line) { return line.contains(value); });
        };
        EXPECT_TRUE(PageHoldsFilled(pages[0], {"物业公司", entry.Name}));
        // No figure is broken: every run of digits on the page is a whole value, a sum, a serial
        // number or the page's number. A number a narrow column cannot hold prints as marks.
        QStringList runs{"1", "2", "1/1", "2026", "09", "10"};
        for (const PrintedField& field : fields)
            for (const char* value : {field.holds->largest, field.holds->small, field.holds->sum})
                if (value && field.holds != &kText)
                    runs << QString::fromUtf8(value);
        static const QRegularExpression digits(R"(-?\d[\d.,/\-]*)");
        for (auto m = digits.globalMatch(pages[0]); m.hasNext();) {
            const QString run = m.next().captured();
            EXPECT_TRUE(runs.contains(run)) << run.toStdString() << " is a broken figure:\n" << shown;
        }
        // Amounts, record numbers, dates, months and statuses stand whole at the default widths.
        for (const PrintedField& field : fields) {
            if (field.capital || !std::count(std::begin(kWhole), std::end(kWhole), field.holds))
                continue;
            // A card and a receipt's head print the current record, a list both rows.
            for (const char* value : {field.holds->largest, field.listed ? field.holds->small : nullptr})
                if (value) {
                    EXPECT_TRUE(whole(QString::fromUtf8(value)))
                        << field.column.toStdString() << " " << value << " is not whole:\n" << shown;
                }
        }
        // The sums of the figures a template totals.
        for (const PrintedField& field : fields)
            if (field.summed) {
                EXPECT_TRUE(field.holds->sum) << field.column.toStdString() << " is summed but no figure";
                if (field.holds->sum) {
                    EXPECT_TRUE(whole(QString::fromUtf8(field.holds->sum)))
                        << field.column.toStdString() << " sum " << field.holds->sum << " is not whole:\n" << shown;
                }
            }
    }
    // An amount in words reads at most 12 integer digits: the 13-digit paid amount of a receipt
    // is said to be out of range, and its words left empty.
    for (const QString& text : boxes->texts())
        EXPECT_EQ(text, "所处理数据超出范围!");
}

TENEMO_ON_EVERY_ENGINE(DefaultTemplatePrint);

}  // namespace
