// Rooms imported from a workbook through the batch menu: the workbook is opened and shown, its
// headers mapped to room fields, and every row that is not blank becomes a room of the chosen
// project; rows that do not fit are listed by row and column, the others go in.
#include "component/dialog/ErrorMsgForm.h"
#include "component/dialog/KXThread.h"
#include "component/edit/KXComboBox.h"
#include "component/pick/SelectItemQueryForm.h"
#include "foundation/Decimal.h"
#include "foundation/Errors.h"
#include "foundation/StoredValueText.h"
#include "foundation/ValueCheck.h"
#include "framework/dataset/CellValue.h"
#include "rooms/RoomAuditFixture.h"
#include "rooms/RoomImportRows.h"
#include "rooms/SelectRoomExcelFieldForm.h"
#include "rooms/SelectRoomExcelIntoForm.h"
#include "support/SqlPeer.h"
#include "support/UserGoneElsewhere.h"
#include "support/UserFixture.h"
#include "support/WorkbookFiles.h"
#include "support/DialogScript.h"

#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

namespace {

// The order matters: the test rows fill their cells by position, and header section 1 of the
// preview grid is expected to read 住户.
const QStringList kHeaders{"房号", "住户", "面积", "合同起日", "电话"};

// Three good rows and a blank one. A leading # or @ is a mark for the workbook writers and does
// not reach the room: "#88.5" is stored as 88.5 and "@2024-03-05" as that date, while "010-1" has
// no mark and stays text.
QList<QStringList> roomRows()
{
    // A02 carries a quote and a semicolon that must come back from the database character for
    // character. The empty row must count as blank and not as failed, and A03 leaves its area and
    // date cells empty to check that they are stored as NULL.
    return {kHeaders,
            {"A01", "张三", "#88.5", "@2024-03-05", "#13800000000"},
            {"A02", "李'四;DROP TABLE KX_ROOM_TABLE", "#90", "@2023-12-31", "010-1"},
            {"", "", "", "", ""},
            {"A03", "王五", "", "", ""}};
}

// Answers the first dialog that F8 brings up, by choosing the import and confirming.
ModalHandler ChooseImport()
{
    return Acting<TSelectItemQueryForm>([](TSelectItemQueryForm& form) {
        // The button is found by its place among the group's children, so index 2 is right only
        // while the import is the third radio button.
        Click(form.RadioGroup->findChildren<QRadioButton*>().at(2));
        Click(form.Button_ok);
    });
}

// Unlike the Acting handlers this one gets a plain QDialog and hands back the result code itself.
ModalHandler PickFile(const QString& file)
{
    // Chosen through the dialog's own calls, which send it no input; shown, the dialog's accept
    // refused the chosen file.
    return [file](QDialog& dialog) {
        // The cast is unchecked, so the handler has to be queued right before the click that opens
        // the file dialog; it must not meet another kind of dialog.
        auto& files = static_cast<QFileDialog&>(dialog);
        files.selectFile(file);
        dialog.accept();
        return dialog.result();
    };
}

// Pairs the headers with the room fields of these display names, then OK.
ModalHandler Map(const QList<std::pair<QString, QString>>& pairs, QStringList* offered = nullptr)
{
    // Captured by value because the handler runs after Map has returned. The pointer offered is
    // copied too, so the list behind it must outlive the dialog.
    return Acting<TSelectRoomExcelFieldForm>([=](TSelectRoomExcelFieldForm& form) {
        // The field names are collected before a pair is added, so the list holds what the box
        // offers at the start.
        if (offered)
            for (int i = 0; i < form.KXComboBox2->count(); ++i)
                *offered << form.KXComboBox2->itemText(i);
        // findText matches the whole text and gives -1 when there is none, so both names must be
        // spelled as the boxes show them. With no pairs the loop is skipped and OK accepts the
        // mapping the form already holds.
        for (const auto& [header, field] : pairs) {
            form.KXComboBox1->setCurrentIndex(form.KXComboBox1->findText(header));
            form.KXComboBox2->setCurrentIndex(form.KXComboBox2->findText(field));
            Click(form.Button_Right1);
        }
        Click(form.Button_ok);
    });
}

// The text is written through the pointer while the list is open, so the caller's string must
// still exist then. If no list appears it stays empty, and the caller's contains checks fail.
ModalHandler ReadList(QString* text)
{
    return Acting<TErrorMsgForm>([text](TErrorMsgForm& form) {
        *text = form.Memo1->toPlainText();
        Click(form.Button_Close);
    });
}

// Left is the workbook's header, right the field's display name. Three of the five differ, such as
// 面积 and 建筑面积, so the pairs have to be followed; matching equal names would not be enough.
const QList<std::pair<QString, QString>> kPairs{
    {"房号", "房号"}, {"住户", "租户名称"}, {"面积", "建筑面积"}, {"合同起日", "合同起日"}, {"电话", "联系电话"}};

// Runs the import as a user does, from the room form through its chain of modal dialogs. Handlers
// are queued in dialogs in the order the dialogs appear, and boxes records the message texts and
// supplies the answers to questions.
class RoomImportTest : public RoomCommandTest {
protected:
    void SetUp() override
    {
        RoomCommandTest::SetUp();
        // Set after the base class's set-up, so these values stand whatever that left in the
        // globals.
        GServerDate = "2024-03-05";
        GIsSystemUser = true;
    }

    // Workbooks go to the scratch folder under a bare name; the messages quote the full path, so
    // tests build their expected text with this too.
    QString path(const QString& name) const { return QDir(TestScratchFolder()).filePath(name); }

    // Opens the import for the project and the file, then lets `inside` drive the import window.
    void importInto(TRoomForm& form, const QString& project, const QString& file,
                    std::function<void(TSelectRoomExcelIntoForm&)> inside)
    {
        // The root is expanded before the search so that the project nodes are there to be found.
        // Placeholder items are passed over before their id is asked for.
        form.KXTreeView->expandItem(form.KXTreeView->RootNode());
        for (QTreeWidgetItemIterator it(form.KXTreeView); *it; ++it)
            if (!TKXTreeView::IsPlaceholder(*it) && form.KXTreeView->GetNodeId(*it) == project)
                form.KXTreeView->setCurrentItem(*it);
        // The handlers must be queued before the key press at the end, because the press opens the
        // dialogs and they are answered while it is still running.
        dialogs.then(ChooseImport());
        dialogs.then(Acting<TSelectRoomExcelIntoForm>([=, this](TSelectRoomExcelIntoForm& window) {
            // Queued from inside the import window's own handler: the file dialog opens during the
            // click on the next line, and must find its handler waiting.
            dialogs.then(PickFile(file));
            Click(window.KXComboEdit1Button);
            // Runs with the file already picked. The callback has to bring the window to an end,
            // by an import that goes through or by reject, as the key press waits for it.
            inside(window);
        }));
        press(form, Qt::Key_F8);
    }

    // The imported rooms of a project: number, name, area, date, telephone, status, address.
    QStringList roomsOf(const QString& project)
    {
        QSqlQuery rows(database().db());
        // LIKE 'A%' leaves out the fixture's own rooms, whose numbers do not start with A. Seven
        // of the nine columns are returned; ROOM_ORDER only sorts and ROOM_RECORD_ID is checked
        // below.
        EXPECT_TRUE(rows.exec("SELECT ROOM_ID, CLIENT_NAME, COALESCE(CAST(ROOM_BUILD_AREA AS VARCHAR(40)), ''), ROOM_DATE_FIELD1, ROOM_TEXT_FIELD4, STATUS, "
                              "ROOM_ADD, ROOM_ORDER, ROOM_RECORD_ID FROM KX_ROOM_TABLE WHERE ROOM_ID LIKE 'A%' AND "
                              "ROOM_TYPE_ID = '" + project + "' ORDER BY ROOM_ORDER"));
        QStringList out;
        while (rows.next()) {
            QStringList cells;
            // The area goes through a double so that 88.5 and 88.5000 both read "88.5", and an
            // empty area stays empty instead of turning into 0. The date is cut to its first ten
            // characters, which drops a time of day if the engine returns one.
            for (int i = 0; i < 7; ++i)
                cells << (i == 2 && !rows.value(i).toString().isEmpty() ? QString::number(rows.value(i).toDouble())
                          : i == 3                          ? rows.value(i).toString().left(10)
                                                            : rows.value(i).toString());
            out << cells.join('|');
            EXPECT_LE(rows.value(8).toString().size(), 16);
        }
        return out;
    }
};

// Imports the same rows from both formats into two projects and compares the stored rooms, so a
// difference between the two readers shows up as a difference between the lists.
TEST_P(RoomImportTest, TheSameRoomsComeInFromAnXlsAndAnXlsxAndABadDateIsListed)
{
    QList<QStringList> rows = roomRows();
    // This becomes workbook row 6, since the header is row 1 and the blank row still takes number
    // 4. Only its date is bad, and that alone must keep the whole row out.
    rows << QStringList{"A04", "赵六", "#70", "明天", ""};
    WriteTestXlsx(path("rooms.xlsx"), {{"物业", rows}});
    WriteTestXls(path("rooms.xls"), {{"物业", rows}});
    auto form = open({"BROWSE_RIGHT", "ADD_RIGHT"});
    QStringList offered;
    const struct {
        const char* file;
        const char* project;
    } imports[] = {{"rooms.xlsx", "003"}, {"rooms.xls", "002"}};
    for (const auto& import : imports) {
        SCOPED_TRACE(import.file);
        QString failures;
        // Emptied for each file, so that the texts compared below belong to one import.
        boxes->boxes.clear();
        boxes->answer(true);
        importInto(*form, import.project, path(import.file), [&](TSelectRoomExcelIntoForm& window) {
            // Five rows are shown: A01, A02, the blank one, A03 and A04. The header row is not
            // counted and the blank row is.
            EXPECT_EQ(window.DBGrid1->model()->rowCount(), 5);
            EXPECT_EQ(window.DBGrid1->model()->headerData(1, Qt::Horizontal).toString(), "住户");
            // The mapping stored by the first import is shown again; the second keeps it.
            dialogs.then(offered.isEmpty() ? Map(kPairs, &offered) : Map({}));
            // The list of failures comes up after the mapping form, so its handler is queued
            // second.
            dialogs.then(ReadList(&failures));
            Click(window.Button_ok);
        });
        // The three counts add up to the five rows shown: A01, A02 and A03 imported, A04 failed,
        // one blank.
        EXPECT_EQ(boxes->texts(), (QStringList{"是否开始导入 ?", "物业资料导入完成\n导入3条，失败1条，空行1条"}));
        // The failure entry first identifies the room by its own cells, then names the row and
        // column at fault.
        EXPECT_TRUE(failures.contains("物业资料:A04\n赵六\n70")) << failures.toStdString();
        EXPECT_TRUE(failures.contains("第6行 合同起日: 日期是错误的数据")) << failures.toStdString();
    }
    // The list was filled during the first import only. A project is chosen in the tree, so its
    // name must not be offered as a field to map.
    EXPECT_FALSE(offered.contains("ROOM_TYPE_NAME"));
    // Empty cells leave their columns empty.
    EXPECT_EQ(SelectFirstNumber(kMainDatabaseName, "SELECT COUNT(*) FROM KX_ROOM_TABLE WHERE ROOM_ID = 'A03' AND "
                                                   "ROOM_BUILD_AREA IS NULL AND ROOM_DATE_FIELD1 IS NULL")
                  .toInt(),
              2);
    const QStringList fromXlsx = roomsOf("003");
    QStringList fromXls = roomsOf("002");
    EXPECT_EQ(fromXlsx, (QStringList{"A01|张三|88.5|2024-03-05|13800000000|未审核|丙苑",
                                     "A02|李'四;DROP TABLE KX_ROOM_TABLE|90|2023-12-31|010-1|未审核|丙苑",
                                     "A03|王五||||未审核|丙苑"}));
    // The address begins with the name of the project, which is the one expected difference
    // between the two imports.
    for (QString& row : fromXls)
        row.replace("乙苑", "丙苑");
    EXPECT_EQ(fromXls, fromXlsx);
    // Project 002 had no rooms before, so its first one gets 001 as the last three digits. The 003
    // in front is not the project's id.
    EXPECT_EQ(SelectFirstValue(kMainDatabaseName, "SELECT MIN(ROOM_ORDER) FROM KX_ROOM_TABLE WHERE ROOM_TYPE_ID = '002'")
                  .toString(),
              "003001");
}

// A row refused for its cells draws no order number: the rooms after it follow on without a gap,
// so a project fills only with rooms it holds.
TEST_P(RoomImportTest, ARefusedRowUsesNoRoomOrderNumber)
{
    // The bad date sits between two good rows, so a number drawn for the refused row would show as
    // a gap between A01 and A02.
    WriteTestXlsx(path("refused.xlsx"), {{"物业",
                                          {kHeaders,
                                           {"A01", "张三", "#88.5", "", ""},
                                           {"A09", "赵六", "#70", "明天", ""},
                                           {"A02", "李四", "#90", "", ""}}}});
    auto form = open({"BROWSE_RIGHT", "ADD_RIGHT"});
    QString failures;
    boxes->answer(true);
    importInto(*form, "003", path("refused.xlsx"), [&](TSelectRoomExcelIntoForm& window) {
        dialogs.then(Map(kPairs));
        dialogs.then(ReadList(&failures));
        Click(window.Button_ok);
    });
    EXPECT_TRUE(failures.contains("合同起日")) << failures.toStdString();
    QSqlQuery rows(database().db());
    ASSERT_TRUE(rows.exec("SELECT ROOM_ID, ROOM_ORDER FROM KX_ROOM_TABLE WHERE ROOM_TYPE_ID = '003' AND "
                          "ROOM_ID LIKE 'A%' ORDER BY ROOM_ORDER"));
    QStringList stored;
    // Only the last three digits are kept, as they count the rooms within the project.
    while (rows.next())
        stored << rows.value(0).toString() + " " + rows.value(1).toString().right(3);
    // Fatal on failure, because the lines below index into the list.
    ASSERT_EQ(stored.size(), 2);
    // The project already holds a room, so the starting number is read from A01 and not assumed.
    // If A01 got 002, A02 must have 003.
    const int first = stored[0].right(3).toInt();
    EXPECT_EQ(stored, (QStringList{"A01 " + QString::number(first).rightJustified(3, '0'),
                                   "A02 " + QString::number(first + 1).rightJustified(3, '0')}));
}

// Two files that give no rows: plain text under an .xlsx name, and a real workbook with nothing
// below its headers.
TEST_P(RoomImportTest, WorkbooksThatCannotBeReadOrHoldNoRoomsImportNothing)
{
    QFile text(path("rooms.xlsx"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("房号,住户\nA01,张三\n");
    // Closed before the import so that the text is on disk when the file is opened.
    text.close();
    WriteTestXlsx(path("empty.xlsx"), {{"物业", {kHeaders}}});
    auto form = open({"BROWSE_RIGHT", "ADD_RIGHT"});
    importInto(*form, "003", path("rooms.xlsx"), [this](TSelectRoomExcelIntoForm& window) {
        // The file stays named; the grid in front is the empty one.
        EXPECT_EQ(window.KXComboEdit1->text(), path("rooms.xlsx"));
        EXPECT_EQ(window.DBGrid1->model(), nullptr);
        // With no workbook loaded, OK reports that and leaves the window open, so reject is needed
        // to end it.
        Click(window.Button_ok);
        window.reject();
    });
    importInto(*form, "003", path("empty.xlsx"), [](TSelectRoomExcelIntoForm& window) {
        Click(window.Button_ok);
        window.reject();
    });
    // The first message comes from picking the text file, the second from pressing OK after it,
    // the third from OK on the workbook with headers only.
    EXPECT_EQ(boxes->texts(), (QStringList{"Excel文件:" + path("rooms.xlsx") +
                                               "\n文件不是Excel文件,该文件打开过程发生错误,数据不能导入",
                                           "没有打开Excel文件", "Excel文件里没有物业资料"}));
    // The three rooms are the fixture's own.
    EXPECT_EQ(SelectFirstNumber(kMainDatabaseName, "SELECT COUNT(*) FROM KX_ROOM_TABLE").toInt(), 3);
}

// Each refused step leaves the mapping form open with its pairs unchanged, so one visit to the
// form can run through all the refusals.
TEST_P(RoomImportTest, TheMappingRefusesDuplicatesAndHeadersTooLongForItsColumn)
{
    const QString longHeader = "一二三四五六七八九十一二三四五六";  // 16 characters, 32 bytes
    WriteTestXlsx(path("rooms.xlsx"), {{"物业", {{"房号", "住户", longHeader}, {"A01", "张三", "x"}}}});
    auto form = open({"BROWSE_RIGHT", "ADD_RIGHT"});
    importInto(*form, "003", path("rooms.xlsx"), [this, longHeader](TSelectRoomExcelIntoForm& window) {
        // Capturing by reference works here because the click on OK further down runs this handler
        // before the enclosing callback returns.
        dialogs.then(Acting<TSelectRoomExcelFieldForm>([&](TSelectRoomExcelFieldForm& form) {
            const auto add = [&](const QString& header, const QString& field) {
                form.KXComboBox1->setCurrentIndex(form.KXComboBox1->findText(header));
                form.KXComboBox2->setCurrentIndex(form.KXComboBox2->findText(field));
                Click(form.Button_Right1);
            };
            // Pressed with no pair added yet, which gives the first of the expected messages.
            Click(form.Button_ok);
            add("房号", "房号");
            // The next three are refused in turn: the header 房号 is already used, the field 房号 is
            // already used, and the long header is 32 bytes against a limit of 30.
            add("房号", "租户名称");
            add("住户", "房号");
            add(longHeader, "备注");
            add("住户", "租户名称");
            // Five attempts leave two pairs, 房号 with 房号 and 住户 with 租户名称.
            EXPECT_EQ(form.KXListBox1->count(), 2);
            // Removing a pair takes both of its halves.
            form.KXListBox2->setCurrentRow(0);
            // Only the field list has a row selected. The header list must lose its first entry as
            // well, or the remaining header would be paired with the wrong field.
            Click(form.SpeedButton1);
            EXPECT_EQ(form.KXListBox1->item(0)->text(), "住户");
            EXPECT_EQ(form.KXListBox2->item(0)->text(), "租户名称");
            Click(form.Button_ok);
        }));
        // No to the question: nothing is imported.
        Click(window.Button_ok);
        // Declining the question leaves the import window open.
        window.reject();
    });
    EXPECT_EQ(boxes->texts(), (QStringList{"没有设置要导入的字段", "已有此项EXCEL导入字段", "已有此项物业资料导入字段",
                                           "EXCEL字段名称不能超过30个字节(15个汉字)", "是否开始导入 ?"}));
    // The mapping is kept although the import was declined: it is stored when the mapping form is
    // accepted, before the question is asked.
    EXPECT_EQ(SelectFirstValue(kMainDatabaseName, "SELECT TABLE_FIELD_NAME || '=' || EXCEL_FIELD_NAME FROM "
                                                  "KX_INTO_ROOM_FIELD_TABLE")
                  .toString(),
              "CLIENT_NAME=住户");
    EXPECT_EQ(SelectFirstNumber(kMainDatabaseName, "SELECT COUNT(*) FROM KX_ROOM_TABLE").toInt(), 3);
}

// Calls ImportRoomRows directly on sheets built in memory, so row handling is tested without
// dialogs or workbook files. Project 003 starts with one room and project 002 with none, which the
// counts below rely on.
class RoomImportRowsTest : public RoomCommandTest {
protected:
    void SetUp() override
    {
        RoomCommandTest::SetUp();
        GServerDate = "2024-03-05";
    }
    TKXThread progress;
    // Headers are matched by their text: the sheets below list them in another order, and many
    // lack some of these columns altogether.
    const QList<RoomImportPair> mapping{{"房号", "ROOM_ID"}, {"住户", "CLIENT_NAME"}, {"合同起日", "ROOM_DATE_FIELD1"},
                                        {"面积", "ROOM_BUILD_AREA"}};
    static WorkbookSheet sheetOf(const QList<QStringList>& rows) { return WorkbookSheet::FromRows(rows); }
    int rooms(const QString& project)
    {
        return SelectFirstNumber(kMainDatabaseName, "SELECT COUNT(*) FROM KX_ROOM_TABLE WHERE ROOM_TYPE_ID = ?", {project})
            .toInt();
    }
};

// Many blank rows between two good ones must not be taken for the end of the sheet. A cell holding
// just a space counts as blank.
TEST_P(RoomImportRowsTest, BlankRowsAnywhereAreSkippedAndTheRowsAfterThemComeIn)
{
    QList<QStringList> rows{{"房号", "住户"}, {"1", "甲"}};
    for (int i = 0; i < 130; ++i)
        rows << QStringList{" ", ""};
    rows << QStringList{"2", "乙"};
    const RoomImportResult result = ImportRoomRows(sheetOf(rows), mapping, "003", progress);
    EXPECT_EQ(result.report.done, 2);
    EXPECT_EQ(result.report.skipped, 130);
    // One fixture room and the two imported ones.
    EXPECT_EQ(rooms("003"), 3);
}

TEST_P(RoomImportRowsTest, ManyRoomsGetIdsOfAtMost16CharactersAndDistinctOrdersUpTo999)
{
    QList<QStringList> rows{{"房号"}};
    for (int i = 0; i < 1200; ++i)
        rows << QStringList{QString::number(i)};
    const RoomImportResult result = ImportRoomRows(sheetOf(rows), mapping, "002", progress);
    // The project's three-digit orders run out after 999 rooms; the rest are listed.
    EXPECT_EQ(result.report.done, 999);
    // 1200 rows less the 999 that got an order number. Running out refuses single rows and does
    // not undo the rooms already accepted.
    EXPECT_EQ(result.report.failures.size(), 201);
    EXPECT_EQ(SelectFirstNumber(kMainDatabaseName, "SELECT MAX(LENGTH(ROOM_RECORD_ID)) FROM KX_ROOM_TABLE").toInt(), 16);
    // The 999 new rooms and the fixture's three, so no record id was given out twice.
    EXPECT_EQ(SelectFirstNumber(kMainDatabaseName, "SELECT COUNT(DISTINCT ROOM_RECORD_ID) FROM KX_ROOM_TABLE").toInt(), 1002);
    EXPECT_EQ(SelectFirstNumber(kMainDatabaseName,
                                "SELECT COUNT(DISTINCT ROOM_ORDER) FROM KX_ROOM_TABLE WHERE ROOM_TYPE_ID = '002'")
                  .toInt(),
              999);
    // Three digits in front and three for the room, as in 003001. A longer value would mean the
    // counter had gone past 999.
    EXPECT_EQ(SelectFirstNumber(kMainDatabaseName,
                                "SELECT MAX(LENGTH(ROOM_ORDER)) FROM KX_ROOM_TABLE WHERE ROOM_TYPE_ID = '002'")
                  .toInt(),
              6);
}

// Each row but the fourth has one bad cell. The header is row 1, so the room numbered n stands in
// row n+1 and the messages count from there.
TEST_P(RoomImportRowsTest, RowsThatDoNotFitTheirColumnNameTheRowAndColumnAndTheOthersComeIn)
{
    const RoomImportResult result = ImportRoomRows(
        sheetOf({{"房号", "住户", "合同起日", "面积"},
                 {"1", "甲", "2024-02-30", "1"},
                 {"2", "乙", "2024/2/3", "十"},
                 {"3", QString(31, u'长'), "", ""},
                 {"4", "丁", "2024-02-03 08:30:00", "-1.5"},
                 {"5", QString("戊") + QChar(0) + "己", "", ""},
                 {"6", QString("庚") + QChar(0xD800), "", ""},
                 {"7", "辛", "0000-00-00", ""}}),
        mapping, "003", progress);
    EXPECT_EQ(result.report.done, 1);
    // The list is indexed below, so a wrong count has to stop the test here.
    ASSERT_EQ(result.report.failures.size(), 6);
    EXPECT_TRUE(result.report.failures[0].contains("第2行 合同起日: 日期是错误的数据"));
    EXPECT_TRUE(result.report.failures[1].contains("第3行 面积: 数值是错误的数据"));
    // The name is 31 characters long.
    EXPECT_TRUE(result.report.failures[2].contains("第4行 住户: 文字超过"));
    EXPECT_TRUE(result.report.failures[3].contains("第6行 住户: 文本里不能有空字符(NUL)")) << result.report.failures[3].toStdString();
    // 0xD800 is half of a surrogate pair; standing alone it is not valid text.
    EXPECT_TRUE(result.report.failures[4].contains("第7行 住户: 文本含有无效的字符")) << result.report.failures[4].toStdString();
    EXPECT_TRUE(result.report.failures[5].contains("第8行 合同起日: 日期是错误的数据"));
    // Room 4 is the good row: a date with a time and a negative area are both accepted.
    EXPECT_EQ(SelectFirstValue(kMainDatabaseName, "SELECT CLIENT_NAME FROM KX_ROOM_TABLE WHERE ROOM_ID = '4'").toString(),
              "丁");
}

TEST_P(RoomImportRowsTest, AreasTheColumnCannotKeepAreListedAndTheGoodRowsComeIn)
{
    const RoomImportResult result = ImportRoomRows(sheetOf({{"房号", "面积"},
                                                            {"1", "88.5"},
                                                            {"2", "1000000000000000000000000000000"},
                                                            {"3", "nan"},
                                                            {"4", "inf"},
                                                            {"5", "12345678901234.5678"},
                                                            {"6", "99999999999.9999"},
                                                            {"7", "8 8.5"},
                                                            {"8", "1,088.5"},
                                                            {"9", "88,5"}}),
                                                   mapping, "003", progress);
    // A number the column cannot keep has to be caught before the insert. If it reached the
    // database and failed there, the good rows would be lost too.
    EXPECT_TRUE(result.fatal.isEmpty()) << result.fatal.toStdString();
    EXPECT_EQ(result.report.done, 3);
    ASSERT_EQ(result.report.failures.size(), 6);
    // Row 6 of the sheet has 14 digits before the point and 4 after, 18 in all, and is refused.
    // Room 6 has 11 and 4, exactly the 15 allowed, and goes in.
    EXPECT_TRUE(result.report.failures[0].contains("第3行 面积: 数值超出范围,整数部分最多20位"));
    EXPECT_TRUE(result.report.failures[1].contains("第4行 面积: 数值是错误的数据"));
    EXPECT_TRUE(result.report.failures[2].contains("第5行 面积: 数值是错误的数据"));
    EXPECT_TRUE(result.report.failures[3].contains("第6行 面积: 数值的有效数字超过15位"));
    // A cell is read whole: an inner blank or a comma where no grouping reads is no number.
    EXPECT_TRUE(result.report.failures[4].contains("第8行 面积: 数值是错误的数据"));
    EXPECT_TRUE(result.report.failures[5].contains("第10行 面积: 数值是错误的数据"));
    const auto area = [](const char* room) {
        return SelectFirstValue(kMainDatabaseName, "SELECT ROOM_BUILD_AREA FROM KX_ROOM_TABLE WHERE ROOM_ID = ?", {room})
            .toString()
            .toStdString();
    };
    // Compared as decimals, so that the check is on the number and not on the way an engine writes
    // it.
    EXPECT_EQ(Decimal::fromText(area("1")), Decimal::fromText("88.5"));
    EXPECT_EQ(Decimal::fromText(area("6")), Decimal::fromText("99999999999.9999"));
    // The comma in 1,088.5 stands where thousands are grouped and is read as such; in 88,5 it does
    // not, and the row is refused.
    EXPECT_EQ(Decimal::fromText(area("8")), Decimal::fromText("1088.5"));
    EXPECT_EQ(rooms("003"), 4);  // the fixture's room and the three good rows
}

// One table of date forms, read alike by the import and by a record's date field in the data set.
TEST_P(RoomImportRowsTest, DatesReadInOneSetOfFormsOnTheImportAndInTheDataSet)
{
    // Year first, with the same separator on both sides of the month. A time without seconds gets
    // :00, and a date without a time is stored without one. 2023/2/29 is refused because 2023 is
    // no leap year, and 24:00 because hours end at 23.
    const struct {
        const char* text;
        const char* stored;  // null when refused
    } cases[] = {
        {"2024-02-03", "2024-02-03"},
        {"2024-2-3", "2024-02-03"},
        {"2024/2/3", "2024-02-03"},
        {"2024.02.03", "2024-02-03"},
        {"2024-02-03 08:30", "2024-02-03 08:30:00"},
        {"2024/2/3 08:30:15", "2024-02-03 08:30:15"},
        {"2024.2.3T08:30", "2024-02-03 08:30:00"},
        {"2024-02-30", nullptr},
        {"2023/2/29", nullptr},
        {"2024.13.1", nullptr},
        {"2024/2-3", nullptr},
        {"2024-02-03 24:00", nullptr},
        {"3/2/2024", nullptr},
    };
    QList<QStringList> rows{{"房号", "合同起日"}};
    // The size already counts the header, so the first case is d1; the loop below asks for the
    // same names with i + 1.
    for (const auto& c : cases)
        rows << QStringList{QString("d%1").arg(rows.size()), c.text};
    const RoomImportResult result = ImportRoomRows(sheetOf(rows), mapping, "003", progress);
    EXPECT_TRUE(result.fatal.isEmpty()) << result.fatal.toStdString();
    FieldDef dateField;
    dateField.name = "ROOM_DATE_FIELD1";
    dateField.kind = FieldKind::Date;
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.text);
        const QString room = QString("d%1").arg(i + 1);
        const bool came = SelectRowExists(kMainDatabaseName, "SELECT 1 FROM KX_ROOM_TABLE WHERE ROOM_ID = ?", {room});
        const QString imported =
            SelectFirstValue(kMainDatabaseName, "SELECT ROOM_DATE_FIELD1 FROM KX_ROOM_TABLE WHERE ROOM_ID = ?", {room})
                .toString();
        const QVariant field = ValueFromText(dateField, c.text);
        const QString refusal = DateRefusal(c.text, "合同起日");
        // Case i stands in row i + 2, after the header. The 第 in front keeps a search for row 2
        // from matching row 12.
        const bool listed = result.report.failures.join('|').contains(QString("第%1行 合同起日: 日期是错误的数据").arg(i + 2));
        if (!c.stored) {
            EXPECT_FALSE(came);
            EXPECT_TRUE(listed);
            // The data set must not turn a refused text into some other date.
            EXPECT_NE(field.typeId(), QMetaType::QDateTime);
            EXPECT_EQ(refusal, "合同起日是错误的数据");
            // The stored text is null for a refused case, so the comparisons below must not be
            // reached.
            continue;
        }
        EXPECT_TRUE(came);
        EXPECT_FALSE(listed);
        // The value from the database is parsed and written again in one form, so that engines may
        // return dates differently.
        EXPECT_EQ(StoredDateText(ReadDateTimeText(imported)), c.stored);
        ASSERT_EQ(field.typeId(), QMetaType::QDateTime);
        EXPECT_EQ(StoredDateText(field.toDateTime()), c.stored);
        EXPECT_EQ(refusal, "");
    }
}

TEST_P(RoomImportRowsTest, ADatabaseFailureMidwayLeavesNoRoomOfTheImport)
{
    // The fixture already has a room 101, so with this index the fourth sheet row fails in the
    // database itself, after x1 and x2 have been accepted.
    exec("CREATE UNIQUE INDEX TEST_ROOM_NUMBER ON KX_ROOM_TABLE (ROOM_ID)");
    const RoomImportResult result =
        ImportRoomRows(sheetOf({{"房号"}, {"x1"}, {"x2"}, {"101"}, {"x3"}}), mapping, "003", progress);
    EXPECT_FALSE(result.fatal.isEmpty());
    EXPECT_TRUE(result.fatal.contains("第4行")) << result.fatal.toStdString();
    // Just the fixture's room is left: x1 and x2 are rolled back, and the count of finished rooms
    // returns to 0 with them.
    EXPECT_EQ(rooms("003"), 1);
    EXPECT_EQ(result.report.done, 0);
}

// The user's standing is changed by another database session while this one still takes U1 as
// logged in. The import must notice and refuse before a room is stored.
TEST_P(RoomImportRowsTest, AClerkDeletedOrStoppedMeanwhileImportsNothing)
{
    GCurrentUserId = "U1";
    GUserFromTable = true;
    for (const UserGoneCase& c : UserGoneElsewhereCases("U1", "U1")) {
        SCOPED_TRACE(c.what);
        // The previous case deleted or changed the clerk, so U1 is removed and set up afresh each
        // time.
        exec("DELETE FROM SYS_RIGHT_TABLE WHERE USE_ID = 'U1'");
        exec("DELETE FROM SYS_USER_TABLE WHERE USE_ID = 'U1'");
        InsertRightsUser("U1");
        SqlPeer other(database(), c.elsewhere);
        // The other session must have finished before the import starts, or the import could still
        // find the clerk in order.
        ASSERT_TRUE(other.finish()) << other.output().toStdString();
        try {
            ImportRoomRows(sheetOf({{"房号"}, {"x1"}, {"x2"}}), mapping, "003", progress);
            // Reached when nothing was thrown. Exceptions other than ERefused are not caught here
            // and fail the test as well.
            ADD_FAILURE() << "the import went through";
        } catch (const ERefused& refused) {
            EXPECT_EQ(refused.engineText(), c.refusal);
        }
        EXPECT_EQ(rooms("003"), 1);
    }
}

TEST_P(RoomImportRowsTest, AStopKeepsTheRoomsImportedSoFar)
{
    QList<QStringList> rows{{"房号"}};
    // Ten times the number of rows between two rounds of event handling, so plenty of rows remain
    // when the stop is pressed.
    for (int i = 0; i < 10 * kRoomImportEventsEvery; ++i)
        rows << QStringList{QString::number(i)};
    QTimer timer;
    // ImportRoomRows does not return until it is done, so this runs in the moments when it handles
    // events. Waiting for the bar to reach 1 keeps the click from coming before the first rooms
    // are in.
    QObject::connect(&timer, &QTimer::timeout, [this] {
        if (TThreadForm* window = progress.window(); window && window->bar(1)->value() >= 1)
            QTest::mouseClick(window->stopButton(), Qt::LeftButton);
    });
    timer.start(0);
    const RoomImportResult result = ImportRoomRows(sheetOf(rows), mapping, "002", progress);
    EXPECT_TRUE(result.report.stopped);
    // Stopped at the first round of events, with exactly one batch done. Unlike a database
    // failure, a stop keeps that batch.
    EXPECT_EQ(result.report.done, kRoomImportEventsEvery);
    EXPECT_EQ(rooms("002"), kRoomImportEventsEvery);
}

}  // namespace

// A TEST_P body runs only for the parameters its suite is instantiated with, so both fixture
// classes need a line here.
TENEMO_ON_EVERY_ENGINE(RoomImportTest);
TENEMO_ON_EVERY_ENGINE(RoomImportRowsTest);
