// The cash-book statistics: one row for the records of the chosen type and one per direct
// sub-type over its whole subtree, under the find condition, with the totals in the footer.
#include "cashbook/CashBookFixture.h"
#include "cashbook/CashBookWindows.h"
#include "cashbook/MoneyIntoOutQueryForm.h"
#include "cashbook/SelectShowIntoOutMoneyForm.h"
#include "component/edit/KX3DLabel.h"
#include "component/find/KXFindForm.h"
#include "component/grid/GridTableView.h"
#include "component/grid/KXNDBGrid.h"
#include "framework/KXQuery.h"
#include "report/DefaultTemplates.h"
#include "report/ReportCatalogue.h"
#include "report/ReportLine.h"
#include "report/ReportStreamReader.h"
#include "report/ReportStreamWriter.h"
#include "report/ReportTemplate.h"
#include "report/SelectPrintTableForm.h"
#include "support/ListClicks.h"
#include "support/PdfPrinter.h"
#include "support/DialogScript.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace {

// Runs the statistics window against a small tree of money types and five records, and checks the
// sums it shows, lists and prints. SetUp stores the tree and records, open() answers the find form
// that comes up with the window, and rows() and footers() turn the query and the grid's footer
// into text to compare. A test that changes the find condition must call BuildMoneySummary before
// it reads again. TearDown drops the window before the base fixture is taken down.
class MoneyStatisticsTest : public CashBookTest {
protected:
    void SetUp() override
    {
        CashBookTest::SetUp();
        insertType("001", "收入", 1);
        insertType("001001", "物业费", 2);
        // The order number runs against the id here: 001002 has 1 and 001001 has 2, so a list
        // sorted by id would differ from one sorted by order.
        insertType("001002", "租金", 1);
        // Each level adds three digits to the id, so this type is two levels below 001. Its record
        // R3 shows whether sums reach past the direct sub-types.
        insertType("001001001", "住宅", 1);
        insertType("002", "支出", 2);
        insertType("003", "其他", 3);
        exec("INSERT INTO SYS_USER_REGION_RIGHT_TABLE (USE_ID, ROOM_TYPE_ID) VALUES ('U1', '001')");
        // The amounts add up differently for each mistake. Type 001 has 5 of its own, and its
        // subtree takes in 5 + 100.10 + 50 = 155.10 and pays out 30 + 20.05 = 50.05. The two
        // statuses are mixed within that subtree so that a condition on STATUS splits it.
        record("R1", "001", "5", {}, "已审核");
        record("R2", "001001", "100.10", "30", "未审核");
        record("R3", "001001001", {}, "20.05", "已审核");
        record("R4", "001002", "50", {}, "未审核");
        record("R5", "002", {}, "7", "已审核");
    }
    void TearDown() override
    {
        window.reset();
        CashBookTest::TearDown();
    }
    void record(const QString& key, const QString& type, const QString& in, const QString& out, const QString& status)
    {
        // An empty amount is stored as NULL, not 0, so the sums have to cope with records that
        // have only one side. The key also serves as MONEY_ID.
        exec("INSERT INTO KX_INTO_OUT_MONEY_TABLE (MONEY_RECORD_ID, MONEY_TYPE_ID, MONEY_ID, MONEY_DATE, "
             "MONEY_INTO_NUMBER, MONEY_OUT_NUMBER, STATUS) VALUES (?, ?, ?, '2008-09-01', ?, ?, ?)",
             {key, type, key, in.isEmpty() ? QVariant() : QVariant(in), out.isEmpty() ? QVariant() : QVariant(out),
              status});
    }
    void open(ModalHandler find)
    {
        grant("单位收支管理", "单位收支数据统计报表", {"BROWSE_RIGHT", "PRINT_RIGHT"});
        // The answer is queued before the window is made, because the find form comes up while the
        // window opens and would otherwise have no handler.
        dialogs.then(std::move(find));
        window = std::make_unique<TMoneyIntoOutQueryForm>();
        window->show();
        QApplication::processEvents();
    }
    // Each row as "name in out balance", at two places.
    QStringList rows()
    {
        QStringList texts;
        TKXQuery& query = *window->Query;
        // A query that isn't active gives an empty list, the same as one without rows.
        for (int row = 0; query.GetActive() && row < query.recordCount(); ++row) {
            QStringList cells{query.cellValue(row, query.fieldIndex("MONEY_TYPE_NAME")).toString()};
            for (const char* field : {"MONEY_INTO_NUMBER", "MONEY_OUT_NUMBER", "MONEY_SUM_NUMBER"})
                cells << QString::number(query.cellValue(row, query.fieldIndex(field)).toDouble(), 'f', 2);
            texts << cells.join(' ');
        }
        return texts;
    }
    QStringList footers()
    {
        // These come from the grid's footer, not from adding up rows(), so a footer that disagrees
        // with its rows is caught.
        QStringList texts;
        for (const char* field : {"MONEY_INTO_NUMBER", "MONEY_OUT_NUMBER", "MONEY_SUM_NUMBER"})
            texts << QString::number(window->DBGrid1->FooterValue(window->Query->fieldIndex(field)).toDouble(), 'f', 2);
        return texts;
    }
    std::unique_ptr<TMoneyIntoOutQueryForm> window;
};
// Runs each TEST_P of this fixture once per database engine.
TENEMO_ON_EVERY_ENGINE(MoneyStatisticsTest);

TEST_P(MoneyStatisticsTest, RowsCoverTheTypeAndEachSubtreeOnceWithTheirTotalsInTheFooter)
{
    open(Acting<TKXFindForm>([](TKXFindForm& form) { Click(form, "AllDataButton"); }));
    EXPECT_EQ(window->windowTitle(), "单位收支数据统计报表窗口");
    // The root: one row per first-level type in order, a type without records at 0.
    EXPECT_EQ(rows(), (QStringList{"收入 155.10 50.05 105.05", "支出 0.00 7.00 -7.00", "其他 0.00 0.00 0.00"}));
    // Paid out is 50.05 + 7.00 + 0.00 = 57.05, and the balance is 155.10 - 57.05 = 98.05.
    EXPECT_EQ(footers(), (QStringList{"155.10", "57.05", "98.05"}));
    // At the root the footers are the totals of every record.
    const double in = storedText("SELECT SUM(MONEY_INTO_NUMBER) FROM KX_INTO_OUT_MONEY_TABLE").toDouble();
    // SUM skips NULL amounts, so R1 and R4 add nothing here.
    const double out = storedText("SELECT SUM(MONEY_OUT_NUMBER) FROM KX_INTO_OUT_MONEY_TABLE").toDouble();
    EXPECT_EQ(footers(), (QStringList{QString::number(in, 'f', 2), QString::number(out, 'f', 2),
                                      QString::number(in - out, 'f', 2)}));

    // A type: its own records first, then each sub-type in order with everything below it.
    select(*window->KXTreeView, "001");
    // 租金 comes before 物业费 by order number. The 物业费 row pays out 30 of its own plus 20.05 from R3
    // one level further down.
    EXPECT_EQ(rows(), (QStringList{"收入 5.00 0.00 5.00", "租金 50.00 0.00 50.00", "物业费 100.10 50.05 50.05"}));
    // These equal the 收入 row at the root: splitting the type into its own records and its
    // sub-types neither loses a record nor counts one twice.
    EXPECT_EQ(footers(), (QStringList{"155.10", "50.05", "105.05"}));
    // A type without records of its own and without sub-types has no row.
    select(*window->KXTreeView, "001002");
    EXPECT_EQ(rows(), QStringList{"租金 50.00 0.00 50.00"});
    // The same type had a row at 0.00 under the root, where it was listed as a sub-type; as the
    // chosen type it gets none.
    select(*window->KXTreeView, "003");
    EXPECT_EQ(rows(), QStringList());
    // Nothing is written.
    EXPECT_EQ(storedText("SELECT COUNT(*) FROM KX_INTO_OUT_MONEY_SUM_TABLE"), "0");
    EXPECT_EQ(boxes->texts(), QStringList());
}

TEST_P(MoneyStatisticsTest, AmountsFollowTheDisplayOption)
{
    for (const bool financial : {false, true}) {
        // Set before open(), so the window is built under the option being tested.
        GFinancialFormat = financial;
        open(Acting<TKXFindForm>([](TKXFindForm& form) { Click(form, "AllDataButton"); }));
        EXPECT_EQ(digitBoxes(*window->DBGrid1, {"MONEY_INTO_NUMBER", "MONEY_OUT_NUMBER", "MONEY_SUM_NUMBER"}),
                  QList<int>(3, financial ? 11 : 0));
        // Without this, the next open() would build its window while the old one still exists,
        // since make_unique finishes before the assignment destroys the old object.
        window.reset();
    }
}

TEST_P(MoneyStatisticsTest, TheMoveButtonsStepThroughTheRowsOfTheChosenType)
{
    open(Acting<TKXFindForm>([](TKXFindForm& form) { Click(form, "AllDataButton"); }));
    // With the rows 收入, 支出, 其他 these names are the last, the previous, the first and the next row,
    // so the middle one appears twice.
    EXPECT_EQ(PressMoveButtons(*window, *window->Query, "MONEY_TYPE_NAME"),
              (QStringList{"其他", "支出", "收入", "支出"}));
    // A new type lists its own rows, and the buttons step through those.
    select(*window->KXTreeView, "001");
    EXPECT_EQ(PressMoveButtons(*window, *window->Query, "MONEY_TYPE_NAME"),
              (QStringList{"物业费", "租金", "收入", "租金"}));
    EXPECT_EQ(boxes->texts(), QStringList());
}

TEST_P(MoneyStatisticsTest, TheFindConditionNarrowsEveryRow)
{
    open(Acting<TKXFindForm>([](TKXFindForm& form) { Click(form, "CloseButton"); }));
    EXPECT_EQ(window->KX3DLabel1->Caption(), "查找条件：不显示资料");
    // The condition narrows what is summed, not which types are listed: the first-level types keep
    // their rows at 0.00.
    EXPECT_EQ(rows(), (QStringList{"收入 0.00 0.00 0.00", "支出 0.00 0.00 0.00", "其他 0.00 0.00 0.00"}));
    // Only audited records.
    window->FindCondition = "(A.STATUS = '已审核')";
    // Setting FindCondition alone changes no row; this call sums again under it. The condition is
    // an SQL fragment that names the records table by the alias A.
    window->BuildMoneySummary();
    // Of the 收入 subtree only R1 and R3 are audited, giving 5.00 - 20.05 = -15.05.
    EXPECT_EQ(rows(), (QStringList{"收入 5.00 20.05 -15.05", "支出 0.00 7.00 -7.00", "其他 0.00 0.00 0.00"}));
    EXPECT_EQ(footers(), (QStringList{"5.00", "27.05", "-22.05"}));
}

TEST_P(MoneyStatisticsTest, TheRecordsBehindARowAreThoseItCounts)
{
    open(Acting<TKXFindForm>([](TKXFindForm& form) { Click(form, "AllDataButton"); }));
    select(*window->KXTreeView, "001");
    struct Case {
        QString type;
        QStringList records;
    };
    // The type's own row lists its own records only; a sub-type's row its whole subtree.
    const Case cases[] = {{"001", {"R1"}}, {"001001", {"R2", "R3"}}, {"001002", {"R4"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type.toStdString());
        TKXQuery& query = *window->Query;
        // Moves the query to the row of the wanted type, since the button lists the records behind
        // the current row. The loop needs no body, and reaching the end means the type has no row.
        for (query.first(); !query.eof() && query.fieldByName("MONEY_TYPE_ID").asString() != c.type; query.next()) {
        }
        ASSERT_FALSE(query.eof());
        QStringList listed;
        // Queued before the click, as the click returns only once the handler has closed the form.
        // That also keeps the captured list alive while it is filled.
        dialogs.then(Acting<TSelectShowIntoOutMoneyForm>([&](TSelectShowIntoOutMoneyForm& records) {
            EXPECT_EQ(records.windowTitle(), "单位收支明细记录窗口");
            EXPECT_FALSE(records.button_edit->isVisible());
            for (int row = 0; row < records.Query->recordCount(); ++row)
                listed << records.Query->cellValue(row, records.Query->fieldIndex("MONEY_RECORD_ID")).toString();
            Click(records, "button_close");
        }));
        QTest::mouseClick(window->SpeedButton4, Qt::LeftButton);
        // The expected keys are in sorted order, so the form's own order isn't tested.
        listed.sort();
        EXPECT_EQ(listed, c.records);
    }
    // Under a find condition only the records it matches.
    window->FindCondition = "(A.STATUS = '已审核')";
    window->BuildMoneySummary();
    // Type 001 is still chosen, so the last row is 物业费. Its subtree holds R2 and R3, and only R3
    // is audited.
    window->Query->last();
    QStringList listed;
    dialogs.then(Acting<TSelectShowIntoOutMoneyForm>([&](TSelectShowIntoOutMoneyForm& records) {
        for (int row = 0; row < records.Query->recordCount(); ++row)
            listed << records.Query->cellValue(row, records.Query->fieldIndex("MONEY_RECORD_ID")).toString();
        Click(records, "button_close");
    }));
    QTest::mouseClick(window->SpeedButton4, Qt::LeftButton);
    EXPECT_EQ(listed, QStringList{"R3"});
    EXPECT_EQ(boxes->texts(), QStringList());
}

// The sums print at their columns' two places, a type without records at 0.00, on both engines:
// through the default template, and through one whose cells leave numbers to the fields.
TEST_P(MoneyStatisticsTest, TheRowsPrintAtTheirPlacesThroughTheDefaultTemplateOrOneWithoutFormats)
{
    InstallCashBookTemplateColumns();
    ASSERT_TRUE(LoadDefaultTemplates());
    // The default template has to go first, because the second pass saves its changed copy under
    // the same id.
    for (const bool formats : {true, false}) {
        SCOPED_TRACE(formats ? "default template" : "cells without formats");
        if (!formats) {
            const TPrintTemplateStore store{"SYS_PRINT_MONEY_SUM_TABLE", {}};
            const std::optional<QByteArray> body = ReadTemplateBody(store, "200600000009");
            ASSERT_TRUE(body);
            TReportTemplate model;
            ASSERT_EQ(ReadReportTemplate(*body, 0, model), TReportReadStatus::Read);
            // With the formats emptied, the two decimal places in the print can only come from the
            // fields.
            for (TReportLine* line : model.LineList())
                for (const auto& cell : line->Cells)
                    cell->SetDisplayFormat(QString());
            ASSERT_TRUE(SaveTemplateBody(store, "200600000009", WriteReportStream(model, model.LineList()), body));
        }
        ScopedPdfPrinter pdf;
        open(Acting<TKXFindForm>([](TKXFindForm& form) { Click(form, "AllDataButton"); }));
        dialogs.then(Acting<TSelectPrintTableForm>([](TSelectPrintTableForm& dialog) {
            ASSERT_TRUE(dialog.SelectTemplate("单位收支数据统计"));
            Click(dialog, "Button_Print");
        }));
        Click(window->button_print);
        // The screen reads as the print does.
        if (formats) {
            // Reads the text the grid displays, so places and zeros are checked as shown rather
            // than reformatted as in rows().
            QStringList shown;
            const QAbstractItemModel* cells = window->DBGrid1->view()->model();
            for (int row = 0; row < cells->rowCount(); ++row) {
                QStringList line;
                for (const char* field : {"MONEY_TYPE_NAME", "MONEY_INTO_NUMBER", "MONEY_OUT_NUMBER", "MONEY_SUM_NUMBER"})
                    line << cells->index(row, window->Query->fieldIndex(field)).data(Qt::DisplayRole).toString();
                shown << line.join(' ');
            }
            EXPECT_EQ(shown, (QStringList{"收入 155.10 50.05 105.05", "支出 0.00 7.00 -7.00", "其他 0.00 0.00 0.00"}));
        }
        const QStringList pages = pdf.pages();
        ASSERT_EQ(pages.size(), 1);
        // Collapses runs of spaces and line breaks to single spaces, so a printed row can be
        // matched as one string whatever the gaps between its cells.
        const QString page = pages[0].simplified();
        for (const char* text : {"单位收支数据统计", "收支类别 进账金额 支出金额 资金余额", "1 收入 155.10 50.05 105.05",
                                 "2 支出 0.00 7.00 -7.00", "3 其他 0.00 0.00 0.00"})
            EXPECT_TRUE(page.contains(QString::fromUtf8(text))) << text << "\n" << pages[0].toStdString();
        window.reset();
    }
}

}  // namespace
