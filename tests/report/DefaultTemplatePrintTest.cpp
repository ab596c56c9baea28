// Every default template of the first run printed into a PDF with the widest values its columns
// hold: 12-digit amounts, 12-digit record numbers, dates, months and statuses each read whole on
// one line of the page, never wrapped or as "###".
#include "FirstRunColumns.h"
#include "foundation/schema/SchemaCatalogue.h"
#include "framework/dataset/DataSet.h"
#include "report/DefaultTemplates.h"
#include "report/ReportRunTime.h"
#include "support/PdfPrinter.h"
#include "support/ScriptedPresenter.h"
#include "support/TestDatabase.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// The widest value of each column the default templates print by caption, where a column holds
// one whole: amounts at 12 integer digits, record numbers of 12 digits, dates, months, statuses.
struct Extreme {
    const char* caption;
    const char* value;
};
constexpr const char* kAmount = "999999999999.99";
constexpr const char* kNumber = "202609000001";
constexpr const char* kDate = "2026-08-26";
constexpr const char* kMonth = "2026年09月";
const Extreme kExtremes[] = {
    {"交费金额", kAmount}, {"前次结转", kAmount}, {"应交金额", kAmount}, {"实交金额", kAmount},
    {"本次结存", kAmount}, {"收费金额", kAmount}, {"已交金额", kAmount}, {"未交金额", kAmount},
    {"本次交费", kAmount}, {"滞纳金额", kAmount}, {"本次合计", kAmount}, {"减免金额", kAmount},
    {"实际应交", kAmount}, {"资金收入", kAmount}, {"资金支出", kAmount}, {"前月结转", kAmount},
    {"本月进账", kAmount}, {"本月支出", kAmount}, {"本月结存", kAmount}, {"进账金额", kAmount},
    {"支出金额", kAmount}, {"资金余额", kAmount},
    {"单据编号", kNumber}, {"记录编号", kNumber}, {"员工编号", kNumber}, {"报修编号", kNumber},
    {"投诉编号", kNumber},
    {"交费日期", kDate},   {"账款日期", kDate},   {"起始日期", kDate},   {"终止日期", kDate},
    {"出生日期", kDate},   {"任职日期", kDate},   {"审核日期", kDate},   {"建档日期", kDate},
    {"修改日期", kDate},
    {"台账年月", kMonth},  {"费用年月", kMonth},
    {"状态", "未审核"},
};

// The receipts name their fields by column; their amounts are the catalogue's money.
const Extreme kReceiptExtremes[] = {
    {"CLIENT_PAY_ID", kNumber},     {"CLIENT_PAY_DATE", kDate}, {"CHARGE_MONTH", kMonth},
    {"CHARGE_START_DATE", kDate},   {"CHARGE_END_DATE", kDate}, {"STATUS", "未审核"},
};

template <size_t N>
const char* extremeOf(const Extreme (&table)[N], const QString& name)
{
    for (const Extreme& e : table)
        if (name == QString::fromUtf8(e.caption))
            return e.value;
    return nullptr;
}

// A field the template prints: the column it reads, what it holds and whether that must read whole.
struct PrintedField {
    QString column;
    QString value;
    bool number = false;
    bool whole = false;
};

class DefaultTemplatePrint : public DatabaseTest {
protected:
    static void SetUpTestSuite() { RegisterFirstRunTemplateColumns(); }

    // The fields of the template's cells: "[caption]" and "{caption}" by the captions above (the
    // column named after its place), "@M.COLUMN" and "#D.COLUMN" of a receipt by the catalogue's
    // money. Each becomes a print field of the one data set.
    std::vector<PrintedField> fieldsOf(const TReportTemplate& model, TPrintFieldsArray& printFields)
    {
        std::vector<PrintedField> fields;
        for (const auto& line : model.Lines)
            for (const auto& cell : line->Cells) {
                const QString text = cell->Text();
                const bool capitalAmount = cell->Format() == "大写金额";
                PrintedField field;
                if ((text.startsWith('[') && text.endsWith(']')) || (text.startsWith('{') && text.endsWith('}'))) {
                    const QString caption = text.mid(1, text.size() - 2);
                    field.column = QString("F%1").arg(fields.size());
                    const char* extreme = extremeOf(kExtremes, caption);
                    field.value = extreme ? QString::fromUtf8(extreme) : "甲";
                    field.number = extreme == kAmount;
                    if (!cell->Format().isEmpty() && !field.number)
                        ADD_FAILURE() << caption.toStdString() << " has a number format but no extreme of its own";
                    printFields.push_back({field.column, caption, "M", true, true});
                } else if (text.startsWith("@M.") || text.startsWith("#D.")) {
                    field.column = text.mid(3);
                    field.number = IsMoneyColumnName(field.column);
                    const char* extreme = extremeOf(kReceiptExtremes, field.column);
                    field.value = field.number ? kAmount : extreme ? extreme : "甲";
                } else {
                    continue;
                }
                field.whole = field.value != "甲" && !capitalAmount;
                if (std::none_of(fields.begin(), fields.end(), [&](const PrintedField& f) { return f.column == field.column; }))
                    fields.push_back(field);
            }
        return fields;
    }

    // One row of the values in a table of the template's own (a statement kept for another
    // table's columns is not run on it), bound as both data sets.
    void fillRow(const std::vector<PrintedField>& fields)
    {
        const QString table = QString("EXTREME_ROW_%1").arg(++m_tables);
        QStringList columns, marks;
        SqlParams values;
        for (const PrintedField& field : fields) {
            columns << field.column + (field.number ? " NUMERIC(20,2)" : " VARCHAR(40)");
            marks << "?";
            values << field.value;
        }
        exec("CREATE TABLE " + table + " (" + columns.join(", ") + ")");
        exec("INSERT INTO " + table + " VALUES (" + marks.join(", ") + ")", values);
        QStringList names;
        for (const PrintedField& field : fields)
            names << field.column;
        data.close();
        data.setSql("SELECT " + names.join(", ") + " FROM " + table);
        data.open();
    }

    ScopedPresenter boxes;
    ScopedPdfPrinter pdf;
    TDataSet data;

private:
    int m_tables = 0;
};

TEST_P(DefaultTemplatePrint, EveryValueAColumnHoldsReadsWholeOnOneLine)
{
    for (const TDefaultTemplate& entry : DefaultTemplates()) {
        SCOPED_TRACE((entry.Index + " " + entry.Name).toStdString());
        TReportRunTime report;
        ASSERT_TRUE(report.LoadReportStream(DefaultTemplateBody(entry)));
        const std::vector<PrintedField> fields = fieldsOf(report.Template, report.PrintFields);
        ASSERT_FALSE(fields.empty());
        fillRow(fields);
        report.SetVarValue("单位名称", "物业公司");
        report.AddDataSet("M", &data);
        report.AddDataSet("D", &data);
        ASSERT_TRUE(report.LoadReportStream(DefaultTemplateBody(entry)));
        ASSERT_EQ(PrintReport(report, true), 1);
        const QStringList pages = pdf.pages();
        ASSERT_EQ(pages.size(), 1);
        QStringList lines = pages[0].split('\n');
        for (QString& line : lines)
            line.remove(QRegularExpression("\\s"));
        EXPECT_FALSE(pages[0].contains("###")) << pages[0].toStdString();
        for (const PrintedField& field : fields) {
            if (!field.whole)
                continue;
            const bool found = std::any_of(lines.begin(), lines.end(), [&](const QString& line) { return line.contains(field.value); });
            EXPECT_TRUE(found) << field.column.toStdString() << " " << field.value.toStdString() << " is not whole:\n"
                               << pages[0].toStdString();
        }
    }
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->texts().join("|").toStdString();
}

TENEMO_ON_EVERY_ENGINE(DefaultTemplatePrint);

}  // namespace
