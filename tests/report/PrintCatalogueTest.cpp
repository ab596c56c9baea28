/*
 * Checks the catalogue of print templates: a row in SYS_PRINT_NAME_TABLE gives a template's window
 * index, title, type and id, while its body lies under that id in a table's row or a folder's
 * file. A TPrintTemplateStore names the table, the folder or both. Plain tests cover name checks
 * and generated bodies; the parameterised ones call the catalogue or its dialog and then look at
 * the tables and files themselves. Refusals are read from the presenter's last box, so that has to
 * happen before a further call can add another. Generated bodies need their columns registered
 * first.
 */
#include "FirstRunColumns.h"
#include "foundation/Errors.h"
#include "foundation/SessionUser.h"
#include "foundation/SqlHelpers.h"
#include "report/DefaultTemplates.h"
#include "report/ReportCatalogue.h"
#include "report/ReportRunTime.h"
#include "report/SelectPrintTableForm.h"
#include "support/SchemaDatabase.h"
#include "support/ScriptedPresenter.h"
#include "support/DialogScript.h"
#include "support/UnreachableInput.h"
#include "support/SqlPeer.h"
#include "support/UserGoneElsewhere.h"
#include "support/UserFixture.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class PrintCatalogue : public SchemaDatabaseTest {
protected:
    // Registers the columns once for the suite, before its first test, because
    // LoadDefaultTemplates lays out its lists and cards from them.
    static void SetUpTestSuite() { RegisterFirstRunTemplateColumns(); }
    int count(const QString& sql, const SqlParams& params = {})
    {
        return SelectFirstValue(kMainDatabaseName, sql, params).toInt();
    }
    ScopedPresenter boxes;
};

TEST(PrintCatalogueNames, TablesIdsAndPathsAreChecked)
{
    EXPECT_TRUE(IsTemplateTableName("SYS_PRINT_ROOM_TABLE"));
    // Fitting the pattern is not enough: SYS_PRINT_NAME_TABLE is the catalogue itself and holds no
    // bodies, and a name in lower case is refused too. A table name cannot be bound as an SQL
    // parameter, so it has to be checked as text.
    for (const char* bad : {"SYS_PRINT_NAME_TABLE", "SYS_PRINT_ROOM_TABLE; DROP TABLE X", "KX_ROOM_TABLE", "", "sys_print_room_table"})
        EXPECT_FALSE(IsTemplateTableName(bad)) << bad;
    EXPECT_TRUE(IsTemplateId("BX261226205800"));
    // An id also becomes a file name, so separators and dots that would leave the folder are
    // refused, as is one of 17 characters.
    for (const char* bad : {"../x", "a/b", "a\\\\b", "", "..", "12345678901234567"})
        EXPECT_FALSE(IsTemplateId(bad)) << bad;
    QTemporaryDir folder;
    EXPECT_EQ(TemplateFilePath(folder.path(), "200700000011"), folder.filePath("200700000011"));
    // An empty path is the refusal, for a bad id as for a missing folder name, so callers have to
    // test for it before opening a file.
    EXPECT_TRUE(TemplateFilePath(folder.path(), "../200700000011").isEmpty());
    EXPECT_TRUE(TemplateFilePath("", "200700000011").isEmpty());
}

TEST_P(PrintCatalogue, DefaultTemplatesAreLoadedAndEveryBodyReads)
{
    ASSERT_TRUE(LoadDefaultTemplates());
    const auto& entries = DefaultTemplates();
    EXPECT_EQ(count("SELECT COUNT(*) FROM SYS_PRINT_NAME_TABLE"), static_cast<int>(entries.size()));
    for (const TDefaultTemplate& entry : entries) {
        const auto body = ReadTemplateBody({entry.Table, {}}, entry.Id);
        ASSERT_TRUE(body) << entry.Id.toStdString();
        TReportRunTime report;
        EXPECT_TRUE(report.LoadReportStream(*body)) << entry.Id.toStdString();
        ASSERT_GT(report.Template.LineCount(), 2) << entry.Id.toStdString();
        EXPECT_EQ(report.Template.Line(1)->Cell(0)->Text(), entry.Name);
        if (entry.Body)
            continue;  // a receipt, of a shape of its own
        const qsizetype columns = DefaultTemplateColumns(entry).size();
        // A list: the titles, its heading, the heads, the details, its totals and the page number.
        const int heading = entry.Heading.isEmpty() ? 0 : 1;
        // A heading and a totals line are each there only if the entry gives one, and a heading
        // moves the lines below it down by one.
        const int totals = entry.Totals.isEmpty() ? 0 : 1;
        // A card has two lines on top and two captions to a line: 7 columns give 2 + (7 + 1) / 2 =
        // 6 lines. A list with a heading and no totals has 5 + 1 + 0 = 6.
        ASSERT_EQ(report.Template.LineCount(), entry.Card ? 2 + (columns + 1) / 2 : 5 + heading + totals)
            << entry.Id.toStdString();
        if (!entry.Card) {
            EXPECT_EQ(report.Template.Line(2 + heading)->CellCount(), 1 + columns) << entry.Id.toStdString();
        }
    }
    EXPECT_TRUE(boxes->boxes.empty());
    // The second load is refused on a duplicate key and must leave neither a partial set nor fewer
    // rows, which the unchanged count shows.
    EXPECT_FALSE(LoadDefaultTemplates()) << "a second load meets the catalogue's key";
    EXPECT_EQ(count("SELECT COUNT(*) FROM SYS_PRINT_NAME_TABLE"), static_cast<int>(entries.size()))
        << "all or none";
    EXPECT_EQ(boxes->last().text, "报表建立过程发生错误");
}

TEST(DefaultTemplateBodies, RegisteredColumnsAreListedAndAWideListLiesAcrossThePage)
{
    struct Case {
        QString index;
        int columns;
        int orientation;
    };
    // These are the two sides of the limit: eight columns stay on an upright page, nine turn it
    // across, shown both by orientation 2 and by a width above the height.
    for (const Case& c : {Case{"TestNarrowList", 8, 0}, Case{"TestWideList", 9, 2}}) {
        SCOPED_TRACE(c.index.toStdString());
        QStringList captions;
        for (int i = 1; i <= c.columns; ++i)
            captions << QString("列%1").arg(i);
        RegisterDefaultTemplateColumns(c.index, captions);
        const TDefaultTemplate entry{"SYS_PRINT_ROOM_TABLE", "T1", c.index, "清单", "M", {}};
        TReportRunTime report;
        ASSERT_TRUE(report.LoadReportStream(DefaultTemplateBody(entry)));
        const TReportTemplate& model = report.Template;
        EXPECT_EQ(model.PaperOrientation, c.orientation);
        EXPECT_EQ(model.PageWidth > model.PageHeight, c.orientation == 2);
        const TReportLine* heads = model.Line(2);
        const TReportLine* details = model.Line(3);
        ASSERT_EQ(heads->CellCount(), c.columns + 1);
        // Cell 0 precedes the registered columns, so caption number n stands in cell n and the
        // last one in cell c.columns.
        EXPECT_EQ(heads->Cell(c.columns)->Text(), captions.last());
        EXPECT_EQ(details->Cell(1)->Text(), "[列1]");
        // The columns stay inside the margins.
        const TReportCell* last = heads->Cell(c.columns);
        EXPECT_LE(last->CellLeft + last->CellWidth, model.PageWidth - model.RightMargin);
    }
}

// The heads and values take the largest type at which each head keeps one line (and a date or a
// month too, where the page holds that), and the columns fill the width between the margins.
TEST(DefaultTemplateBodies, ACardSetsEachCaptionBesideItsValueTwoToALine)
{
    RegisterDefaultTemplateColumns("TestCard", QStringList{"编号", "日期", "摘要"});
    TReportRunTime report;
    ASSERT_TRUE(report.LoadReportStream(DefaultTemplateBody({"SYS_PRINT_MONEY_TABLE", "T1", "TestCard", "单据", "M", {}, true})));
    const TReportTemplate& model = report.Template;
    // Three captions: two lines on top, then (3 + 1) / 2 = 2 lines of pairs.
    ASSERT_EQ(model.LineCount(), 4);
    EXPECT_EQ(model.Line(1)->Cell(0)->Text(), "单据");
    // Braces mark a card's fields where a list's details use square brackets. The odd caption is
    // left with a line of its own.
    const QList<QStringList> lines{{"编号", "{编号}", "日期", "{日期}"}, {"摘要", "{摘要}"}};
    for (int i = 0; i < lines.size(); ++i) {
        const TReportLine* line = model.Line(2 + i);
        QStringList texts;
        for (int j = 0; j < line->CellCount(); ++j)
            texts << line->Cell(j)->Text();
        EXPECT_EQ(texts, lines[i]);
        const TReportCell* last = line->Cell(line->CellCount() - 1);
        // The line with a single pair is stretched as well, so both lines end exactly at the right
        // margin.
        EXPECT_EQ(last->CellLeft + last->CellWidth, model.PageWidth - model.RightMargin) << i;
    }
}

TEST(DefaultTemplateBodies, ColumnsTakeTheLargestTypeAtWhichTheirHeadsKeepALine)
{
    struct Case {
        const char* name;
        QList<TDefaultColumn> columns;
        int points;
        bool valuesFit;
    };
    // Makes n columns of one caption and equal weight, so that only their number and the caption's
    // length decide the type size.
    const auto alike = [](int n, const QString& caption) {
        QList<TDefaultColumn> columns;
        for (int i = 0; i < n; ++i)
            columns.append({caption, 1});
        return columns;
    };
    // The number after the columns is the type size expected; valuesFit says whether a cell also
    // has room for six characters. The last case is too much for the page even at 8 points, the
    // smallest size expected here.
    const Case cases[] = {
        {"three short heads", {{"甲", 1}, {"乙", 2}, {"丙", 1}}, 12, true},
        {"ten on a page across", alike(10, "收费金额"), 9, true},
        {"sixteen four-character heads", alike(16, "前月结转"), 8, false},
        {"more than a page holds", alike(60, "很长的列标题名"), 8, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same index is registered again in each pass, so the newer columns have to replace
        // the older ones; the cell count below would show a mixture.
        RegisterDefaultTemplateColumns("TestLayout", c.columns);
        TReportRunTime report;
        ASSERT_TRUE(report.LoadReportStream(DefaultTemplateBody({"SYS_PRINT_ROOM_TABLE", "T1", "TestLayout", "清单", "M", {}})));
        const TReportTemplate& model = report.Template;
        const TReportLine* heads = model.Line(2);
        const TReportLine* details = model.Line(3);
        ASSERT_EQ(heads->CellCount(), c.columns.size() + 1);
        const TReportCell* last = heads->Cell(heads->CellCount() - 1);
        EXPECT_EQ(last->CellLeft + last->CellWidth, model.PageWidth - model.RightMargin);
        // Points to pixels at 96 per inch: 12 points give 16, 9 give 12 and 8 give 10.67.
        const double characterPixels = c.points * 96.0 / 72.0;
        for (int i = 1; i < heads->CellCount(); ++i) {
            const TReportCell* head = heads->Cell(i);
            // A negative height means the character height without leading, as in a Windows
            // LOGFONT. It is rounded to whole pixels: 8 points give 10.67 + 0.5, cut to 11, so
            // -11.
            EXPECT_EQ(head->LogFont.Height(), -static_cast<int>(characterPixels + 0.5)) << i;
            EXPECT_EQ(details->Cell(i)->LogFont.Height(), head->LogFont.Height()) << i;
            EXPECT_EQ(details->Cell(i)->CellWidth, head->CellWidth) << i;
            const double text = head->CellWidth - 2 * head->TextMargin - 2;
            const int characters = static_cast<int>(head->Text().size());
            // Sixty columns cannot keep their heads on one line at the size used, so that promise
            // is not tested for them.
            if (c.columns.size() < 60) {
                EXPECT_GE(text, characters * characterPixels) << i;
            }
            if (c.valuesFit) {
                EXPECT_GE(text, 6 * characterPixels) << "a month, \"2024年04月\"";
            } else {
                EXPECT_LT(text, 6 * characterPixels);
            }
        }
        if (c.columns.size() == 3) {
            EXPECT_GT(heads->Cell(2)->CellWidth, heads->Cell(1)->CellWidth) << "the heavier column";
        }
    }
}

TEST_P(PrintCatalogue, DialogListsTheIndexTemplatesAndDeletesOneWithItsBody)
{
    ASSERT_TRUE(LoadDefaultTemplates());
    TSelectPrintTableForm dialog;
    dialog.GPRINT_INDEX = "ClientTruckForm";
    dialog.Store = {"SYS_PRINT_CLIENT_TRUCK_TABLE", {}};
    dialog.CanEditTemplates = true;
    dialog.show();
    EXPECT_EQ(dialog.TemplateTitles(), (QStringList{"客户投诉单", "客户投诉单资料"}));
    EXPECT_TRUE(dialog.Button_Delete->isEnabled());
    EXPECT_FALSE(dialog.Button_Excel->isVisible());
    // The answer to the delete question has to be waiting before the click, which asks and deletes
    // in one go.
    boxes->answers.push_back(true);
    ASSERT_TRUE(dialog.SelectTemplate("客户投诉单"));
    Click(dialog.Button_Delete);
    EXPECT_EQ(dialog.TemplateTitles(), (QStringList{"客户投诉单资料"}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM SYS_PRINT_CLIENT_TRUCK_TABLE WHERE PRINT_ID = ?", {"200100000010"}), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM SYS_PRINT_CLIENT_TRUCK_TABLE WHERE PRINT_ID = ?", {"200100000011"}), 1);
}

TEST_P(PrintCatalogue, DialogRefusals)
{
    TSelectPrintTableForm dialog;
    dialog.show();
    EXPECT_EQ(boxes->last().text, "没有GPRINT_INDEX");
    dialog.GPRINT_INDEX = "RoomForm";
    dialog.Store = {"SYS_PRINT_ROOM_TABLE", {}};
    dialog.ListTemplates();
    Click(dialog.Button_Print);
    EXPECT_EQ(boxes->last().text, "没有报表模版记录,不能打印报表");
    Click(dialog.Button_Pre);
    EXPECT_EQ(boxes->last().text, "没有报表模版记录,不能预览报表");
    // Counted here, so that the click below can be shown to add no box, neither a question nor a
    // message.
    const size_t before = boxes->boxes.size();
    EXPECT_FALSE(dialog.Button_Delete->isEnabled());
    {
        const AllowUnreachableInput allow("a delete without the edit right must do nothing");
        QTest::mouseClick(dialog.Button_Delete, Qt::LeftButton);
    }
    EXPECT_EQ(boxes->boxes.size(), before) << "without the edit right nothing is deleted or asked";
}

TEST_P(PrintCatalogue, MissingBodiesAreReported)
{
    ASSERT_TRUE(AddPrintTemplate({"SYS_PRINT_ROOM_TABLE", {}}, {"RoomForm", "甲", "M", "BX1"}, "x"));
    exec("DELETE FROM SYS_PRINT_ROOM_TABLE");
    EXPECT_FALSE(ReadTemplateBody({"SYS_PRINT_ROOM_TABLE", {}}, "BX1"));
    EXPECT_EQ(boxes->last().text, "数据库里没有找到报表模版文件");
    QTemporaryDir folder;
    EXPECT_FALSE(ReadTemplateBody({{}, folder.path()}, "BX1"));
    EXPECT_TRUE(boxes->last().text.startsWith("报表模版文件:"));
    EXPECT_TRUE(boxes->last().text.endsWith("没有找到报表模版文件"));
    ASSERT_TRUE(AddPrintTemplate({{}, folder.path()}, {"RoomForm", "乙", "M", "BX2"}, "body"));
    EXPECT_EQ(ReadTemplateBody({{}, folder.path()}, "BX2"), QByteArray("body"));
    ASSERT_TRUE(DeletePrintTemplate({{}, folder.path()}, {"RoomForm", "乙", "M", "BX2"}));
    EXPECT_FALSE(QFile::exists(folder.filePath("BX2")));
    // Deleted meanwhile by another workstation: refused with the message, never taken as deleted here.
    ASSERT_TRUE(AddPrintTemplate({"SYS_PRINT_ROOM_TABLE", {}}, {"RoomForm", "丁", "M", "BX4"}, "y"));
    exec("DELETE FROM SYS_PRINT_NAME_TABLE WHERE PRINT_NAME = ?", {"丁"});
    EXPECT_FALSE(DeletePrintTemplate({"SYS_PRINT_ROOM_TABLE", {}}, {"RoomForm", "丁", "M", "BX4"}));
    EXPECT_EQ(boxes->last().text, "该记录已被其它用户删除或在其它窗口被删除");
    EXPECT_FALSE(AddPrintTemplate({{}, folder.path()}, {"RoomForm", "丙", "M", "../BX3"}, "body"));
    // A refused id must not leave a catalogue row that no body belongs to.
    EXPECT_EQ(count("SELECT COUNT(*) FROM SYS_PRINT_NAME_TABLE WHERE PRINT_NAME = ?", {"丙"}), 0);
}

// A template's delete takes every body the catalogue declares under its row, also one in a table
// the deleting window does not name (it reads its templates from the folder).
TEST_P(PrintCatalogue, ADeleteTakesTheBodiesDeclaredUnderTheRowWhereverTheyLie)
{
    ASSERT_TRUE(AddPrintTemplate({"SYS_PRINT_ROOM_TABLE", {}}, {"RoomForm", "甲", "M", "BX1"}, "body"));
    QTemporaryDir folder;
    ASSERT_TRUE(DeletePrintTemplate({{}, folder.path()}, {"RoomForm", "甲", "M", "BX1"}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM SYS_PRINT_NAME_TABLE"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM SYS_PRINT_ROOM_TABLE WHERE PRINT_ID = ?", {"BX1"}), 0) << "a body left orphaned";
}

TEST_P(PrintCatalogue, BodiesAreWrittenOnlyOverWhatWasRead)
{
    QTemporaryDir folder;
    // One store of each kind, so the same steps and the same refusals hold for a table row and for
    // a file.
    const TPrintTemplateStore stores[] = {{"SYS_PRINT_ROOM_TABLE", {}}, {{}, folder.path()}};
    exec("INSERT INTO SYS_PRINT_NAME_TABLE (PRINT_INDEX, PRINT_NAME, PRINT_TYPE, PRINT_ID) VALUES ('RoomForm', '甲', 'M', "
         "'BX7')");
    for (const TPrintTemplateStore& store : stores) {
        const char* kind = store.Folder.isEmpty() ? "table" : "folder";
        // The last argument is the body the caller read before; nullopt says that there was none,
        // so this write may only create.
        ASSERT_TRUE(SaveTemplateBody(store, "BX7", "first", std::nullopt)) << kind << ": a new body";
        EXPECT_EQ(ReadTemplateBody(store, "BX7"), QByteArray("first"));
        // Refused because no body was expected: one has appeared since, and writing would lose it.
        EXPECT_FALSE(SaveTemplateBody(store, "BX7", "mine", std::nullopt)) << kind << ": made meanwhile elsewhere";
        EXPECT_FALSE(SaveTemplateBody(store, "BX7", "mine", QByteArray("other"))) << kind << ": changed meanwhile";
        EXPECT_EQ(boxes->last().text, kTemplateChangedElsewhere);
        EXPECT_EQ(ReadTemplateBody(store, "BX7"), QByteArray("first")) << kind;
        EXPECT_TRUE(SaveTemplateBody(store, "BX7", "second", QByteArray("first"))) << kind;
        EXPECT_EQ(ReadTemplateBody(store, "BX7"), QByteArray("second")) << kind;
        EXPECT_FALSE(SaveTemplateBody(store, "../BX7", "x", std::nullopt)) << kind;
        EXPECT_EQ(boxes->last().text, kTemplateSaveError);
    }
    // A body removed meanwhile is written again.
    exec("DELETE FROM SYS_PRINT_ROOM_TABLE WHERE PRINT_ID = 'BX7'");
    // The expected body no longer exists, so there is nothing a write could destroy; it is put
    // back as a new row.
    EXPECT_TRUE(SaveTemplateBody(stores[0], "BX7", "third", QByteArray("second")));
    EXPECT_EQ(ReadTemplateBody(stores[0], "BX7"), QByteArray("third"));
}

// A window that reads templates from a folder and names a table: a body is read from the table's
// row, else from the folder's file; a new template goes to the table, whatever folder the window
// names; a body read from a file is written back there; a delete removes it from both.
TEST_P(PrintCatalogue, AFolderWindowReadsTheTablesTemplatesAndSavesNewOnesThere)
{
    QTemporaryDir folder;
    // The folder does not exist yet; the template added to the table must not need it. It is made
    // further down, before a file is put there.
    const TPrintTemplateStore both{"SYS_PRINT_MONEY_TABLE", folder.filePath("data")};
    ASSERT_TRUE(LoadDefaultTemplates());
    const auto detail = ReadTemplateBody(both, "200700000018");  // the first run's 物业收费明细资料
    ASSERT_TRUE(detail);
    EXPECT_EQ(*detail, ReadTemplateBody({"SYS_PRINT_MONEY_TABLE", {}}, "200700000018"));
    // An empty file name says that the body came from the table; a path says it came from the
    // folder.
    EXPECT_TRUE(TemplateBodyFile(both, "200700000018").isEmpty());

    ASSERT_TRUE(AddPrintTemplate(both, {"SelectClientPayMoneyOught", "新模板", "MD", "BX9"}, "new"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM SYS_PRINT_MONEY_TABLE WHERE PRINT_ID = 'BX9'"), 1);
    EXPECT_FALSE(QFile::exists(TemplateFilePath(both.Folder, "BX9")));
    EXPECT_EQ(ReadTemplateBody(both, "BX9"), QByteArray("new"));

    // A file put in the folder by hand, catalogued but without a row of its own.
    ASSERT_TRUE(QDir().mkpath(both.Folder));
    QFile file(TemplateFilePath(both.Folder, "BX8"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("file");
    file.close();
    exec("INSERT INTO SYS_PRINT_NAME_TABLE (PRINT_INDEX, PRINT_NAME, PRINT_TYPE, PRINT_ID) "
         "VALUES ('SelectClientPayMoneyOught', '文件模板', 'MD', 'BX8')");
    EXPECT_EQ(ReadTemplateBody(both, "BX8"), QByteArray("file"));
    EXPECT_EQ(TemplateBodyFile(both, "BX8"), TemplateFilePath(both.Folder, "BX8"));
    ASSERT_TRUE(SaveTemplateBody(both, "BX8", "changed", QByteArray("file")));
    // The save must not move the body into the table, since a row there would from then on hide
    // the file.
    EXPECT_EQ(count("SELECT COUNT(*) FROM SYS_PRINT_MONEY_TABLE WHERE PRINT_ID = 'BX8'"), 0);
    EXPECT_EQ(ReadTemplateBody(both, "BX8"), QByteArray("changed"));
    ASSERT_TRUE(DeletePrintTemplate(both, {"SelectClientPayMoneyOught", "文件模板", "MD", "BX8"}));
    EXPECT_FALSE(QFile::exists(TemplateFilePath(both.Folder, "BX8")));
    ASSERT_TRUE(DeletePrintTemplate(both, {"SelectClientPayMoneyOught", "新模板", "MD", "BX9"}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM SYS_PRINT_MONEY_TABLE WHERE PRINT_ID = 'BX9'"), 0);
    EXPECT_FALSE(QDir(folder.path()).exists("C:"));
}

// The clerk opened the template dialog or the designer before another workstation deleted or
// stopped him: no template is added, saved, renamed, retitled or deleted for him.
TEST_P(PrintCatalogue, AClerkDeletedOrStoppedMeanwhileWritesNoTemplate)
{
    const TPrintTemplateStore store{"SYS_PRINT_ROOM_TABLE", {}};
    const TPrintTemplateEntry stored{"RoomForm", "甲", "M", "BX1"};
    // Five ways to write, each returning whether it succeeded. They capture by reference, so store
    // and stored have to outlive the loops below.
    const struct {
        const char* what;
        std::function<bool()> write;
    } writes[] = {
        {"add", [&] { return AddPrintTemplate(store, {"RoomForm", "乙", "M", "BX2"}, "two"); }},
        {"save", [&] { return SaveTemplateBody(store, "BX1", "mine", QByteArray("one")); }},
        {"rename", [&] { return RenamePrintTemplate(stored, "丙"); }},
        {"retitle", [&] { return RetitlePrintTemplate(store, stored, "丙", "mine", QByteArray("one")); }},
        {"delete", [&] { return DeletePrintTemplate(store, stored); }},
    };
    LogOnAs("U1", "张三");
    GUserFromTable = true;
    for (const UserGoneCase& user : UserGoneElsewhereCases("U1", "张三"))
        for (const auto& write : writes) {
            SCOPED_TRACE(std::string(user.what) + ", " + write.what);
            // A pass may not lean on the one before: the template, its body and the user are
            // written anew.
            exec("DELETE FROM SYS_PRINT_ROOM_TABLE");
            exec("DELETE FROM SYS_PRINT_NAME_TABLE");
            exec("INSERT INTO SYS_PRINT_NAME_TABLE (PRINT_INDEX, PRINT_NAME, PRINT_TYPE, PRINT_ID) "
                 "VALUES ('RoomForm', '甲', 'M', 'BX1')");
            exec("INSERT INTO SYS_PRINT_ROOM_TABLE (PRINT_ID, PRINT_TABLE) VALUES ('BX1', ?)", {QByteArray("one")});
            exec("DELETE FROM SYS_USER_TABLE");
            InsertTestUser({"U1", "张三", "pw"});
            // The change is made by a peer on the same database and finished before the write
            // starts, so the write has to look the user up again in the table.
            SqlPeer other(database(), user.elsewhere);
            ASSERT_TRUE(other.finish()) << other.output().toStdString();
            boxes->boxes.clear();
            // Said by the write, or thrown for its caller to say once the transaction is gone.
            QStringList said;
            try {
                EXPECT_FALSE(write.write());
                said = boxes->texts();
            } catch (const ERefused& refused) {
                // The refusal text joins what the boxes said, so a refusal both shown and thrown
                // would give two entries and fail the comparison.
                said = boxes->texts() << refused.engineText();
            }
            EXPECT_EQ(said, QStringList{user.refusal});
            EXPECT_EQ(count("SELECT COUNT(*) FROM SYS_PRINT_NAME_TABLE WHERE PRINT_NAME = '甲' AND PRINT_ID = 'BX1'"), 1);
            // The total catches an added row, and the row check above a rename or a delete; the
            // body read last catches a save.
            EXPECT_EQ(count("SELECT COUNT(*) FROM SYS_PRINT_NAME_TABLE"), 1);
            EXPECT_EQ(ReadTemplateBody(store, "BX1"), QByteArray("one"));
        }
}

TEST_P(PrintCatalogue, ARetitleNeedsTheTitleItWasGivenAndAFreeOne)
{
    const TPrintTemplateStore store{"SYS_PRINT_ROOM_TABLE", {}};
    ASSERT_TRUE(AddPrintTemplate(store, {"RoomForm", "甲", "M", "BX1"}, "one"));
    ASSERT_TRUE(AddPrintTemplate(store, {"RoomForm", "乙", "M", "BX2"}, "two"));
    EXPECT_FALSE(RetitlePrintTemplate(store, {"RoomForm", "甲", "M", "BX1"}, "乙", "new", QByteArray("one")));
    EXPECT_EQ(boxes->last().text, kTemplateTitleError) << "the title is taken";
    EXPECT_FALSE(RetitlePrintTemplate(store, {"RoomForm", "丙", "M", "BX1"}, "丁", "new", QByteArray("one")));
    EXPECT_EQ(boxes->last().text, kTemplateChangedElsewhere) << "retitled meanwhile";
    // Title and id match here, only the expected body differs. Title and body change together or
    // not at all.
    EXPECT_FALSE(RetitlePrintTemplate(store, {"RoomForm", "甲", "M", "BX1"}, "丁", "new", QByteArray("other")));
    EXPECT_EQ(count("SELECT COUNT(*) FROM SYS_PRINT_NAME_TABLE WHERE PRINT_NAME = ?", {"丁"}), 0)
        << "the title stays when the body cannot be written";
    ASSERT_TRUE(RetitlePrintTemplate(store, {"RoomForm", "甲", "M", "BX1"}, "丁", "new", QByteArray("one")));
    EXPECT_EQ(count("SELECT COUNT(*) FROM SYS_PRINT_NAME_TABLE WHERE PRINT_NAME = ? AND PRINT_ID = 'BX1'", {"丁"}), 1);
    EXPECT_EQ(ReadTemplateBody(store, "BX1"), QByteArray("new"));
    // BX is followed by two digits each of year, month, day, hour, minute and second: 2026-12-26
    // 22:05:09 gives 261226220509. The id has no part finer than a second.
    EXPECT_EQ(NewTemplateId(QDateTime(QDate(2026, 12, 26), QTime(22, 5, 9))), "BX261226220509");
}

}  // namespace

TENEMO_ON_EVERY_ENGINE(PrintCatalogue);
