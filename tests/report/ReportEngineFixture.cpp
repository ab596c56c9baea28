/*
 * Supplies the report tests with templates built in memory and with a small master and detail
 * database. SetUp creates the tables and the field list, addLines adds detail rows, load registers
 * the data sets and reads a template, and pageTexts returns what a built page shows. Rows must be
 * added before load, which reopens the detail query, and the report must be built before its pages
 * are read.
 */
#include "ReportEngineFixture.h"

#include "ReportSamples.h"
#include "report/ReportStreamWriter.h"

QByteArray TemplateStream(const TemplateRows& rows, int pageHeight, const std::function<void(TReportTemplate&)>& tweak)
{
    TReportTemplate model;
    model.TopMargin = 10;
    model.BottomMargin = 10;
    model.SetPageSize(758, pageHeight);
    for (const QStringList& texts : rows) {
        TReportLine* line = model.AppendLine();
        line->CreateLine(model.LeftMargin, static_cast<int>(texts.size()), 100 * static_cast<int>(texts.size()));
        for (int i = 0; i < texts.size(); ++i) {
            line->Cell(i)->SetCellText(texts[i]);
            line->Cell(i)->CalcMinHeight();
        }
    }
    // Laid out once so that tweak sees finished lines, and again afterwards to take in what it
    // changed.
    model.UpdateLines();
    // An empty std::function throws when called, so a missing tweak is skipped.
    if (tweak)
        tweak(model);
    model.UpdateLines();
    return WriteReportStream(model, model.LineList());
}

void ReportEngineTest::SetUp()
{
    DatabaseTest::SetUp();
    const bool sqlite = engine() == Engine::SQLite;
    exec("CREATE TABLE BILL_HEAD (NAME VARCHAR(20), MONEY NUMERIC(20,2), RATE DOUBLE PRECISION)");
    exec(QString("CREATE TABLE BILL_LINE (ITEM VARCHAR(20), AMOUNT NUMERIC(20,2), QTY INTEGER, RATE DOUBLE PRECISION, "
                 "PICTURE %1)")
             .arg(sqlite ? "BLOB" : "BYTEA"));
    exec("INSERT INTO BILL_HEAD VALUES ('张三', 1234.5, 3.456)");
    master.setSql("SELECT NAME, MONEY, RATE FROM BILL_HEAD");
    // Ordering by QTY fixes the row order, which SQL leaves open otherwise; the expected page
    // texts rely on it.
    detail.setSql("SELECT ITEM, AMOUNT, QTY, RATE, PICTURE FROM BILL_LINE ORDER BY QTY");
    report.PrintFields = {
        {"ITEM", "名称", "D", false, true},  {"AMOUNT", "金额", "D", true, true}, {"QTY", "数量", "D", false, true},
        {"RATE", "费率", "D", false, true},  {"PICTURE", "照片", "D", false, true}, {"NAME", "户名", "M", true, false},
        {"MONEY", "应交", "M", true, false}, {"RATE", "利率", "M", true, false},
    };
    report.SetVarValue("单位名称", "物业公司");
}

void ReportEngineTest::addLines(int count)
{
    for (int i = 1; i <= count; ++i) {
        // Odd rows get a typed null instead of an empty picture.
        const QVariant picture = i % 2 == 0 ? QVariant(SampleBmp(SampleBmpKind::Rgb24, i, 1)) : QVariant(QMetaType(QMetaType::QByteArray));
        // Row 3 holds 物品3, 3, 30 and 0.375. Eighths are exact in binary, so the rates print
        // without rounding noise.
        exec("INSERT INTO BILL_LINE VALUES (?, ?, ?, ?, ?)",
             {QString("物品%1").arg(i), QString::number(i), 10 * i, i / 8.0, picture});
    }
}

void ReportEngineTest::openDetail()
{
    detail.close();
    detail.open();
}

void ReportEngineTest::load(const TemplateRows& rows, int pageHeight, const std::function<void(TReportTemplate&)>& tweak)
{
    openDetail();
    report.AddDataSet("M", &master);
    report.AddDataSet("D", &detail);
    // A failure here leaves only this function; the calling test goes on.
    ASSERT_TRUE(report.LoadReportStream(TemplateStream(rows, pageHeight, tweak)));
}

TemplateRows ReportEngineTest::pageTexts(int n)
{
    TemplateRows texts;
    // Loading replaces report.Page, which callers may go on to inspect. A page that cannot be
    // loaded gives an empty result.
    if (!report.LoadPage(n))
        return texts;
    for (const auto& line : report.Page.Lines) {
        QStringList cells;
        for (const auto& cell : line->Cells)
            cells << cell->Text();
        texts.push_back(cells);
    }
    return texts;
}
