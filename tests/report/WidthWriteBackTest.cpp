/*
 * Checks that a column width dragged in the print preview reaches the stored template, and that it
 * does not where editing is off or the template has changed meanwhile. ApplyColumnWidthsToStream
 * is tried by itself first. The fixture then stores a template, opens the selection dialog on it
 * and drags with the mouse inside the preview, and the tests compare the pages shown with the body
 * read back from the store. A store is a database table or a folder, and two of the tests go
 * through both in turn.
 */
#include "ControlMouse.h"
#include "DesignerScript.h"
#include "ReportEngineFixture.h"
#include "foundation/SqlHelpers.h"
#include "foundation/schema/SchemaCatalogue.h"
#include "report/ColumnWidthWriteBack.h"
#include "report/ReportPageView.h"
#include "report/ReportPreviewForm.h"
#include "report/ReportStreamReader.h"
#include "report/SelectPrintTableForm.h"
#include "support/PdfPrinter.h"
#include "support/DialogScript.h"

#include <QFile>
#include <QPushButton>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// 15 rows make three pages, and only the last shows the grand total.
const TemplateRows& kBill = kBillRows;
constexpr int kPage = kBillPage;
// The one id under which the tests store their template; it has to fit the 16 characters of
// PRINT_ID.
constexpr const char* kId = "BX261227000001";

// Gives the width of the first cell of each line, from top to bottom. A stream that cannot be read
// gives an empty list, which equals none of the expected ones.
std::vector<int> firstWidths(const QByteArray& stream)
{
    TReportTemplate model;
    if (ReadReportTemplate(stream, 0, model) != TReportReadStatus::Read)
        return {};
    std::vector<int> widths;
    for (const auto& line : model.Lines)
        widths.push_back(line->Cell(0)->CellWidth);
    return widths;
}

TEST(ColumnWidthWriteBack, AnEdgeMovesInEveryLineThatSharesItAlsoTheLinesOffThePage)
{
    ScopedPresenter boxes;
    const QByteArray stream = TemplateStream(kBill, kPage);
    TReportTemplate model;
    ASSERT_EQ(ReadReportTemplate(stream, 0, model), TReportReadStatus::Read);
    // A column is named by the position of its edge on the page, not by a number, so the edge is
    // read from the template instead of being written down here.
    const int edge = model.Line(1)->Cell(0)->CellRect.right;

    // The pair is the old edge and the new one. The first cells of all four lines end at the old
    // edge with a width of 100, so 40 more makes 140 in each of them.
    const auto moved = ApplyColumnWidthsToStream(stream, {edge, edge + 40});
    ASSERT_TRUE(moved);
    EXPECT_EQ(firstWidths(*moved), (std::vector<int>{140, 140, 140, 140}));
    TReportTemplate after;
    ASSERT_EQ(ReadReportTemplate(*moved, 0, after), TReportReadStatus::Read);
    EXPECT_EQ(after.Line(1)->Cell(1)->CellWidth, 60) << "the neighbour gives up what the column took";
    EXPECT_EQ(after.Line(1)->Cell(2)->CellWidth, 100);

    // From a width of 100, a move of 95 to the left would leave 5 and is held at 10, which gives
    // the same stream as a move of 90.
    EXPECT_EQ(ApplyColumnWidthsToStream(stream, {edge, edge - 95}).value(), ApplyColumnWidthsToStream(stream, {edge, edge - 90}).value())
        << "a column stays 10 wide at least";
    // A move that finds no cell, or goes nowhere, gives back the same stream without a message. An
    // unreadable stream gives an empty result and a message box instead, so a caller can tell the
    // two apart.
    EXPECT_EQ(ApplyColumnWidthsToStream(stream, {edge + 7, edge + 40}), stream) << "no cell ends there";
    EXPECT_EQ(ApplyColumnWidthsToStream(stream, {edge, edge}), stream);
    EXPECT_TRUE(boxes->boxes.empty());
    EXPECT_FALSE(ApplyColumnWidthsToStream("not a template", {edge, edge + 40}));
    EXPECT_EQ(boxes->last().text, "格式不正确");
}

// Prepares the tables and rows of a three page bill for the engine under test, with helpers that
// store a template, open the dialog on it, drag a column and save from elsewhere. The helpers must
// agree on "RoomForm" and kId, or the dialog would not find the stored template.
class WidthWriteBack : public ReportEngineTest {
protected:
    void SetUp() override
    {
        ReportEngineTest::SetUp();
        // The key admits a template name only once for each PRINT_INDEX.
        exec("CREATE TABLE SYS_PRINT_NAME_TABLE (PRINT_INDEX VARCHAR(60) NOT NULL, PRINT_NAME VARCHAR(80) NOT NULL, "
             "PRINT_TYPE VARCHAR(2), PRINT_ID VARCHAR(16), PRIMARY KEY (PRINT_INDEX, PRINT_NAME))");
        // Every template table the catalogue declares under its rows, which a template's delete clears.
        for (const schema::OwnerPair& body : schema::ChildrenOf("SYS_PRINT_NAME_TABLE"))
            exec(QString("CREATE TABLE %1 (PRINT_ID VARCHAR(16) NOT NULL PRIMARY KEY, PRINT_TABLE %2)")
                     .arg(body.childTable, engine() == Engine::SQLite ? "BLOB" : "BYTEA"));
        // The catalogue reads its whole-page option as it shows.
        exec("CREATE TABLE SYS_ID_TABLE (NAME_ID VARCHAR(40) NOT NULL PRIMARY KEY, AUTO_ID VARCHAR(40))");
        addLines(15);
        openDetail();
    }

    // The two stores a window may keep its templates in.
    std::vector<TPrintTemplateStore> stores() { return {{"SYS_PRINT_ROOM_TABLE", {}}, {{}, folder.path()}}; }

    // A failed ASSERT in a helper ends the helper only; the test that called it goes on.
    void catalogue(const TPrintTemplateStore& store)
    {
        ASSERT_TRUE(AddPrintTemplate(store, {"RoomForm", "清单", "M", kId}, TemplateStream(kBill, kPage)));
    }

    void prepare(TSelectPrintTableForm& dialog, const TPrintTemplateStore& store, bool mayEdit,
                 bool enableEdit = true)
    {
        // The engine's flag, the index, the store, the right and the data are all set before
        // ListTemplates runs and the dialog shows. The datasets go in by address, so they have to
        // outlive the dialog, which is local to the test.
        dialog.ReportRunTime1.EnableEdit = enableEdit;
        dialog.GPRINT_INDEX = "RoomForm";
        dialog.Store = store;
        dialog.CanEditTemplates = mayEdit;
        dialog.GFIELDS_M = report.PrintFields;
        dialog.DataSets = {{"M", &master}, {"D", &detail}};
        dialog.ListTemplates();
        ShowToUser(dialog);
    }

    // Another workstation saves its own version of the template.
    void otherSaves(const TPrintTemplateStore& store, const QByteArray& body)
    {
        // In a folder a template is a file. Opening it with WriteOnly empties it first, and QFile
        // closes it on return.
        if (!store.Folder.isEmpty()) {
            QFile file(TemplateFilePath(store.Folder, kId));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(body);
            return;
        }
        // A second connection makes the write come from another session, as it would from a second
        // workstation. One affected row proves that there was a template to overwrite.
        QSqlQuery update(database().openSecondConnection("other"));
        ASSERT_TRUE(update.prepare("UPDATE SYS_PRINT_ROOM_TABLE SET PRINT_TABLE = ? WHERE PRINT_ID = ?"));
        update.addBindValue(body);
        update.addBindValue(kId);
        ASSERT_TRUE(update.exec());
        ASSERT_EQ(update.numRowsAffected(), 1);
    }

    // Drags the right edge of the first row's first cell by `by` pixels.
    void dragFirstColumn(TReportPreviewForm& preview, TReportRunTime& engine, int by = 40)
    {
        // The cell rectangles serve as mouse positions just as they are, which needs the preview
        // at 100 percent.
        preview.SetZoom(100);
        // Looked up again on each call, because a drag has the pages built anew and a cell kept
        // from before may be gone.
        const TReportCell* cell = engine.Page.Line(1)->Cell(0);
        const int y = (cell->CellRect.top + cell->CellRect.bottom) / 2;
        // The press lands one pixel inside the right edge and half way down the cell, clear of its
        // bottom edge. The release is counted from the edge itself, so a width of 100 with 40
        // added ends at exactly 140.
        DragFromTo(*preview.ReportControl1, {cell->CellRect.right - 1, y}, {cell->CellRect.right + by, y});
    }

    ScopedPdfPrinter pdf;
    ScopedModalScript script;
    // QTemporaryDir removes the folder with its contents when the test ends, so each test starts
    // with an empty one.
    QTemporaryDir folder;
};

TEST_P(WidthWriteBack, AColumnDraggedInThePreviewLandsInTheStoredTemplate)
{
    for (const TPrintTemplateStore& store : stores()) {
        const char* kind = store.Folder.isEmpty() ? "table" : "folder";
        catalogue(store);
        TSelectPrintTableForm dialog;
        prepare(dialog, store, true);
        std::vector<int> shown, lastShown;
        // The handler is queued before the click that opens the preview, and the value it returns
        // closes the preview with that result.
        script.then([&](QDialog& opened) {
            auto& preview = dynamic_cast<TReportPreviewForm&>(opened);
            ShowToUser(preview);
            EXPECT_EQ(preview.PageCount(), 3);
            dragFirstColumn(preview, dialog.ReportRunTime1);
            EXPECT_EQ(preview.CurrentPage(), 1) << "the pages are built again on the page shown";
            // Both lists are taken between the two drags, so they show 140 although the store ends
            // at 120.
            shown = firstWidths(dialog.ReportRunTime1.PageStreams.front());
            Click(preview.But2);
            lastShown = firstWidths(dialog.ReportRunTime1.PageStreams.back());
            // A second drag goes over the body the first one wrote.
            dragFirstColumn(preview, dialog.ReportRunTime1, -20);
            return int(QDialog::Rejected);
        });
        Click(dialog.Button_Pre);
        EXPECT_EQ(script.unexpected(), 0) << kind;
        EXPECT_TRUE(boxes->boxes.empty()) << kind;
        EXPECT_EQ(shown.front(), 140) << kind << ": the header";
        EXPECT_EQ(shown.at(1), 140) << kind << ": the rows";
        EXPECT_EQ(lastShown.back(), 140) << kind << ": the grand total of the last page too";
        const auto stored = ReadTemplateBody(store, kId);
        ASSERT_TRUE(stored) << kind;
        // 100 + 40 - 20 = 120 in all four lines, although the page that was dragged on does not
        // show the grand total.
        EXPECT_EQ(firstWidths(*stored), (std::vector<int>{120, 120, 120, 120})) << kind;
        TReportTemplate model;
        ASSERT_EQ(ReadReportTemplate(*stored, 0, model), TReportReadStatus::Read);
        // The pages show filled in data at this place. Finding the field name in brackets proves
        // that the template itself was changed and not replaced by a page built from it.
        EXPECT_EQ(model.Line(1)->Cell(1)->Text(), "[名称]") << kind << ": the texts stay as the author wrote them";
        // The next store gets an entry with the same index, name and id, so this one has to go
        // first.
        ASSERT_TRUE(DeletePrintTemplate(store, {"RoomForm", "清单", "M", kId}));
    }
}

TEST_P(WidthWriteBack, TheTemplateEditedFromThePreviewIsStoredAndShownWhereTheUserMayEdit)
{
    const TPrintTemplateStore store = stores().front();
    catalogue(store);
    QString heading;
    for (const bool mayEdit : {false, true}) {
        TSelectPrintTableForm dialog;
        // Column editing is off and EditEpt is on in both rounds, so whether the button shows
        // depends on mayEdit alone.
        prepare(dialog, store, mayEdit, false);
        dialog.ReportRunTime1.EditEpt = true;
        // Starts as the wrong answer, so the check after the click fails if the preview never
        // opened.
        bool offered = !mayEdit;
        script.then([&](QDialog& opened) {
            auto& preview = dynamic_cast<TReportPreviewForm&>(opened);
            ShowToUser(preview);
            offered = !preview.EditEptk->isHidden();
            if (offered) {
                // Queued from inside the first handler, because the editor opens from the preview
                // while that handler is still running. The heading is read after the click, when
                // the edited template has been stored and the pages are built again.
                script.then(RetypeFirstCellAndSave("收费清单"));
                Click(preview.EditEptk);
                heading = dialog.ReportRunTime1.Page.Line(0)->Cell(0)->Text();
            }
            return int(QDialog::Rejected);
        });
        Click(dialog.Button_Pre);
        EXPECT_EQ(offered, mayEdit);
    }
    EXPECT_EQ(script.unexpected(), 0);
    EXPECT_TRUE(boxes->boxes.empty());
    EXPECT_EQ(heading, "收费清单") << "the pages built again from the stored template";
    const auto stored = ReadTemplateBody(store, kId);
    ASSERT_TRUE(stored);
    TReportTemplate model;
    ASSERT_EQ(ReadReportTemplate(*stored, 0, model), TReportReadStatus::Read);
    EXPECT_EQ(model.Line(0)->Cell(0)->Text(), "收费清单");
}

TEST_P(WidthWriteBack, AStaleWriteIsRefusedAndTheOthersTemplateStays)
{
    // Only the heading differs from the stored template. The first column is still 100 wide, and
    // the two bodies can be told apart when the store is read back.
    const QByteArray others = TemplateStream(kBill, kPage, [](TReportTemplate& model) {
        model.Line(0)->Cell(0)->SetCellText("别的工作站");
    });
    for (const TPrintTemplateStore& store : stores()) {
        const char* kind = store.Folder.isEmpty() ? "table" : "folder";
        catalogue(store);
        TSelectPrintTableForm dialog;
        prepare(dialog, store, true);
        std::vector<int> shown;
        script.then([&](QDialog& opened) {
            auto& preview = dynamic_cast<TReportPreviewForm&>(opened);
            ShowToUser(preview);
            // The other save has to fall between opening the preview and the drag, so that the
            // preview still works from the body it read before.
            otherSaves(store, others);
            dragFirstColumn(preview, dialog.ReportRunTime1);
            shown.clear();
            // Read from the page on display while the preview is still open. The width must be 100
            // again and not the 140 of the refused drag.
            for (const auto& line : dialog.ReportRunTime1.Page.Lines)
                shown.push_back(line->Cell(0)->CellWidth);
            return int(QDialog::Rejected);
        });
        Click(dialog.Button_Pre);
        EXPECT_EQ(script.unexpected(), 0) << kind;
        ASSERT_FALSE(boxes->boxes.empty()) << kind;
        EXPECT_EQ(boxes->last().text, kTemplateChangedElsewhere) << kind;
        // The whole body is compared, so a width written into the other's template would show as
        // well.
        EXPECT_EQ(ReadTemplateBody(store, kId), others) << kind << ": the other's template stays";
        EXPECT_EQ(shown.at(1), 100) << kind << ": the page shows the drag undone";
        // Emptied for the next store, where a box left over from this round would pass for a new
        // refusal.
        boxes->boxes.clear();
        ASSERT_TRUE(DeletePrintTemplate(store, {"RoomForm", "清单", "M", kId}));
    }
}

TEST_P(WidthWriteBack, WithoutTheEditRightOrWithEditingOffThePreviewChangesNothing)
{
    const TPrintTemplateStore store{"SYS_PRINT_ROOM_TABLE", {}};
    catalogue(store);
    struct Case { bool mayEdit, enableEdit; const char* what; };
    // Dragging a column needs both the user's right and the engine's EnableEdit. Each case takes
    // away one of them and leaves the other on.
    for (const Case& c : {Case{false, true, "no edit right"}, Case{true, false, "the dialog's own engine"}}) {
        TSelectPrintTableForm dialog;
        prepare(dialog, store, c.mayEdit, c.enableEdit);
        int width = 0;
        script.then([&](QDialog& opened) {
            auto& preview = dynamic_cast<TReportPreviewForm&>(opened);
            ShowToUser(preview);
            EXPECT_FALSE(preview.ReportControl1->ColumnDrags) << c.what;
            // The drag is carried out even though ColumnDrags is off, to show that the mouse
            // itself changes neither the page nor the store.
            dragFirstColumn(preview, dialog.ReportRunTime1);
            width = dialog.ReportRunTime1.Page.Line(1)->Cell(0)->CellWidth;
            return int(QDialog::Rejected);
        });
        Click(dialog.Button_Pre);
        EXPECT_EQ(width, 100) << c.what;
        EXPECT_EQ(ReadTemplateBody(store, kId), TemplateStream(kBill, kPage)) << c.what;
        EXPECT_TRUE(boxes->boxes.empty()) << c.what;
    }
}

// A TEST_P body does not run until it is instantiated. This runs those above for the engines; the
// plain TEST at the top needs no database and stays outside.
TENEMO_ON_EVERY_ENGINE(WidthWriteBack);

}  // namespace
