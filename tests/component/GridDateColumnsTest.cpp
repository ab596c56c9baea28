// No grid column cuts off what it holds: dates with their times, amounts of 12 integer digits,
// record numbers and periods, at the grid's font.
#include "component/grid/GridTableView.h"
#include "component/grid/KXNDBGrid.h"
#include "framework/FieldDescriptions.h"
#include "framework/dataset/DataSet.h"
#include "support/TestDatabase.h"

#include <QFont>
#include <QHeaderView>
#include <QStyleOptionViewItem>
#include <gtest/gtest.h>

namespace {

class GridDateColumnsTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // KEPT holds a date as text, as some stored tables do.
        exec("CREATE TABLE DATE_TEST (ID VARCHAR(4), MADE TIMESTAMP, STAMPED TIMESTAMP, KEPT VARCHAR(10))");
        exec("INSERT INTO DATE_TEST VALUES (?, ?, ?, ?)", {"1", QDateTime(QDate(2026, 12, 24), QTime(0, 0)),
                                                          QDateTime(QDate(2026, 12, 28), QTime(23, 58, 48)), "2026-12-24"});
        exec("INSERT INTO DATE_TEST VALUES (?, ?, ?, ?)",
             {"2", QDateTime(QDate(2008, 8, 8), QTime(0, 0)), QVariant(), "2008-08-08"});
        data.setSql("SELECT ID, MADE, STAMPED, KEPT FROM DATE_TEST ORDER BY ID");
        data.open();
    }

    // The room a cell leaves its text, as the style lays a cell out (a margin of the focus frame's
    // and one pixel on each side), against the shown text's width in the grid's font.
    void expectWholeTexts(const TKXNDBGrid& grid, int column) { expectWholeTexts(grid, column, data); }
    void expectWholeTexts(const TKXNDBGrid& grid, int column, TDataSet& shown)
    {
        TGridTableView& view = *grid.view();
        QStyleOptionViewItem option;
        option.initFrom(&view);
        const int margin = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, &option, &view) + 1;
        for (int row = 0; row < shown.recordCount(); ++row) {
            const QModelIndex index = view.model()->index(row, column);
            const QString text = index.data().toString();
            EXPECT_GE(view.visualRect(index).width() - 2 * margin, QFontMetrics(view.font()).horizontalAdvance(text))
                << column << " " << text.toStdString();
        }
    }

    TDataSet data;
};

TEST_P(GridDateColumnsTest, DatesAndTimesAreNeverCutOff)
{
    QFont large("宋体", 14);
    const QFont fonts[] = {QFont("宋体", 9), large};
    for (const QFont& font : fonts) {
        TKXNDBGrid grid;
        grid.view()->setFont(font);
        grid.resize(900, 300);
        grid.SetDataSet(&data);
        grid.show();
        EXPECT_EQ(grid.view()->model()->index(0, 1).data().toString(), "2026-12-24");
        EXPECT_EQ(grid.view()->model()->index(0, 2).data().toString(), "2026-12-28 23:58:48");
        expectWholeTexts(grid, 1);
        expectWholeTexts(grid, 2);
        // A date column without times stays a date's width.
        EXPECT_LT(grid.view()->horizontalHeader()->sectionSize(1), grid.view()->horizontalHeader()->sectionSize(2));

        // A narrower width set since is widened again when the layout is loaded.
        grid.view()->horizontalHeader()->resizeSection(1, 20);
        grid.LoadLayout();
        expectWholeTexts(grid, 1);
    }
}

TEST_P(GridDateColumnsTest, ADateKeptAsTextIsWidenedByItsDescription)
{
    TKXNDBGrid grid;
    grid.view()->setFont(QFont("宋体", 14));
    grid.resize(900, 300);
    grid.SetFieldsData(std::make_shared<std::vector<TFieldsData>>(std::vector<TFieldsData>{DescribedField("KEPT", "日期", "D")}));
    grid.SetDataSet(&data);
    grid.show();
    EXPECT_EQ(grid.view()->model()->index(0, 3).data().toString(), "2026-12-24");
    expectWholeTexts(grid, 3);
}

TEST_P(GridDateColumnsTest, AmountsRecordNumbersAndPeriodsAreNeverCutOff)
{
    // 12 integer digits with their places, a sum the engine gives without its type, a record number,
    // a period, an event's time kept as text and a price of many places, at a small and a large font.
    exec("CREATE TABLE WIDTH_TEST (ID VARCHAR(20), PERIOD VARCHAR(10), AMOUNT NUMERIC(20,2), QTY INTEGER, EVENT VARCHAR(16), PRICE NUMERIC(20,4))");
    exec("INSERT INTO WIDTH_TEST VALUES ('2024010000', '2026年12月', -499999999999.99, 2147483647, '2026-03-01 23:59', 99999999999.9999)");
    exec("INSERT INTO WIDTH_TEST VALUES ('2024010001', '2008年08月', -499999999999.99, 1, '2008-08-08 08:08', 1)");
    TDataSet widths;
    widths.setSql("SELECT ID, PERIOD, AMOUNT, QTY, (SELECT SUM(AMOUNT) FROM WIDTH_TEST) AS TOTAL, EVENT, PRICE FROM WIDTH_TEST");
    widths.open();
    for (const QFont& font : {QFont("宋体", 9), QFont("宋体", 14)}) {
        TKXNDBGrid grid;
        grid.view()->setFont(font);
        grid.resize(900, 300);
        std::vector<TFieldsData> described{DescribedField("ID", "编号", "C"), DescribedField("PERIOD", "年月", "C"),
                                           DescribedField("AMOUNT", "金额", "N"), DescribedField("QTY", "数量", "N"),
                                           DescribedField("TOTAL", "合计", "N"), DescribedField("EVENT", "事件时间", "C"), DescribedField("PRICE", "单价", "N")};
        // Amounts are the columns the footer sums.
        described[2].Footer = described[4].Footer = "@Sum";
        grid.SetFieldsData(std::make_shared<std::vector<TFieldsData>>(described));
        grid.SetDataSet(&widths);
        grid.show();
        grid.LoadLayout();
        EXPECT_EQ(grid.view()->model()->index(0, 4).data().toString(), "-999999999999.98");
        for (const int column : {0, 1, 2, 4, 5, 6})
            expectWholeTexts(grid, column, widths);
    }
}

TENEMO_ON_EVERY_ENGINE(GridDateColumnsTest);

}  // namespace
