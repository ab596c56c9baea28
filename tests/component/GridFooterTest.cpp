/*
 * Checks what a grid shows under its columns against known rows: sums, counts and fixed texts, and
 * the boxes in which financial columns draw single digits. The database cases share one order:
 * SetUp creates GRID_TEST, insert fills it, the field descriptions are changed, and open() hands
 * them over and loads the rows. Results are read as text through FooterText and
 * GetGridFooterValue, as geometry from the footer's cells, or as pixel colours in a grabbed image.
 * The last case needs no database and pins down the box arithmetic that the pixel checks build on.
 */
#include "GridTestWindow.h"
#include "component/edit/DigitBoxes.h"
#include "component/grid/FooterSums.h"
#include "component/grid/GridFooter.h"

#include <QCoreApplication>
#include <QImage>
#include <gtest/gtest.h>

namespace {

class GridFooterTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        exec(GridTestTableSql(engine()));
    }
    // The id is stored as text and the window's query sorts by it, so ids of one digit come back
    // in numeric order while 10 would come before 2.
    void insert(int id, const QVariant& amount, const QVariant& rate)
    {
        exec("INSERT INTO GRID_TEST (ID, NAME, AMOUNT, RATE) VALUES (?, ?, ?, ?)",
             {QString::number(id), QString("名%1").arg(id), amount, rate});
    }
    // A window without a stored layout.
    std::unique_ptr<GridTestWindow> window()
    {
        auto w = std::make_unique<GridTestWindow>("U1");
        w->grid->FormName.clear();
        return w;
    }
    // One whose AMOUNT column draws at least `boxes` digit boxes, summed in its footer.
    std::unique_ptr<GridTestWindow> financialWindow(int boxes)
    {
        // The descriptions are changed here, before the caller's open() passes them to the query
        // and the grid.
        auto w = window();
        w->field("AMOUNT").Financial = true;
        w->field("AMOUNT").DigitCount = boxes;
        w->field("AMOUNT").Footer = "@Sum";
        return w;
    }
};

// Rounding applies to the sum and not to its amounts: 1.3 + 1.3 = 2.6 shows 3 at no places, while
// amounts rounded first would give 1 + 1 = 2. The mode 五舍六入 takes a 5 down, so 2.5 shows 2. A NULL
// amount adds nothing, which leaves 1.24 to show 1.2.
TEST_P(GridFooterTest, SumsAreRoundedByTheColumnsDecimalsAndMode)
{
    struct Case {
        std::vector<QVariant> amounts;
        QString decimals, mode, shown;
    };
    const std::vector<Case> cases = {
        // At the places the cells show, not in the sum's shortest form.
        {{"2000.25", "85.25"}, "2", "四舍五入", "2085.50"},
        {{"1.25", "1.25"}, "0", "五舍六入", "2"},
        {{"1.3", "1.3"}, "0", "五舍六入", "3"},
        // No decimals described: as the column's cells show, at least two places.
        {{"1.3", "1.3"}, "", "", "2.60"},
        {{"1.24", QVariant(QMetaType(QMetaType::QString))}, "1", "四舍五入", "1.2"},
    };
    for (const Case& c : cases) {
        // The table outlives the loop's turns, so it is emptied first; otherwise the amounts of
        // earlier cases would enter this sum.
        exec("DELETE FROM GRID_TEST");
        for (size_t i = 0; i < c.amounts.size(); ++i)
            insert(static_cast<int>(i), c.amounts[i], 0);
        auto w = window();
        w->field("AMOUNT").Footer = "@Sum";
        w->field("AMOUNT").Decimals = c.decimals;
        w->field("AMOUNT").RoundMode = c.mode;
        w->open();
        EXPECT_EQ(w->grid->FooterText(w->column("AMOUNT")), c.shown) << c.shown.toStdString();
    }
}

TEST_P(GridFooterTest, RunningSumKeepsTheDecimalsOfItsValues)
{
    insert(1, 0, 0.1);
    insert(2, 0, 0.2);
    auto w = window();
    w->field("RATE").Footer = "@Sum";
    w->open();
    // Added as binary doubles, 0.1 + 0.2 would read 0.30000000000000004; the footer must show the
    // short decimal.
    EXPECT_EQ(w->grid->FooterText(w->column("RATE")), "0.3");

    exec("DELETE FROM GRID_TEST");
    insert(1, 0, 0.0123456789);
    insert(2, 0, 1);
    // The rows were changed by plain SQL behind the query's back, so it is closed and reopened
    // before the sum is taken anew. The exact sum 1.0123456789 then shows rounded to eight places.
    w->query->CloseData();
    w->query->OpenData();
    w->grid->recalculateFooterSums();
    EXPECT_EQ(w->grid->FooterText(w->column("RATE")), "1.01234568");
}

TEST_P(GridFooterTest, CountsFixedTextsAndHiddenTotals)
{
    for (int id = 1; id <= 3; ++id)
        insert(id, id * 10, 0);
    auto w = window();
    w->field("ID").Footer = "@Count";
    // The 0 in the format is the place of the count: three rows turn it into 共3条, while
    // GetGridFooterValue returns the bare 3.
    w->field("ID").FooterFormat = "共0条";
    w->field("NAME").Footer = "合计";
    w->field("RATE").Footer = "元";
    w->field("NOTE").Footer = "@Sum";
    // The total under NOTE is taken from another column, AMOUNT: 10 + 20 + 30 = 60.
    w->field("NOTE").FooterField = "AMOUNT";
    w->open();
    TKXNDBGrid& grid = *w->grid;
    EXPECT_EQ(grid.FooterText(w->column("ID")), "共3条");
    EXPECT_EQ(GetGridFooterValue(grid, "ID"), "3");
    EXPECT_EQ(GetGridFooterValue(grid, "NOTE"), "60");
    EXPECT_EQ(GetGridFooterValue(grid, "NAME"), "");

    const std::vector<TGridColumn> columns = grid.VisibleColumns();
    ASSERT_EQ(columns.size(), 5u);
    EXPECT_EQ(columns[1].caption, "名称");
    EXPECT_EQ(columns[1].footerText, "合计");
    EXPECT_EQ(columns[1].footerAlignment, Qt::AlignLeft);
    EXPECT_EQ(columns[3].footerAlignment, Qt::AlignRight);
    // The total under NOTE feeds the window but is not shown.
    std::vector<TFooterCell> cells = grid.footer()->cells();
    ASSERT_EQ(cells.size(), 5u);
    EXPECT_EQ(cells[4].text, "");
    EXPECT_EQ(cells[0].text, "共3条");
    // Footer cells are placed in the footer's own coordinates, so the second one starts at the
    // viewport's offset inside the view plus the width of the first column.
    EXPECT_EQ(cells[1].x, w->grid->view()->viewport()->x() + columns[0].width);

    w->header()->moveSection(w->position("NOTE"), 0);
    // VisibleColumns follows the order on screen, not the order in which the fields were
    // described.
    EXPECT_EQ(grid.VisibleColumns().front().fieldName, "NOTE");
}

// Starts from 1.10 + 2.10 + 3.10 = 6.3. Changing the second row gives 6.3 - 2.10 + 100.05 =
// 104.25, the appended -4.25 brings it to 100, and deleting the first row takes off 1.10, leaving
// 98.9.
TEST_P(GridFooterTest, EditsInsertsAndDeletesAdjustTheSum)
{
    for (int id = 1; id <= 3; ++id)
        insert(id, QString("%1.10").arg(id), 0);
    auto w = window();
    w->field("AMOUNT").Footer = "@Sum";
    w->open();
    TKXQuery& q = *w->query;
    EXPECT_EQ(GetGridFooterValue(*w->grid, "AMOUNT"), "6.3");
    q.moveTo(1);
    q.edit();
    q.fieldByName("AMOUNT").setAsString("100.05");
    q.post();
    EXPECT_EQ(GetGridFooterValue(*w->grid, "AMOUNT"), "104.25");
    q.append();
    q.fieldByName("AMOUNT").setAsString("-4.25");
    q.post();
    EXPECT_EQ(GetGridFooterValue(*w->grid, "AMOUNT"), "100");
    q.moveTo(0);
    q.deleteRecord();
    EXPECT_EQ(GetGridFooterValue(*w->grid, "AMOUNT"), "98.9");
    // A full recount must agree with the sum that was adjusted step by step.
    w->grid->recalculateFooterSums();
    EXPECT_EQ(GetGridFooterValue(*w->grid, "AMOUNT"), "98.9");
}

TEST_P(GridFooterTest, FewerThanTwoColumnsGiveNoFooterValue)
{
    insert(1, 5, 0);
    auto w = window();
    w->query->setSql("SELECT AMOUNT FROM GRID_TEST");
    w->field("AMOUNT").Footer = "@Sum";
    w->open();
    EXPECT_EQ(GetGridFooterValue(*w->grid, "AMOUNT"), "");
}

// Pixels of a colour close to pure red inside the rectangle.
int RedPixels(const QImage& image, const QRect& rect)
{
    int count = 0;
    // The right and bottom of a QRect are its last pixels inside, hence <= in both loops. The
    // rectangle must lie within the image.
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The limits are loose so that blended pixels at the edges of red glyphs count too.
            count += c.red() > 180 && c.green() < 90 && c.blue() < 90;
        }
    return count;
}

TEST_P(GridFooterTest, FinancialColumnsPaintTheirDigitsInBoxes)
{
    insert(1, "-17.86", 0);
    insert(2, "17.86", 0);
    auto w = financialWindow(8);
    // Asks for the ruled rows below the records, one of which is inspected further down.
    w->grid->FillRows = true;
    w->open();
    w->header()->resizeSection(w->column("AMOUNT"), 110);
    w->show();
    const QImage image = w->grid->view()->viewport()->grab().toImage();
    TGridTableView& view = *w->grid->view();
    const QFontMetrics metrics(view.font());
    for (int row = 0; row < 2; ++row) {
        const QRect cell = view.visualRect(view.model()->index(row, w->column("AMOUNT")));
        const std::vector<DigitBox> boxes = LayoutDigitBoxes(cell, metrics, "1786", true, 10);
        // Box 0 is the rightmost, so boxes 0 to 3 hold 6, 8, 7 and 1 and box 4 is the first
        // without a digit.
        for (int box = 0; box < 5; ++box) {
            // The text place without the box's own rule at its right edge.
            const QRect text = boxes[static_cast<size_t>(box)].textRect.adjusted(0, 0, -1, 0);
            const int red = RedPixels(image, text.intersected(cell));
            // The negative amount's four digits are red; the positive one and the empty fifth box are not.
            if (row == 0 && box < 4)
                EXPECT_GT(red, 0) << "box " << box + 1;
            else
                EXPECT_EQ(red, 0) << "row " << row << " box " << box + 1;
        }
    }
    // An empty ruled row below the records still has its red decimal rule.
    const QRect last = view.visualRect(view.model()->index(1, w->column("AMOUNT")));
    // Starts two pixels under the last record's cell to stay clear of the line between the rows.
    const QRect below(last.left(), last.bottom() + 2, last.width(), last.height() - 2);
    const std::vector<DigitBox> empty = LayoutDigitBoxes(below, metrics, "", false, 10);
    // ruleX lies one pixel past the box's right edge, so the rule itself is looked for at ruleX -
    // 1. Box 2 holds the units, and its rule therefore separates them from the two decimal digits.
    EXPECT_GT(RedPixels(image, QRect(empty[2].ruleX - 1, below.top(), 1, below.height())), 0);

    std::vector<TFooterCell> cells = w->grid->footer()->cells();
    EXPECT_EQ(cells[2].text, "0.00");
    EXPECT_EQ(cells[2].digitBoxes, 8);
}

// Cells with more digits than the column's count draw a box for each; the footer's boxes start where
// theirs do, even under a short sum.
TEST_P(GridFooterTest, TheFootersDigitBoxesLineUpWithTheWidestCellsAbove)
{
    insert(1, "1234567890.12", 0);
    insert(2, "-1234567890.12", 0);
    auto w = financialWindow(8);
    w->open();
    TGridTableView& view = *w->grid->view();
    const int boxWidth = DigitBoxWidth(QFontMetrics(view.font()));
    // Both amounts have twelve digits; room for fourteen boxes ensures that the width does not cut
    // their number down.
    w->header()->resizeSection(w->column("AMOUNT"), 14 * boxWidth);
    w->show();
    QCoreApplication::processEvents();

    std::vector<TFooterCell> financial;
    for (const TFooterCell& cell : w->grid->footer()->cells())
        if (cell.digitBoxes >= 0)
            financial.push_back(cell);
    // One column out of five is financial, and it alone reports a box count that is not negative.
    ASSERT_EQ(financial.size(), 1u);
    // The amounts cancel out, so the sum needs three digits and its column asks for eight boxes;
    // twelve boxes in the footer can come only from the cells above.
    EXPECT_EQ(financial[0].text, "0.00");
    // The twelfth box's rule, green, at the left of the cells' twelve boxes and of the footer's.
    const auto greenAt = [](const QImage& image, int x) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            count += image.pixelColor(x, y) == QColor(0x00, 0x80, 0x00);
        return count;
    };
    const QRect cell = view.visualRect(view.model()->index(0, w->column("AMOUNT")));
    const QImage cells = view.viewport()->grab().toImage();
    // Eleven boxes lie to the right of the twelfth, so its right edge is 11 * boxWidth in from the
    // cell's, with the rule on the last pixel before it.
    EXPECT_GT(greenAt(cells, cell.left() + cell.width() - 11 * boxWidth - 1), 0);
    const QImage footer = w->grid->footer()->grab().toImage();
    EXPECT_GT(greenAt(footer, financial[0].x + financial[0].width - 11 * boxWidth - 1), 0);
}

TEST_P(GridFooterTest, GridOutlivesItsQuery)
{
    insert(1, 5, 0);
    auto w = window();
    w->field("AMOUNT").Footer = "@Sum";
    w->open();
    // The window's pointer dangles from here on, so the rest of the test goes through the grid
    // alone. Showing and grabbing it proves that painting does not reach for the deleted query
    // either.
    delete w->query;  // a window whose query goes before its grid
    EXPECT_EQ(w->grid->columnCount(), 0);
    EXPECT_TRUE(w->grid->VisibleColumns().empty());
    EXPECT_EQ(GetGridFooterValue(*w->grid, "AMOUNT"), "");
    w->show();
    w->grid->grab();
}

TENEMO_ON_EVERY_ENGINE(GridFooterTest);

TEST(DigitBoxes, DigitsSitFromTheRightWithTheirRules)
{
    const MoneyDigits negative = MoneyDigitsOf(*Decimal::fromText("-17.86"));
    EXPECT_EQ(negative.digits, "1786");
    EXPECT_TRUE(negative.negative);
    // Money digits carry two places and no point, so 2085.5 becomes 208550 and zero becomes 000.
    EXPECT_EQ(MoneyDigitsOf(*Decimal::fromText("2085.5")).digits, "208550");
    EXPECT_EQ(MoneyDigitsOf(Decimal()).digits, "000");

    QFont font;
    const QFontMetrics metrics(font);
    const int boxWidth = metrics.horizontalAdvance(u'0') + 4;
    const QRect cell(10, 0, 100, 20);
    const std::vector<DigitBox> boxes = LayoutDigitBoxes(cell, metrics, "1786", true, 6);
    ASSERT_EQ(boxes.size(), 6u);
    QStringList texts;
    for (const DigitBox& box : boxes)
        texts << box.text;
    EXPECT_EQ(texts, (QStringList{"6", "8", "7", "1", "", ""}));
    // The cell covers x from 10 to 109, so the first rule position, 110, is one past its last
    // pixel; each further box moves it left by one box width.
    EXPECT_EQ(boxes[0].ruleX, 110);
    EXPECT_EQ(boxes[1].ruleX, 110 - boxWidth);
    EXPECT_EQ(boxes[0].rule, QColor(0, 0x80, 0));
    EXPECT_EQ(boxes[2].rule, QColor(0xFF, 0, 0));
    EXPECT_EQ(boxes[5].rule, QColor(0, 0x80, 0));
    EXPECT_NE(boxes[1].rule, boxes[0].rule);
    EXPECT_NE(boxes[1].rule, boxes[2].rule);

    // No value: every box holds a space.
    for (const DigitBox& box : LayoutDigitBoxes(cell, metrics, "", false, 3))
        EXPECT_EQ(box.text, " ");
    // Too wide for the column: only the rightmost digits that fit.
    EXPECT_EQ(DigitBoxCount(9, 8, 44), 4);
    // The count is the larger of the digits and the described number, capped by the width: 4
    // digits with 8 described give 8, and 10 digits with 8 described give 10.
    EXPECT_EQ(DigitBoxCount(4, 8, 110), 8);
    EXPECT_EQ(DigitBoxCount(10, 8, 330), 10);
    const std::vector<DigitBox> cut = LayoutDigitBoxes(QRect(0, 0, 44, 20), metrics, "123456789", true, 4);
    // Four boxes keep 9, 8, 7 and 6 from the right, and the last entry is the leftmost box.
    EXPECT_EQ(cut.back().text, "6");
}

}  // namespace
