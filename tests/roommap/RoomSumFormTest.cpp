/*
 * Checks the form that counts rooms and adds up their number columns per status, from its opening
 * questions to its grid, charts, details and printouts. Opening asks for a find condition and then
 * for a sort order, so open() queues a handler for both before building the form. The tests then
 * compare the lines of its query, read through lines() or statuses(), with sums worked out from
 * six seeded rooms. At the end the column builder is tested alone, without a database.
 */
#include "component/ProjectFixture.h"
#include "component/edit/KX3DLabel.h"
#include "component/find/KXFindForm.h"
#include "component/grid/GridTableView.h"
#include "component/grid/KXNDBGrid.h"
#include "component/kind/DesignSeeding.h"
#include "component/pick/SelectItemBaseForm.h"
#include "component/tree/KXTreeView.h"
#include "foundation/SessionUser.h"
#include "framework/KXQuery.h"
#include "rooms/RoomKind.h"
#include "roommap/RoomSumChart.h"
#include "roommap/RoomSumColumns.h"
#include "roommap/RoomSumForm.h"
#include "roommap/ShowRoomDetailForm.h"
#include "report/DefaultTemplates.h"
#include "report/SelectPrintTableForm.h"
#include "support/DialogScript.h"
#include "support/PdfPrinter.h"
#include "support/RightsFixture.h"
#include "support/ScriptedPresenter.h"
#include "support/WholeFigures.h"

#include <QApplication>
#include <QRegularExpression>
#include <QRadioButton>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

const QString kGroup = "物业收费管理";
const QString kProgram = "物业数据统计报表";
// The apostrophe would end an SQL string literal early, so this status shows whether the form
// copes with such a value when it filters by status. It also sorts before the Chinese names, which
// puts its line first.
const QString kQuoted = "O'Neil状态";

ModalHandler FindAll()
{
    return Acting<TKXFindForm>([](TKXFindForm& form) { Click(form, "AllDataButton"); });
}
// Closing the find without a condition makes the form list nothing, which several tests use to get
// empty statistics.
ModalHandler CancelFind()
{
    return Acting<TKXFindForm>([](TKXFindForm& form) { Click(form, "CloseButton"); });
}
// Picks the n-th sort choice (0: leaves the dialog without one), after noting what was offered.
ModalHandler Sort(int option, QStringList* offered = nullptr)
{
    // Choices are numbered from 1 and read until the first button that is absent or hidden. With
    // no list passed in, the loop ends before its first round. The caller's list must live until
    // the dialog has been shown, as just its address is kept.
    return Acting<SelectItemBaseForm>([option, offered](SelectItemBaseForm& form) {
        // The handler accepts any dialog built on the shared base form, so the title confirms that
        // this one is the sort.
        EXPECT_EQ(form.windowTitle(), "排序方式选择");
        for (int n = 1; offered; ++n) {
            auto* radio = form.findChild<QRadioButton*>(QString("Option%1").arg(n));
            if (!radio || !radio->isVisible())
                break;
            *offered << radio->text();
        }
        if (option == 0)
            return;
        Click(form.findChild<QRadioButton*>(QString("Option%1").arg(option)));
        Click(form, "Button_ok");
    });
}

// The figures of one status line. A null sum reads as 0.
struct Line {
    int rooms = 0;
    double area = 0;
    double number = 0;
    // Compares the doubles exactly. That holds because the sums compared, such as 150 and 31.5,
    // have exact binary forms.
    bool operator==(const Line&) const = default;
};

class RoomSumFormTest : public ProjectTreeTest {
protected:
    void SetUp() override
    {
        ProjectTreeTest::SetUp();
        InsertRightsUser("U1");
        GrantRights("U1", kGroup, kProgram, {"BROWSE_RIGHT", "PRINT_RIGHT"});
        // The default columns must stand before the user-defined one is added below. That row
        // turns ROOM_NUMBER_FIELD1 into a summed value captioned 月租金.
        ASSERT_TRUE(EnsureDefaultDesign(RoomKind()));
        exec("INSERT INTO SYS_ROOM_FIELD_TABLE (FIELD_NAME, FIELD_DISPLAY_NAME, FIELD_TYPE, FIELD_WIDTH, "
             "FIELD_DISPLAY_WIDTH, FIELD_FIND_TYPE, FIELD_ORDER_TYPE, FIELD_ORDER) "
             "VALUES ('ROOM_NUMBER_FIELD1', '月租金', 'Float', 0, 10, 'T', '是', '14')");
        // The rooms lie in three first-level projects: R1 to R4 under 001, R5 in 002 and R6 in
        // 003. U1's totals leave out R5, whose area of 999 would stand out at once if it were
        // counted.
        insertRoom("R1", "001001", "已出租", 100, 10);
        insertRoom("R2", "001001", "已出租", 50, {});
        insertRoom("R3", "001002", "未出租", 30.5, 2);
        // The area is null, so this status has a room to count but nothing to add up, and must
        // show 0.00.
        insertRoom("R4", "001002", kQuoted, {}, 1);
        insertRoom("R5", "002", "已出租", 999, 5);
        insertRoom("R6", "003", "未出租", 1, {});
    }

    void TearDown() override
    {
        EXPECT_EQ(dialogs.unexpected(), 0);
        ProjectTreeTest::TearDown();
    }

    // Area and number are variants so that {} can store a null. The order value is project plus
    // key, 001001R1 for example, which sorts the rooms by project and then by key.
    void insertRoom(const QString& key, const QString& project, const QString& status, const QVariant& area,
                    const QVariant& number)
    {
        exec("INSERT INTO KX_ROOM_TABLE (ROOM_RECORD_ID, ROOM_TYPE_ID, ROOM_ID, ROOM_ORDER, STATUS, ROOM_BUILD_AREA, "
             "ROOM_NUMBER_FIELD1) VALUES (?, ?, ?, ?, ?, ?, ?)",
             {key, project, key, project + key, status, area, number});
    }

    std::unique_ptr<TRoomSumForm> open(ModalHandler find, ModalHandler sort = Sort(0))
    {
        // The order of the two handlers matters: the form asks for the find first and for the sort
        // after it.
        dialogs.then(std::move(find));
        dialogs.then(std::move(sort));
        auto form = std::make_unique<TRoomSumForm>();
        form->show();
        QApplication::processEvents();
        return form;
    }

    // Keyed by status, so a comparison does not depend on the chosen order; statuses() is there
    // for that. A query that is not open gives an empty map, the same as one without rows.
    static std::map<QString, Line> lines(TRoomSumForm& form)
    {
        std::map<QString, Line> result;
        TKXQuery& q = *form.Query;
        for (int row = 0; q.GetActive() && row < q.recordCount(); ++row) {
            const auto cell = [&](const char* field) { return q.cellValue(row, q.fieldIndex(field)); };
            result[cell("STATUS").toString()] = {cell("ROOM_NUMBER").toInt(), cell("ROOM_BUILD_AREA").toDouble(),
                                                 cell("ROOM_NUMBER_FIELD1").toDouble()};
        }
        return result;
    }

    // Keeps the order of the query's rows, which is how the tests see the sort that was chosen.
    static QStringList statuses(TRoomSumForm& form)
    {
        QStringList result;
        for (int row = 0; form.Query->GetActive() && row < form.Query->recordCount(); ++row)
            result << form.Query->cellValue(row, form.Query->fieldIndex("STATUS")).toString();
        return result;
    }

    static void selectValue(TRoomSumForm& form, const QString& caption)
    {
        const QList<QTreeWidgetItem*> found = form.KXTreeView1->findItems(caption, Qt::MatchExactly);
        // Insists on one match, so that a caption that is missing or listed twice fails here and
        // not later in a chart's title.
        ASSERT_EQ(found.size(), 1) << caption.toStdString();
        form.KXTreeView1->setCurrentItem(found.front());
    }

    ScopedPresenter boxes;
    ScopedModalScript dialogs;
};

TEST_P(RoomSumFormTest, CountsAndSumsTheUsersRoomsPerStatusWithTheTotalInTheFooter)
{
    auto form = open(FindAll());
    // 已出租 is R1 and R2, 100 + 50 with the null number adding nothing to 10. 未出租 is R3 and R6, 30.5
    // + 1.
    const std::map<QString, Line> expected{
        {"已出租", {2, 150, 10}}, {"未出租", {2, 31.5, 2}}, {kQuoted, {1, 0, 1}}};
    EXPECT_EQ(lines(*form), expected) << "the root covers only the user's first-level projects";
    EXPECT_EQ(form->DBGrid1->FooterText(form->DBGrid1->columnOfField("ROOM_NUMBER")).toDouble(), 5);
    EXPECT_EQ(form->DBGrid1->FooterText(form->DBGrid1->columnOfField("STATUS")), "合计");
    // Areas read at their column's places, as the rooms list shows them; the count as a count.
    const int area = form->DBGrid1->columnOfField("ROOM_BUILD_AREA");
    // Looks the row up by its status and reads the text from the view's model, since the query
    // would give the bare number without its decimal places.
    const auto shownArea = [&](const QString& status) {
        const int row = static_cast<int>(statuses(*form).indexOf(status));
        return form->DBGrid1->view()->model()->index(row, area).data().toString();
    };
    EXPECT_EQ(shownArea("未出租"), "31.50");
    EXPECT_EQ(shownArea(kQuoted), "0.00");
    // 150 + 31.5 + 0, shown with the same two places as the lines above it.
    EXPECT_EQ(form->DBGrid1->FooterText(area), "181.50");
    EXPECT_EQ(form->DBGrid1->FooterText(form->DBGrid1->columnOfField("ROOM_NUMBER")), "5");

    GIsSystemUser = true;
    auto all = open(FindAll());
    // R5 now counts as well: 100 + 50 + 999 is 1149, and its number 5 raises 10 to 15.
    EXPECT_EQ(lines(*all)["已出租"], (Line{3, 1149, 15})) << "a system user counts every project";
}

TEST_P(RoomSumFormTest, TheLargestAreasAndCountsAreReadWholeAtTheDefaultWidths)
{
    // U1 sees two of these rooms, so the line shows twice the value: an area of 99999999.9998 and
    // a number of 999999999999.98. The negative values below need room for the sign as well.
    exec("UPDATE KX_ROOM_TABLE SET ROOM_BUILD_AREA = 49999999.9999, ROOM_NUMBER_FIELD1 = 499999999999.99 "
         "WHERE STATUS = '已出租'");
    exec("UPDATE KX_ROOM_TABLE SET ROOM_BUILD_AREA = -9999999.9999, ROOM_NUMBER_FIELD1 = -99999999999.99 "
         "WHERE STATUS = '未出租'");
    auto form = open(FindAll());
    ASSERT_EQ(form->Query->recordCount(), 3);
    // The names of the cut-off figures are joined into one text, so a failure lists them all
    // instead of giving a bare count.
    EXPECT_EQ(FiguresNotShownWhole(*form->DBGrid1).join(" | ").toStdString(), "");
}

TEST_P(RoomSumFormTest, ACancelledFirstFindCountsNothingForAnyProjectUntilAFind)
{
    auto form = open(CancelFind());
    EXPECT_EQ(form->KX3DLabel1->Caption(), "查找条件：不显示资料");
    EXPECT_TRUE(lines(*form).empty());
    form->KXTreeView->expandItem(form->KXTreeView->RootNode());
    // No handler is queued for this change of project, so a find or sort asked for here would be
    // counted as unexpected in TearDown.
    form->KXTreeView->setCurrentItem(form->KXTreeView->RootNode()->child(0));
    EXPECT_TRUE(lines(*form).empty());

    form->KXTreeView->setCurrentItem(form->KXTreeView->RootNode());
    EXPECT_TRUE(lines(*form).empty());
    QStringList offered;
    dialogs.then(FindAll());
    dialogs.then(Sort(0, &offered));
    Click(form->button_find);
    // The choices are the status, the count and then the summed columns, with the user-defined 月租金
    // among them.
    EXPECT_EQ(offered, (QStringList{"按状态排序", "按物业数量排序", "按建筑面积排序", "按套内面积排序",
                                    "按公摊面积排序", "按月租金排序"}))
        << "the sort is asked again after the find";
    EXPECT_FALSE(lines(*form).empty());
    EXPECT_EQ(statuses(*form), (QStringList{kQuoted, "已出租", "未出租"})) << "no choice orders by status";
}

TEST_P(RoomSumFormTest, TheChosenOrderHoldsForOtherProjectsUntilTheNextFind)
{
    // The second choice is 按物业数量排序, the number of rooms. It runs upwards, so the status with one
    // room comes before those with two.
    auto form = open(FindAll(), Sort(2));
    EXPECT_EQ(statuses(*form).front(), kQuoted) << "one room, the fewest";
    // A project change asks nothing.
    form->KXTreeView->expandItem(form->KXTreeView->RootNode());
    form->KXTreeView->setCurrentItem(form->KXTreeView->RootNode()->child(0));
    // The two are the find and the sort asked on opening; the change of project has added none.
    EXPECT_EQ(dialogs.opened(), 2);
}

TEST_P(RoomSumFormTest, FindingWithoutAProjectNodeIsRefused)
{
    auto form = open(FindAll());
    form->KXTreeView->setCurrentItem(nullptr);
    Click(form->button_find);
    EXPECT_EQ(boxes->texts(), QStringList{"必须选择一个物业项目(节点)"});
}

TEST_P(RoomSumFormTest, ChartsReadTheListedLinesUnderTheValuesTitle)
{
    auto form = open(FindAll());
    Click(form->RadioButton1);
    EXPECT_TRUE(form->ChartShown());
    EXPECT_FALSE(form->KXTreeView->isVisible()) << "the project cannot change while a chart shows";
    EXPECT_EQ(form->DBChartSum1->Title(), "物业数量数据分析图");
    // Shares of the five rooms in the listed order: 1 of 5 is 20.0% and 2 of 5 is 40.0%.
    EXPECT_EQ(form->DBChartSum1->Labels(), (QStringList{kQuoted + " 20.0%", "已出租 40.0%", "未出租 40.0%"}));

    const struct {
        QString value;
        QString title;
    } titles[] = {{"建筑面积", "物业建筑面积数据分析图"}, {"月租金", "物业月租金数据分析图"}};
    for (const auto& t : titles) {
        // The chart is already showing, so picking another value has to update its title at once.
        // The title puts the value's caption between 物业 and 数据分析图.
        selectValue(*form, t.value);
        EXPECT_EQ(form->DBChartSum1->Title(), t.title);
    }
    // With no value chosen the title is left without a caption.
    form->KXTreeView1->setCurrentItem(nullptr);
    EXPECT_EQ(form->DBChartSum1->Title(), "物业数据分析图");

    Click(form->RadioButton3);
    EXPECT_FALSE(form->ChartShown());
    EXPECT_TRUE(form->KXTreeView->isVisible());
}

TEST_P(RoomSumFormTest, DetailsOfALineListOnlyThatStatusAndOfAChartTheWholeProject)
{
    auto form = open(FindAll());
    struct Seen {
        QString title;
        QStringList rooms;
    };
    // Clicks the details button with a handler queued that notes the title and the rooms listed.
    // The handler shares ownership of the result with this lambda, which returns a copy once the
    // dialog has closed.
    const auto details = [&] {
        auto seen = std::make_shared<Seen>();
        dialogs.then(Acting<TShowRoomDetailForm>([seen](TShowRoomDetailForm& list) {
            seen->title = list.KX3DLabel1->Caption();
            for (int row = 0; row < list.Query->recordCount(); ++row)
                seen->rooms << list.Query->cellValue(row, list.Query->fieldIndex("ROOM_RECORD_ID")).toString();
        }));
        Click(form->SpeedButton1);
        return *seen;
    };
    form->Query->first();  // the quoted status sorts first
    Seen seen = details();
    // At the root the title carries just the status; below it, the project's name comes first, as
    // the next title shows.
    EXPECT_EQ(seen.title, kQuoted + " 的物业");
    EXPECT_EQ(seen.rooms, QStringList{"R4"});
    // The button must be usable again once the dialog is closed, or a second look at details would
    // be impossible.
    EXPECT_TRUE(form->SpeedButton1->isEnabled());

    form->KXTreeView->expandItem(form->KXTreeView->RootNode());
    QTreeWidgetItem* jia = nullptr;
    // The node is found by its text, so the test does not rely on the order of the first-level
    // projects.
    for (int i = 0; i < form->KXTreeView->RootNode()->childCount(); ++i)
        if (form->KXTreeView->RootNode()->child(i)->text(0) == "甲苑")
            jia = form->KXTreeView->RootNode()->child(i);
    ASSERT_NE(jia, nullptr);
    form->KXTreeView->setCurrentItem(jia);
    // 甲苑 has three lines, the quoted status, 已出租 and 未出租, so the last but one is index 1. The
    // status is asserted next, before the details rely on it.
    form->Query->moveTo(form->Query->recordCount() - 2);
    ASSERT_EQ(form->Query->fieldByName("STATUS").asString(), "已出租");
    seen = details();
    EXPECT_EQ(seen.title, "甲苑  已出租 的物业");
    EXPECT_EQ(seen.rooms, (QStringList{"R1", "R2"}));

    Click(form->RadioButton2);
    seen = details();
    EXPECT_EQ(seen.title, "甲苑 的物业");
    // While a chart shows, the current line no longer matters: the rooms of the three statuses are
    // listed together.
    EXPECT_EQ(seen.rooms, (QStringList{"R1", "R2", "R3", "R4"}));
}

TEST_P(RoomSumFormTest, EmptyStatisticsHaveNoDetails)
{
    auto form = open(CancelFind());
    // No handler is queued for the detail window, so its opening despite the empty lines would be
    // counted in TearDown.
    Click(form->SpeedButton1);
    EXPECT_EQ(boxes->texts(), QStringList{"没有物业统计资料,不能有相关明细资料"});
}

TEST_P(RoomSumFormTest, AChartPrintsOnePage)
{
    ScopedPdfPrinter pdf;
    auto form = open(FindAll());
    form->resize(900, 600);
    Click(form->RadioButton1);
    Click(form->button_print);
    EXPECT_EQ(pdf.pages().size(), 1);
    EXPECT_TRUE(boxes->texts().isEmpty());
}

TEST_P(RoomSumFormTest, WithoutAPrinterAChartPrintsIntoAPdfFile)
{
    auto form = open(FindAll());
    // The printer is taken away after the form has opened, so its absence has to be noticed when
    // printing.
    ScopedNoPrinter noPrinter;
    form->resize(900, 600);
    Click(form->RadioButton2);
    Click(form->button_print);
    ASSERT_EQ(noPrinter.shown().size(), 1) << boxes->texts().join("|").toStdString();
    EXPECT_TRUE(noPrinter.shown()[0].endsWith(".pdf"));
    const QStringList pages = noPrinter.pages();
    ASSERT_EQ(pages.size(), 1);
    // This title has no value's caption, so a chart of the room count, 物业数量数据分析图, would not
    // contain it.
    EXPECT_TRUE(pages[0].contains("物业数据分析图")) << pages[0].toStdString();
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join("|").toStdString();
}

TEST_P(RoomSumFormTest, TheTablePrintsThroughThePrintDialog)
{
    // The print dialog picks its template by name, so the default templates have to be in the
    // database first.
    ASSERT_TRUE(LoadDefaultTemplates());
    ScopedPdfPrinter pdf;
    auto form = open(FindAll());
    dialogs.then(Acting<TSelectPrintTableForm>([](TSelectPrintTableForm& dialog) {
        ASSERT_TRUE(dialog.SelectTemplate("物业数据统计报表"));
        Click(dialog, "Button_Print");
    }));
    Click(form->button_print);
    const QStringList pages = pdf.pages();
    ASSERT_EQ(pages.size(), 1);
    // The count and the areas of each status at their places, and their totals.
    for (const QString& text : {QString("物业数量"), QString("建筑面积"), QString("套内面积"), QString("公摊面积"),
                                QString("已出租"), kQuoted, QString("150.00"), QString("31.50"), QString("合计"),
                                QString("181.50")})
        EXPECT_TRUE(pages[0].contains(text)) << text.toStdString() << "\n" << pages[0].toStdString();
    // Cutting the page's text at white space makes the check independent of how wide the gaps
    // between columns came out.
    QStringList words = pages[0].split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
    // The words right after 合计 must be the count and then the building area, which also fixes the
    // order of the columns.
    EXPECT_EQ(words.mid(words.indexOf("合计"), 3), (QStringList{"合计", "5", "181.50"})) << pages[0].toStdString();
}

TEST_P(RoomSumFormTest, TheToolBarStepsThroughTheLines)
{
    auto form = open(FindAll());
    ASSERT_EQ(statuses(*form).size(), 3);
    // Reads the query's current row, so the buttons are checked by the row they move to and not by
    // what the grid highlights.
    const auto current = [&] { return form->Query->fieldByName("STATUS").asString(); };
    for (QToolButton* step : {form->button_First, form->button_Prior, form->button_next, form->button_Last})
        EXPECT_TRUE(step->isVisible() && step->isEnabled()) << step->objectName().toStdString();
    Click(form->button_Last);
    EXPECT_EQ(current(), statuses(*form).last());
    // With three lines, one step back from the last and one step on from the first both land on
    // index 1.
    Click(form->button_Prior);
    EXPECT_EQ(current(), statuses(*form).at(1));
    Click(form->button_First);
    EXPECT_EQ(current(), statuses(*form).first());
    Click(form->button_next);
    EXPECT_EQ(current(), statuses(*form).at(1));
}

TENEMO_ON_EVERY_ENGINE(RoomSumFormTest);

TEST(RoomSumColumns, WithoutNumberFieldsOnlyTheCountIsCharted)
{
    // Both columns are text, so there is nothing to add up: the room count remains as the sole
    // value, and the sort offers just the status and that count.
    const QList<UserFieldDefinition> rows{DesignRow(1, "ROOM_ID", "房号", "String", "T", 50, 10),
                                          DesignRow(4, "ROOM_TEXT_FIELD1", "物业类型", "String", "DT", 10, 10)};
    const RoomSumColumns columns = BuildRoomSumColumns(rows);
    ASSERT_EQ(columns.values.size(), 1);
    EXPECT_EQ(columns.values.front().caption, "物业数量");
    EXPECT_EQ(columns.columns.sortCaptions, (QStringList{"状态", "物业数量"}));
    EXPECT_TRUE(columns.areaColumns.isEmpty());
}

}  // namespace
