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
