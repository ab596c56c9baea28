// A total meter's month history as a user keeps it: months edited while open, audited, refused once
// audited, and a month another user audited meanwhile.
#include "charges/ChargeFixture.h"
#include "charges/EditTotalMeterForm.h"
#include "charges/SelectEditTotalMeterForm.h"
#include "charges/SelectMonthForm.h"
#include "component/edit/KXDBComboEdit.h"
#include "component/find/KXFindForm.h"
#include "component/grid/GridCellAttr.h"
#include "component/grid/KXNDBGrid.h"
#include "report/SelectPrintTableForm.h"
#include "charges/TotalMeterRecords.h"
#include "component/dialog/SetStatusForm.h"
#include "component/edit/KXComboBox.h"
#include "foundation/ModalRunner.h"
#include "foundation/Money.h"
#include "framework/KXQuery.h"
#include "support/SqlPeer.h"

#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

namespace {

// One meter with two open months, January and February 2024, each running 0 to 100, is the
// starting point. show opens the history window over it and hands the window to the test's own
// steps; stored then reads back what reached the database.
class SelectEditTotalMeterFormTest : public ChargeWindowTest {
protected:
    // The rows go in before OpenTotalMeters, so the query lists the meter as soon as the window
    // borrows it. A test that changes KX_TOTAL_METER_TABLE afterwards has to call OpenTotalMeters
    // again before it shows a window.
    void SetUp() override
    {
        ChargeWindowTest::SetUp();
        exec("INSERT INTO KX_ROOM_TYPE_TABLE (ROOM_TYPE_ID, ROOM_TYPE_NAME, PRIOR_ID, ORDER_ID) VALUES ('001', '甲苑', 'G001', 1)");
        exec("INSERT INTO KX_TOTAL_METER_TABLE (ROOM_TYPE_ID, CHARGE_ITEM_NAME, CHARGE_TYPE_ID) VALUES ('001', '水费', '01')");
        // Both months start unaudited, with start 0, end 100 and usage 100, so an untouched month
        // is recognised by 100 in the end reading and in the usage.
        for (const char* month : {"2024年01月", "2024年02月"})
            exec("INSERT INTO KX_MONTH_TOTAL_METER_TABLE (ROOM_TYPE_ID, CHARGE_MONTH, CHARGE_ITEM_NAME, CHARGE_TYPE_ID, "
                 "CHARGE_START_DATA, CHARGE_END_DATA, CHARGE_MOVE_DATA, STATUS) VALUES ('001', ?, '水费', '01', 0, 100, "
                 "100, '未审核')",
                 {QString::fromUtf8(month)});
        meters = std::make_unique<TKXQuery>(nullptr);
        SetTotalMeterRules(*meters);
        OpenTotalMeters(*meters, {}, {});
    }

    // The reverse of SetUp: the query goes before the base fixture's teardown runs.
    void TearDown() override
    {
        meters.reset();
        ChargeWindowTest::TearDown();
    }

    // Each call builds a new window with its rights set by hand. RunModal comes back when the
    // window closes, so act has to end with a click on button_close, and whatever the test checks
    // after show sees what was stored.
    void show(std::function<void(TSelectEditTotalMeterForm&)> act)
    {
        TSelectEditTotalMeterForm window;
        window.TotalMeterQuery = meters.get();
        window.Rights.Add = true;
        window.Rights.Browse = true;
        window.Rights.Print = true;
        // The handler is queued before RunModal, because the modal loop keeps this function from
        // going on until the window is closed.
        dialogs.then(Acting<TSelectEditTotalMeterForm>(std::move(act)));
        RunModal(window);
    }

    // Returns a handler for the status dialog, to be queued right before the click or key that
    // opens it. It keeps the bare pointer, so status must outlive the dialog; the callers pass
    // string literals.
    static ModalHandler Choose(const char* status)
    {
        return Acting<TSetStatusForm>([status](TSetStatusForm& form) {
            form.KXComboBox1->setCurrentIndex(form.KXComboBox1->findText(QString::fromUtf8(status)));
            Click(form, "Button_ok");
        });
    }

    // A column name cannot be bound as a parameter, so it is put into the SQL text, which also
    // lets a test pass COUNT(*). The row is found by month alone: where two meters share a month,
    // the answer does not say whose it is.
    static QString stored(const char* column, const char* month)
    {
        return storedText(QString("SELECT %1 FROM KX_MONTH_TOTAL_METER_TABLE WHERE CHARGE_MONTH = ?").arg(column),
                          {QString::fromUtf8(month)});
    }

    // Owned here. The windows get the bare pointer, and the reading test at the end also edits
    // through this same query in the meter editor.
    std::unique_ptr<TKXQuery> meters;
};
TENEMO_ON_EVERY_ENGINE(SelectEditTotalMeterFormTest);

// Goes once round the cycle: edit and save, audit, refused edit, audit taken back. The status
// dialog is answered twice, each answer queued just before its click.
TEST_P(SelectEditTotalMeterFormTest, AnAuditedMonthIsFrozen)
{
    show([this](TSelectEditTotalMeterForm& w) {
        EXPECT_EQ(w.HeaderLabel->text(), "甲苑 水费");
        ASSERT_EQ(w.Query->recordCount(), 2);
        // The first row is January, the month that the checks after the window read back.
        w.Query->first();
        Click(w, "button_edit");
        typeOver(w.findChild<QLineEdit*>("CHARGE_END_DATA"), "150");
        // The usage follows the typing and does not wait for the save: 150 - 0 = 150.
        EXPECT_EQ(MoneyTextToDecimal(w.findChild<QLineEdit*>("CHARGE_MOVE_DATA")->text()), Decimal(150));
        Click(w, "button_save");
        dialogs.then(Choose("已审核"));
        Click(w, "Button_check");
        // Read from the window's own query, so the list has to show the new status without being
        // reopened.
        EXPECT_EQ(w.Query->fieldByName("STATUS").asString(), "已审核");
        Click(w, "button_edit");
        EXPECT_FALSE(w.Query->isEditing()) << "an audited month is not edited";
        dialogs.then(Choose("未审核"));
        Click(w, "Button_check");
        EXPECT_EQ(w.Query->fieldByName("STATUS").asString(), "未审核") << "set back, the month opens again";
        Click(w, "button_close");
    });
    EXPECT_EQ(MoneyTextToDecimal(stored("CHARGE_MOVE_DATA", "2024年01月")), Decimal(150));
    EXPECT_EQ(stored("STATUS", "2024年01月"), "未审核");
    // The name stays after the month is set back to unaudited, so a filled VERIFY_NAME does not by
    // itself mean an audited month.
    EXPECT_EQ(stored("VERIFY_NAME", "2024年01月"), "U1");
    // One box in the whole run: the save, both status changes and the refused edit together bring
    // up a single message.
    EXPECT_EQ(boxes->texts().size(), 1) << boxes->texts().join("|").toStdString();
}

// The key has to open the same status dialog as Button_check, so the same queued answer serves,
// and the status and the auditor's name are stored alike.
TEST_P(SelectEditTotalMeterFormTest, F3AuditsTheMonthAsItsButtonDoes)
{
    show([this](TSelectEditTotalMeterForm& w) {
        w.Query->first();
        dialogs.then(Choose("已审核"));
        PressKey(w, Qt::Key_F3);
        EXPECT_EQ(w.Query->fieldByName("STATUS").asString(), "已审核");
        Click(w, "button_close");
    });
    EXPECT_EQ(stored("STATUS", "2024年01月"), "已审核");
    EXPECT_EQ(stored("VERIFY_NAME", "2024年01月"), "U1");
}

// Calls the grid's cell handler directly with a canvas of known colours, so the result depends on
// the row's status and not on painting or on the desktop's palette.
TEST_P(SelectEditTotalMeterFormTest, UnauditedMonthsAreDrawnOnTheirColour)
{
    // Done before show, so that the window already reads February as audited and the list holds
    // one month of each kind.
    exec("UPDATE KX_MONTH_TOTAL_METER_TABLE SET STATUS = '已审核' WHERE CHARGE_MONTH = '2024年02月'");
    show([](TSelectEditTotalMeterForm& w) {
        const QColor plain(Qt::white);
        const int month = w.Query->fieldIndex("CHARGE_MONTH");
        for (int row = 0; row < w.Query->recordCount(); ++row) {
            // Background and text both start white. A month the handler leaves alone therefore
            // keeps a white background, and any tint can come from the handler alone.
            TCellCanvas canvas{QFont(), plain, plain};
            w.DBGrid1->OnApplyCellAttr(w.DBGrid1, {w.Query, row, month, "CHARGE_MONTH", {}}, canvas, QStyle::State_None);
            // The open month is recognised by its value, so the check does not depend on the order
            // of the rows.
            const bool open = w.Query->cellValue(row, month).toString() == "2024年01月";
            EXPECT_EQ(canvas.brushColor, open ? QColor(255, 210, 255) : plain) << row;
        }
        Click(w, "button_close");
    });
}

// In a selected row the tint moves from the background to the text. Were the background tinted as
// well, the selection could no longer be seen, and text and background would have one colour.
TEST_P(SelectEditTotalMeterFormTest, ASelectedUnauditedMonthKeepsTheHighlightAndTakesTheColourAsText)
{
    show([](TSelectEditTotalMeterForm& w) {
        const QColor highlight(Qt::darkBlue);
        const QColor highlightedText(Qt::white);
        const int month = w.Query->fieldIndex("CHARGE_MONTH");
        TCellCanvas canvas{QFont(), highlight, highlightedText};
        // Row 0 will do whichever month it holds, since both seeded months are unaudited.
        w.DBGrid1->OnApplyCellAttr(w.DBGrid1, {w.Query, 0, month, "CHARGE_MONTH", {}}, canvas, QStyle::State_Selected);
        EXPECT_EQ(canvas.brushColor, highlight);
        EXPECT_EQ(canvas.fontColor, QColor(255, 210, 255));
        Click(w, "button_close");
    });
}

// The status is changed between the start of the edit and the save, so the save has to look at the
// stored status again; the one read with the row is out of date by then.
TEST_P(SelectEditTotalMeterFormTest, AMonthAuditedByAnotherUserMeanwhileIsNotSaved)
{
    show([this](TSelectEditTotalMeterForm& w) {
        w.Query->last();
        Click(w, "button_edit");
        // A connection of its own stands for the other user. The update succeeds while the month
        // is being edited here, so an open edit does not lock the row.
        QSqlQuery other(database().openSecondConnection("other"));
        ASSERT_TRUE(other.exec("UPDATE KX_MONTH_TOTAL_METER_TABLE SET STATUS = '已审核' WHERE CHARGE_MONTH = '2024年02月'"));
        typeOver(w.findChild<QLineEdit*>("CHARGE_END_DATA"), "999");
        Click(w, "button_save");
        // A refused save leaves the row in edit with the typed figures, so the test has to cancel
        // before it can close.
        EXPECT_TRUE(w.Query->isEditing());
        Click(w, "button_cancel");
        Click(w, "button_close");
    });
    EXPECT_EQ(MoneyTextToDecimal(stored("CHARGE_END_DATA", "2024年02月")), Decimal(100));
    // One message: neither the cancel nor the close adds another.
    EXPECT_EQ(boxes->texts(), QStringList{"该记录的状态已经被其他用户修改成 已审核，不能保存您修改后的数据"});
}

// The other workstation's audit is under way when the save starts and commits while the save
// waits for it: the reading is not written into the audited month.
TEST_P(SelectEditTotalMeterFormTest, AMonthAuditedWhileTheSaveWaitsIsNotSaved)
{
    show([this](TSelectEditTotalMeterForm& w) {
        w.Query->last();
        Click(w, "button_edit");
        // Typed before the peer starts, so that between the audit and the save there is nothing
        // but the click.
        typeOver(w.findChild<QLineEdit*>("CHARGE_END_DATA"), "999");
        SqlPeer auditor(database(),
                        {"UPDATE KX_MONTH_TOTAL_METER_TABLE SET STATUS = '已审核' WHERE CHARGE_MONTH = '2024年02月'"},
                        1500);
        // Without this wait the save could run before the peer's update, and would then rightly
        // store 999.
        ASSERT_TRUE(auditor.waitHeld());
        Click(w, "button_save");
        // The peer must have ended well before the results count; a failed update would leave the
        // month open and the later checks would mean nothing.
        EXPECT_TRUE(auditor.finish());
        EXPECT_TRUE(w.Query->isEditing());
        Click(w, "button_cancel");
        Click(w, "button_close");
    });
    EXPECT_EQ(MoneyTextToDecimal(stored("CHARGE_END_DATA", "2024年02月")), Decimal(100));
    // Shows that the audit was committed. The unchanged 100 is then due to the refusal and not to
    // an audit that never took place.
    EXPECT_EQ(stored("STATUS", "2024年02月"), "已审核");
    EXPECT_EQ(boxes->texts(), QStringList{"该记录的状态已经被其他用户修改成 已审核，不能保存您修改后的数据"});
}

// The month is audited elsewhere while the question is on screen: the answer finds it audited.
TEST_P(SelectEditTotalMeterFormTest, AMonthAuditedWhileTheDeleteIsAskedStays)
{
    show([this](TSelectEditTotalMeterForm& w) {
        w.Query->last();
        // The hook puts the peer's commit between the question and its answer. A status checked
        // before asking would still be unaudited, so the delete has to check again after the yes.
        boxes->onQuestion = PeerCommitsWhileAsked(
            database(), {"UPDATE KX_MONTH_TOTAL_METER_TABLE SET STATUS = '已审核' WHERE CHARGE_MONTH = '2024年02月'"});
        // The answer is set before the click, as the question is put and answered inside it.
        boxes->answer(true);
        Click(w, "button_delete");
        // Taken off again, so that no later question runs the peer's update a second time.
        boxes->onQuestion = {};
        Click(w, "button_close");
    });
    EXPECT_EQ(stored("STATUS", "2024年02月"), "已审核");
    EXPECT_EQ(boxes->texts(), (QStringList{"请确认是否删除 ?", "该记录的状态已经被其他用户修改成 已审核，不能被删除"}));
    // No box may be shown inside a transaction: its locks would be held for as long as the user
    // takes to read and answer.
    EXPECT_EQ(boxes->textsInTransaction(), QStringList());
}

TEST_P(SelectEditTotalMeterFormTest, ANewMonthBelongsToTheMeterAndStartsOpen)
{
    show([this](TSelectEditTotalMeterForm& w) {
        // March is new and goes in; January is already stored for this meter and is refused. The
        // order matters, because the refused row stays in edit and would be in the way of another
        // add.
        for (const char* month : {"2024年03月", "2024年01月"}) {
            Click(w, "Button_add");
            typeOver(w.findChild<QLineEdit*>("CHARGE_MONTH"), QString::fromUtf8(month));
            // The start reading is left empty and counts as 0, so the usage is 40 - 0 = 40.
            typeOver(w.findChild<QLineEdit*>("CHARGE_END_DATA"), "40");
            Click(w, "button_save");
        }
        EXPECT_TRUE(w.Query->isEditing()) << "a second row of a month is refused";
        Click(w, "button_cancel");
        Click(w, "button_close");
    });
    // Status, room type and item name were never typed. The window has to fill them from the meter
    // it stands on, or the new month would belong to no meter.
    EXPECT_EQ(stored("STATUS", "2024年03月"), "未审核");
    EXPECT_EQ(stored("ROOM_TYPE_ID", "2024年03月"), "001");
    EXPECT_EQ(stored("CHARGE_ITEM_NAME", "2024年03月"), "水费");
    EXPECT_EQ(MoneyTextToDecimal(stored("CHARGE_MOVE_DATA", "2024年03月")), Decimal(40));
    EXPECT_EQ(boxes->texts(), QStringList{"收费项目重复,该费用年月该物业已有该收费项目记录"});
}

// A month typed with blanks around it is the stored month: a second row of it is refused, audited
// or not, and a new month typed so is stored bare.
TEST_P(SelectEditTotalMeterFormTest, AMonthTypedWithBlanksMeetsTheStoredMonth)
{
    const QString duplicate = "收费项目重复,该费用年月该物业已有该收费项目记录";
    exec("UPDATE KX_MONTH_TOTAL_METER_TABLE SET STATUS = '已审核' WHERE CHARGE_MONTH = '2024年02月'");
    show([&](TSelectEditTotalMeterForm& w) {
        // Adds one month and gives back the messages this one save raised. Boxes are cleared
        // first, and a refused row is cancelled at the end, so each call starts from browsing with
        // an empty list.
        const auto addMonth = [&](const QString& month) {
            boxes->boxes.clear();
            Click(w, "Button_add");
            typeOver(w.findChild<QLineEdit*>("CHARGE_MONTH"), month);
            Click(w, "button_save");
            // Taken before the cancel, so the answer holds what the save said and nothing that
            // came later.
            const QStringList said = boxes->texts();
            if (w.Query->isEditing())
                Click(w, "button_cancel");
            return said;
        };
        EXPECT_EQ(addMonth(" 2024年01月 "), QStringList{duplicate});
        EXPECT_EQ(addMonth("2024年02月  "), QStringList{duplicate}) << "audited, under another spelling";
        EXPECT_EQ(addMonth("  2024年03月"), QStringList{});
        // The month just saved with leading blanks now refuses its bare spelling, which it could
        // not do had the blanks been stored.
        EXPECT_EQ(addMonth("2024年03月"), QStringList{duplicate});
        Click(w, "button_close");
    });
    // The two seeded months and one March; the three refused rows left nothing behind.
    EXPECT_EQ(storedText("SELECT COUNT(*) FROM KX_MONTH_TOTAL_METER_TABLE"), "3");
    EXPECT_EQ(stored("STATUS", "2024年03月"), "未审核") << "stored without the blanks";
    EXPECT_EQ(stored("STATUS", "2024年02月"), "已审核");
}

// The readings are read whole while they are typed: one that is no number leaves the usage as it
// was (the digits after a "￥" are never taken for a reading), and the save names it. Both editors
// of a total meter's readings, the month history and the meter editor, follow the same way.
TEST_P(SelectEditTotalMeterFormTest, AReadingThatIsNoNumberLeavesTheUsageAndIsNamedAtTheSave)
{
    // The usage shown after the text is typed over 0 to 100 in the history, over 0 to 60 in the
    // editor: "12￥5" was 12 until the "￥".
    const struct {
        const char* field;
        QString typed;
        QString refusal;
        // The last usage that could be worked out. For "12￥5" the first two keys give 12 - 0 = 12,
        // and the "￥" then makes the text unreadable, so 12 stays. A text that starts with a
        // letter never gives a reading, and the 100 from before stays.
        int usage;
        // The editor gets a valid 60 first. As end reading that gives 60 - 0 = 60; as start
        // reading 100 - 60 = 40.
        int editorUsage;
    } cases[] = {
        {"CHARGE_END_DATA", "abc￥150", "终止表数是错误的数据", 100, 60},
        {"CHARGE_END_DATA", "-￥-150", "终止表数是错误的数据", 100, 60},
        {"CHARGE_END_DATA", "12￥5", "终止表数是错误的数据", 12, 12},
        {"CHARGE_START_DATA", "x￥50", "起始表数是错误的数据", 100, 40},
    };
    // Typed over the selected text, so that no empty box comes between.
    const auto replace = [](QLineEdit* edit, const QString& text) {
        edit->setFocus();
        edit->selectAll();
        TypeText(edit, text);
    };
    // Takes a plain QWidget, so that it serves the history window and the meter editor, which both
    // name the control after its column.
    const auto usage = [](QWidget& w) {
        return MoneyTextToDecimal(w.findChild<QLineEdit*>("CHARGE_MOVE_DATA")->text());
    };
    show([&](TSelectEditTotalMeterForm& w) {
        w.Query->first();
        for (const auto& c : cases) {
            SCOPED_TRACE(c.typed.toStdString());
            boxes->boxes.clear();
            // Each case starts a new edit and ends with a cancel, which brings back 0 to 100, so
            // no case builds on the figures of the one before.
            Click(w, "button_edit");
            replace(w.findChild<QLineEdit*>(c.field), c.typed);
            EXPECT_EQ(usage(w), Decimal(c.usage));
            Click(w, "button_save");
            EXPECT_TRUE(w.Query->isEditing());
            // One message, naming the very field that was typed, even where a usage is still on
            // show.
            EXPECT_EQ(boxes->texts(), QStringList{c.refusal});
            Click(w, "button_cancel");
        }
        Click(w, "button_close");
    });
    EXPECT_EQ(MoneyTextToDecimal(stored("CHARGE_END_DATA", "2024年01月")), Decimal(100));
    EXPECT_EQ(MoneyTextToDecimal(stored("CHARGE_MOVE_DATA", "2024年01月")), Decimal(100));

    // SetUp gives the meter itself no readings. It gets the same 0 to 100 as the months, and the
    // query is reopened because it still holds the row as first read.
    exec("UPDATE KX_TOTAL_METER_TABLE SET CHARGE_START_DATA = 0, CHARGE_END_DATA = 100, CHARGE_MOVE_DATA = 100");
    OpenTotalMeters(*meters, {}, {});
    TEditTotalMeterForm editor;
    editor.SourceQuery = meters.get();
    editor.Rights.Add = editor.Rights.Browse = true;
    // Queued before ShowModal, which does not return until the editor is closed.
    dialogs.then(Acting<TEditTotalMeterForm>([&](TEditTotalMeterForm& shown) {
        for (const auto& c : cases) {
            SCOPED_TRACE("meter editor: " + c.typed.toStdString());
            Click(shown, "button_edit");
            // The editor works on the shared query itself, so its edit state is read from meters.
            // If the edit did not start, the figures below would prove nothing.
            ASSERT_TRUE(meters->isEditing());
            // The valid 60 moves the usage away from the stored 100. What is kept afterwards is
            // then clearly the last good figure and not the stored one put back.
            replace(shown.findChild<QLineEdit*>(c.field), "60");
            replace(shown.findChild<QLineEdit*>(c.field), c.typed);
            EXPECT_EQ(usage(shown), Decimal(c.editorUsage));
            Click(shown, "button_cancel");
        }
        Click(shown, "button_close");
    }));
    editor.ShowModal();
}

// Where an Excel column of the print dialog carries a total, the total's text.
QString excelTotal(const TSelectPrintTableForm& dialog, const QString& field)
{
    // Columns and totals are two lists matched by position, and the totals may be the shorter one,
    // so the index is checked before it is used. A column without a total gives an empty text.
    for (int i = 0; i < dialog.GEXCEL_FIELDS.size(); ++i)
        if (dialog.GEXCEL_FIELDS[i].name == field)
            return i < dialog.GEXCEL_SUMS.size() ? dialog.GEXCEL_SUMS[i].name : QString();
    // Kept apart from the empty text, so a test can tell a column without a total from one that is
    // not exported at all.
    return "(no column)";
}

TEST_P(SelectEditTotalMeterFormTest, AFindNarrowsTheMonthsAndTheMonthIsPickedInThePeriodDialog)
{
    show([this](TSelectEditTotalMeterForm& w) {
        // The find window opens inside the click on button_find, so its steps are queued first.
        dialogs.then(Acting<TKXFindForm>([](TKXFindForm& form) {
            EXPECT_EQ(form.windowTitle().contains("总表历史数据"), true) << form.windowTitle().toStdString();
            form.ComboBox1->setCurrentIndex(form.ComboBox1->findText("费用年月"));
            form.ComboBox2->setCurrentIndex(form.ComboBox2->findText("等于"));
            form.TextEdit->setText("2024年02月");
            QTest::mouseClick(form.DownButton, Qt::LeftButton);
            QTest::mouseClick(form.SureButton, Qt::LeftButton);
        }));
        Click(w, "button_find");
        ASSERT_EQ(w.Query->recordCount(), 1);
        EXPECT_EQ(w.Query->fieldByName("CHARGE_MONTH").asString(), "2024年02月");
        EXPECT_TRUE(w.FindLabel->text().contains("2024年02月")) << w.FindLabel->text().toStdString();

        // Browsing, the month has no button; editing, it asks the period.
        EXPECT_FALSE(UserCanReach(w.MonthEdit->Button()));
        // The history window and the find window; nothing else has opened up to here.
        EXPECT_EQ(dialogs.opened(), 2);
        Click(w, "button_edit");
        dialogs.then(Acting<TSelectMonthForm>([](TSelectMonthForm& period) {
            EXPECT_EQ(period.windowTitle(), "费用年月输入窗口");
            period.SetText("2024年05月");
            Click(period, "Button_ok");
        }));
        QTest::mouseClick(w.MonthEdit->Button(), Qt::LeftButton);
        EXPECT_EQ(w.MonthEdit->text(), "2024年05月");
        // The month is part of what identifies the row, and the save changes it in place: May then
        // has one row and February none.
        Click(w, "button_save");
        Click(w, "button_close");
    });
    // COUNT(*) goes in where stored expects a column name.
    EXPECT_EQ(stored("COUNT(*)", "2024年05月"), "1");
    EXPECT_EQ(stored("COUNT(*)", "2024年02月"), "0");
}

TEST_P(SelectEditTotalMeterFormTest, ThePrintCarriesTheUsageTotalAndTheStepsMoveTheMeters)
{
    // A second meter with a usage of its own, so that the total shows whether another meter's
    // months are mixed in and the step buttons have somewhere to go.
    exec("INSERT INTO KX_TOTAL_METER_TABLE (ROOM_TYPE_ID, CHARGE_ITEM_NAME, CHARGE_TYPE_ID) VALUES ('001', '电费', '01')");
    exec("INSERT INTO KX_MONTH_TOTAL_METER_TABLE (ROOM_TYPE_ID, CHARGE_MONTH, CHARGE_ITEM_NAME, CHARGE_TYPE_ID, "
         "CHARGE_MOVE_DATA, STATUS) VALUES ('001', '2024年01月', '电费', '01', 7.5, '未审核')");
    // SetUp opened the query before this meter was there.
    OpenTotalMeters(*meters, {}, {});
    show([this](TSelectEditTotalMeterForm& w) {
        EXPECT_EQ(w.HeaderLabel->text(), "甲苑 水费") << "the meters come by item name";
        dialogs.then(Acting<TSelectPrintTableForm>([](TSelectPrintTableForm& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "设置总表历史数据(主从报表模版)");
            EXPECT_EQ(dialog.GPRINT_INDEX, "SelectEditTotalMeter");
            // 100 + 100 for the two months of the meter on show; with the other meter's 7.5 it
            // would be 207.5.
            EXPECT_EQ(MoneyTextToDecimal(excelTotal(dialog, "CHARGE_MOVE_DATA")), Decimal(200));
            // The column is exported but not summed, since adding up start readings gives no
            // meaningful figure.
            EXPECT_EQ(excelTotal(dialog, "CHARGE_START_DATA"), "");
            EXPECT_EQ(excelTotal(dialog, "ROOM_TYPE_ID"), "(no column)") << "hidden keys are not printed";
            EXPECT_TRUE(dialog.Button_Excel->isEnabled());
            Click(dialog, "Button_Close");
        }));
        Click(w, "Button_Print");
        EXPECT_TRUE(w.DBGrid1->isEnabled()) << "the list is given back after the print";

        Click(w, "button1_next");
        EXPECT_EQ(w.HeaderLabel->text(), "甲苑 电费");
        ASSERT_EQ(w.Query->recordCount(), 1);
        // fromParts(75, -1) is 75 times ten to the power -1, that is 7.5.
        EXPECT_EQ(MoneyTextToDecimal(w.Query->fieldByName("CHARGE_MOVE_DATA").asString()), Decimal::fromParts(75, -1));
        Click(w, "button1_next");
        EXPECT_EQ(boxes->last().text, "已到最后一个纪录");
        // At the end the step leaves the window on the last meter and does not wrap round to the
        // first.
        EXPECT_EQ(w.HeaderLabel->text(), "甲苑 电费");
        Click(w, "button1_first");
        // Two months again: the rows followed the step back to the first meter.
        EXPECT_EQ(w.Query->recordCount(), 2);
        Click(w, "button_close");
    });
}

}  // namespace
