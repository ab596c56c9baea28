#pragma once
// A report engine over two small tables on each engine: a bill head (the master, "M") and its
// lines (the detail, "D"), templates built from rows of cell texts, and the pages read back as
// texts. Heights come from the fixed text measure: a one-line cell is 20 pixels high.

#include "FixedTextMeasure.h"
#include "framework/dataset/DataSet.h"
#include "report/ReportRunTime.h"
#include "support/ScriptedPresenter.h"
#include "support/TestDatabase.h"

#include <QStringList>
#include <functional>
#include <vector>

using TemplateRows = std::vector<QStringList>;

// A header with the company and the page number, the detail line, a footer with the page total and
// a grand-total line: H 20, F 20, L 40, and 20 for each row. With margins of 10 a page 200 high
// holds 7 rows above the footer and 6 above the tail.
inline const TemplateRows kBillRows = {
    {"<单位名称>", "`PAGENUM/"},
    {"`序号", "[名称]", "[金额]"},
    {"小计", "", "`SUMPAGE(3)"},
    {"合计", "", "`SUM(3)"},
};
inline constexpr int kBillPage = 200;

// The stream of a template whose lines hold the texts, cells 100 pixels wide, margins of 10 pixels
// above and below and a page `pageHeight` high; `tweak` may change the model before it is written.
QByteArray TemplateStream(const TemplateRows& rows, int pageHeight,
                          const std::function<void(TReportTemplate&)>& tweak = {});

class ReportEngineTest : public DatabaseTest {
protected:
    void SetUp() override;

    // Lines 1..n: ITEM "物品i", AMOUNT i, QTY 10 × i, RATE i / 8, PICTURE for even i.
    void addLines(int count);
    void openDetail();
    // Loads the template and registers both data sets.
    void load(const TemplateRows& rows, int pageHeight, const std::function<void(TReportTemplate&)>& tweak = {});
    // The texts of page n (from 1), one list per line.
    TemplateRows pageTexts(int n);

    ScopedFixedTextMeasure measure;
    ScopedPresenter boxes;
    TDataSet master;
    TDataSet detail;
    TReportRunTime report;
};
