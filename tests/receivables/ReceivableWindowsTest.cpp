/*
 * Drives the batch window through its own boxes and buttons, then compares the message boxes, the
 * receivables made and the parameters stored. A successful run and a plain close both store the
 * parameters, and the next window starts from them, so several tests use one window to set up
 * another. Values go in by two routes: setText() puts a text in whole, past the limits on typing,
 * while TypeText() sends it through them. Boxes shown accumulate over a test, so a check reads the
 * last one or clears the list first.
 */
#include "ReceivableFixture.h"
#include "component/edit/KXComboBox.h"
#include "component/edit/KXComboEdit.h"
#include "component/edit/KXEdit.h"
#include "receivables/BatchParameterStore.h"
#include "receivables/EditChargeBatchForm.h"
#include "support/DialogScript.h"
#include "support/RightsFixture.h"
#include "support/SqlPeer.h"
#include "support/TypeText.h"
#include "support/UserGoneElsewhere.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Fixture for the batch window. Its helper supplies the least a run needs, and a test then changes
// the one box it is about.
class BatchWindowTest : public ReceivableTest {
protected:
    // Shows the window over the project with the period, item and dates a run needs.
    static void fillIn(TEditChargeBatchForm& window, const QString& start, const QString& end)
    {
        // The project is set before show(). The texts come after it, so that they replace whatever
        // the window has loaded from the kept parameters.
        window.RoomTypeId = "001";
        window.RoomTypeName = "阳光花园";
        window.show();
        window.KXDBComboEdit3->setText("2024年05月");
        window.KXDBComboEdit13->setText("物业费");
        window.KXDBComboEdit6->setText(start);
        window.KXDBComboEdit14->setText(end);
    }

    ScopedModalScript dialogs;
};

TEST_P(BatchWindowTest, ARunIsMadeFromTheWindowAndItsParametersAreKept)
{
    room("R1", "001001", "张三", "1");
    catalogue("物业费", "1010");
    // The leading 10 is the quantity: with the price 3 typed below, the receivable comes to 10 x 3
    // = 30.
    fixedItem("R1", "物业费", {"10", "0", "0", "1", "2"});
    {
        TEditChargeBatchForm window;
        window.RoomTypeId = "001";
        window.RoomTypeName = "阳光花园";
        window.show();
        // No period is set yet, so the run is refused. The window stays open after the message,
        // and the same window is then filled in and run.
        Click(window.button_Check);
        EXPECT_EQ(boxes->texts(), QStringList{"必须有要批量生成的费用年月"});
        window.KXDBComboEdit3->setText("2024年05月");
        window.KXDBComboEdit13->setText("物业费");
        window.KXDBComboEdit6->setText("2024-05-01");
        window.KXDBComboEdit14->setText("2024-05-31");
        window.KXDBEdit83->setText("3");
        Click(window.button_Check);
        EXPECT_EQ(boxes->texts().last(), "应收费用批量生成完成，共生成 1 条应收费用");
        EXPECT_EQ(window.result(), QDialog::Accepted);
        EXPECT_EQ(window.RanItem, "物业费");
    }
    EXPECT_EQ(amount("R1", "CHARGE_MONEY"), "30") << "the typed price overrides";
    {
        // Run again over the audited receivable: the message counts what stayed.
        exec("UPDATE KX_CLIENT_OUGHT_MONEY_TABLE SET STATUS = '已审核'");
        // Neither period, item nor dates are entered here. The window takes them from the
        // parameters the first run kept, and without them it would be refused like the first click
        // above.
        TEditChargeBatchForm window;
        window.RoomTypeId = "001";
        window.RoomTypeName = "阳光花园";
        window.show();
        Click(window.button_Check);
        EXPECT_EQ(boxes->texts().last(), "应收费用批量生成完成，共生成 0 条应收费用，1 条已审核的应收费用没有改变");
    }
    const StoredBatchParameters kept = ReadBatchParameters(kMainDatabaseName);
    EXPECT_EQ(kept.values.month, "2024年05月");
    EXPECT_EQ(kept.values.price, "3");
    EXPECT_EQ(kept.values.count, "1");

    // Another workstation changes the note meanwhile; a second window's price change keeps it.
    exec("UPDATE KX_CLIENT_BATCH_OUGHT_MONEY_TABLE SET NOTE = '别人的'");
    // This window loads the row that already carries the other workstation's note. Closing it has
    // to write the new price without blanking a column the test did not touch in the window.
    TEditChargeBatchForm again;
    again.show();
    EXPECT_EQ(again.KXDBEdit83->text(), "3");
    again.KXDBEdit83->setText("4");
    // Closing stores the parameters just as a run does, but makes no receivables.
    Click(again.button_close);
    const StoredBatchParameters after = ReadBatchParameters(kMainDatabaseName);
    EXPECT_EQ(after.values.price, "4");
    EXPECT_EQ(after.note, "别人的");
}

// The window was open before another workstation deleted or stopped its user: closing it keeps
// no parameters, and says nothing of them (his next action says why).
TEST_P(BatchWindowTest, TheParametersOfAUserGoneOrStoppedMeanwhileAreNotKept)
{
    const ScopedCheckedUser checked;
    for (const UserGoneCase& gone : UserGoneElsewhereCases("U1", "U1")) {
        SCOPED_TRACE(gone.what);
        // Each case leaves the user deleted or stopped, so he is put back before the next one.
        exec("DELETE FROM SYS_RIGHT_TABLE");
        exec("DELETE FROM SYS_USER_TABLE");
        InsertRightsUser("U1");
        // Drops the boxes of the cases before, so that the empty list expected below speaks for
        // this case alone.
        boxes->boxes.clear();
        // The order is the point: the window opens while the user is still good, the change comes
        // from outside, and then the window is closed.
        TEditChargeBatchForm window;
        fillIn(window, "2024-05-01", "2024-05-31");
        // The change is made by a separate peer on the same database. finish() is checked before
        // the click, so a peer that failed is reported with its output and not mistaken for a
        // window that kept quiet.
        SqlPeer other(database(), gone.elsewhere);
        ASSERT_TRUE(other.finish()) << other.output().toStdString();
        Click(window.button_close);
        EXPECT_EQ(boxes->texts(), QStringList());
        // Silence alone would not prove the point, as a window that stored the row would be silent
        // too.
        EXPECT_EQ(SelectFirstValue(kMainDatabaseName, "SELECT COUNT(*) FROM KX_CLIENT_BATCH_OUGHT_MONEY_TABLE").toInt(), 0);
    }
}

TEST_P(BatchWindowTest, TypedTextsAndDatesAreRefusedByNameAndNothingIsStored)
{
    room("R1", "001001", "张三", "1");
    catalogue("物业费", "1010");
    fixedItem("R1", "物业费", {"10", "0", "0", "1", "2"});
    // Reads one column of the kept row as text. Engines other than SQLite need the cast, which
    // gives a date its time part as well, as in 2024-05-31 00:00:00.
    const auto storedText = [&](const QString& column) {
        const QString cell = engine() == Engine::SQLite ? column : QString("CAST(%1 AS TEXT)").arg(column);
        return SelectFirstValue(kMainDatabaseName, "SELECT " + cell + " FROM KX_CLIENT_BATCH_OUGHT_MONEY_TABLE").toString();
    };
    // Lengths count bytes, two for each Chinese character. The first period has 4+2+2+2+2+1+2 = 15
    // bytes and the second, plain ASCII, 14, both over 12. Sixteen characters make 32 bytes, over
    // 30, and eleven make 22, over 20. QChar(0xD800) is half of a surrogate pair and no character
    // by itself. The date cases have the right shape but name no day of the calendar.
    struct Case {
        // A name and not a pointer, because each case builds a new window and looks the box up in
        // it.
        const char* box;  // the edit's object name
        QString typed;
        QString refusal;
    };
    // The texts as a stored older value or the program would set them, past what typing lets in.
    const Case cases[] = {
        {"KXDBComboEdit3", "2024年05月第1期", "费用年月太长,最多12个字节"},
        {"KXDBComboEdit3", "20240501-0531A", "费用年月太长,最多12个字节"},
        {"KXDBEdit1", QString(40, u'x'), "收费说明太长,最多30个字节"},
        {"KXDBEdit1", QString(16, u'说'), "收费说明太长,最多30个字节"},
        {"KXDBEdit1", QString("a") + QChar(0xD800), "收费说明含有无效的字符"},
        {"KXDBEdit18", QString(161, u'x'), "备注太长,最多160个字节"},
        {"KXDBComboEdit13", QString(11, u'费'), "收费项目太长,最多20个字节"},
        {"KXDBComboEdit6", "2024-02-30", "起始日期是错误的数据"},
        {"KXDBComboEdit6", "0000-00-00", "起始日期是错误的数据"},
        {"KXDBComboEdit14", "2024-13-45", "终止日期是错误的数据"},
        {"KXDBComboEdit2", "abc", "交费期限是错误的数据"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refusal.toStdString());
        TEditChargeBatchForm window;
        fillIn(window, "2024-05-01", "2024-05-31");
        QLineEdit* box = window.findChild<QLineEdit*>(c.box);
        ASSERT_TRUE(box);
        box->setText(c.typed);
        EXPECT_EQ(box->text(), c.typed) << "a text set whole stays whole, for its check to name";
        // Cleared after the filling in and before the click, so the list must hold the one refusal
        // and nothing else.
        boxes->boxes.clear();
        Click(window.button_Check);
        EXPECT_EQ(boxes->texts(), QStringList{c.refusal});
        // The refused box gets the focus. No focus at all is accepted as well, since Qt reports
        // none while no window of the program is active.
        EXPECT_TRUE(QApplication::focusWidget() == nullptr || QApplication::focusWidget() == box);
        Click(window.button_close);
        EXPECT_EQ(boxes->texts().last(), c.refusal) << "closing says it again and keeps nothing";
        // Neither a receivable nor a parameter row may exist after both the run and the close were
        // refused.
        EXPECT_EQ(count(), 0);
        EXPECT_EQ(SelectFirstValue(kMainDatabaseName, "SELECT COUNT(*) FROM KX_CLIENT_BATCH_OUGHT_MONEY_TABLE").toInt(), 0);
    }

    // A date typed short is the same real date, in the receivable and in the kept parameters.
    TEditChargeBatchForm window;
    // Month and day without their leading zeros are accepted: 2024-5-1 is stored as 2024-05-01.
    fillIn(window, "2024-5-1", "2024-5-31");
    window.KXDBComboEdit2->setText("2024-6-9");
    Click(window.button_Check);
    EXPECT_EQ(boxes->texts().last(), "应收费用批量生成完成，共生成 1 条应收费用");
    // SQLite gives the date text back as it was stored, while the cast on the other engines
    // appends midnight. The expected texts take the same suffix.
    const QString midnight = engine() == Engine::SQLite ? QString() : QString(" 00:00:00");
    const QString start = engine() == Engine::SQLite ? "CHARGE_START_DATE" : "CAST(CHARGE_START_DATE AS TEXT)";
    const QString limit = engine() == Engine::SQLite ? "CHARGE_LIMIT_DATE" : "CAST(CHARGE_LIMIT_DATE AS TEXT)";
    EXPECT_EQ(ought("R1", start), "2024-05-01" + midnight);
    EXPECT_EQ(ought("R1", limit), "2024-06-09" + midnight);
    EXPECT_EQ(storedText("CHARGE_END_DATE"), "2024-05-31" + midnight);
}

TEST_P(BatchWindowTest, TheTextBoxesHoldWhatTheirColumnsHold)
{
    TEditChargeBatchForm window;
    window.show();
    // The counterpart of the refusals above: here the texts are typed, and the box itself stops
    // them. The period stops after 4+2+2+2+2 = 12 bytes, so neither the 1 nor the character after
    // it gets in. Twenty characters at two bytes are cut to fifteen for 30 bytes, eleven to ten
    // for 20.
    struct Case {
        QLineEdit* box;
        QString typed;
        QString kept;
    };
    const Case cases[] = {
        {window.KXDBComboEdit3, "2024年05月第1期", "2024年05月第"},
        {window.KXDBEdit1, QString(40, u'x'), QString(30, u'x')},
        {window.KXDBEdit1, QString(20, u'说'), QString(15, u'说')},
        {window.KXDBComboEdit13, QString(11, u'费'), QString(10, u'费')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // Two cases share a box, so what the earlier one typed has to go first.
        c.box->clear();
        c.box->setFocus();
        TypeText(c.box, c.typed);
        EXPECT_EQ(c.box->text(), c.kept) << "typing stops at the column's bytes";
    }
}

// A period typed with blanks around it is that period: the run meets the receivables of the bare
// one, keeps the parameter bare, and an audited month stays audited, for the receivables and for
// the total meter's share.
TEST_P(BatchWindowTest, APeriodTypedWithBlanksIsThePeriodItself)
{
    room("R1", "001001", "张三", "1");
    catalogue("物业费", "1010");
    fixedItem("R1", "物业费", {"10", "0", "0", "1", "2"});
    // One complete run in a window of its own, returning the last message. Period and item are
    // typed again over what fillIn() set, because the blanks must arrive the way a user enters
    // them.
    const auto run = [&](const QString& period, const QString& item = "物业费") {
        TEditChargeBatchForm window;
        fillIn(window, "2024-05-01", "2024-05-31");
        for (const auto& [box, text] : {std::pair{window.KXDBComboEdit3, period}, {window.KXDBComboEdit13, item}}) {
            // Typing would otherwise add to the text fillIn() has put there.
            box->clear();
            box->setFocus();
            TypeText(box, text);
        }
        Click(window.button_Check);
        return boxes->texts().last();
    };
    EXPECT_EQ(run("2024年05月"), "应收费用批量生成完成，共生成 1 条应收费用");
    // Says 1 again because the receivable is not audited yet: the run replaces it, and the count
    // below stays at 1.
    EXPECT_EQ(run(" 2024年05月 "), "应收费用批量生成完成，共生成 1 条应收费用");
    EXPECT_EQ(count(), 1) << "rewritten, not billed twice";
    EXPECT_EQ(count("CHARGE_MONTH = '2024年05月'"), 1);
    EXPECT_EQ(ReadBatchParameters(kMainDatabaseName).values.month, "2024年05月");
    exec("UPDATE KX_CLIENT_OUGHT_MONEY_TABLE SET STATUS = '已审核'");
    // With the receivable audited the same period makes nothing, and the message counts it as left
    // unchanged.
    EXPECT_EQ(run("  2024年05月"), "应收费用批量生成完成，共生成 0 条应收费用，1 条已审核的应收费用没有改变");
    EXPECT_EQ(count(), 1);

    // The total meter's month, audited, refuses the sharing under either spelling.
    catalogue("水费", "101201");
    fixedItem("R1", "水费", {"400", "0", "0", "1", "2"}, {"0", "400"});
    exec("INSERT INTO KX_TOTAL_METER_TABLE (ROOM_TYPE_ID, CHARGE_ITEM_NAME, CHARGE_TYPE_ID, CHARGE_START_DATE, "
         "CHARGE_END_DATE, CHARGE_MOVE_DATA) VALUES ('001', '水费', '01', '2024-05-01', '2024-05-31', 500)");
    // This audited row for the month is what refuses the run. The blanks must not hide it, neither
    // those around the period nor those around the item.
    exec("INSERT INTO KX_MONTH_TOTAL_METER_TABLE (ROOM_TYPE_ID, CHARGE_MONTH, CHARGE_ITEM_NAME, CHARGE_TYPE_ID, STATUS) "
         "VALUES ('001', '2024年05月', '水费', '01', '已审核')");
    const QString frozen = "阳光花园 的该收费项目的总表抄表的历史数据中该年月的抄表记录的状态是 已审核，不能生成应收费用";
    EXPECT_EQ(run("2024年05月", "水费"), frozen);
    EXPECT_EQ(run(" 2024年05月", " 水费 "), frozen);
    EXPECT_EQ(count("CHARGE_ITEM_NAME = '水费'"), 0);
    // The refused runs added no second row for the month under a spelling with blanks.
    EXPECT_EQ(SelectFirstValue(kMainDatabaseName, "SELECT COUNT(*) FROM KX_MONTH_TOTAL_METER_TABLE").toInt(), 1);
}

// A number box that does not read whole, or holds a number its column cannot keep, is said by name
// when the window closes and keeps nothing: the price stays what it was, never a 0 that would
// override every room's price. The run refuses it by the same sentence.
TEST_P(BatchWindowTest, NumbersTypedAreKeptOnlyWhenTheyReadWhole)
{
    room("R1", "001001", "张三", "1");
    catalogue("物业费", "1010");
    fixedItem("R1", "物业费", {"10", "0", "0", "1", "2"});
    {
        // Stores the price 3 that each refused window below must leave in place.
        TEditChargeBatchForm window;
        fillIn(window, "2024-05-01", "2024-05-31");
        window.KXDBEdit83->setFocus();
        TypeText(window.KXDBEdit83, "3");
        Click(window.button_close);
    }
    ASSERT_EQ(ReadBatchParameters(kMainDatabaseName).values.price, "3");
    struct Case {
        const char* box;
        QString typed;
        QString refusal;
    };
    // A lone sign or point can be typed as the start of a number but is none. The two long ones
    // read as numbers and fail on size: 15 digits before the point where 14 fit, and 16
    // significant digits where 15 are kept exactly.
    const Case cases[] = {
        {"KXDBEdit83", "-", "收费价格是错误的数据"},
        {"KXDBEdit83", ".", "收费价格是错误的数据"},
        {"KXDBEdit83", "-.", "收费价格是错误的数据"},
        {"KXDBEdit7", "-", "分摊系数是错误的数据"},
        {"KXDBEdit82", ".", "分摊耗损是错误的数据"},
        {"KXDBEdit83", "123456789012345", "收费价格超出范围,整数部分最多14位"},
        {"KXDBEdit82", "1234567890123456", "分摊耗损的有效数字超过15位,不能准确保存"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        boxes->boxes.clear();
        {
            TEditChargeBatchForm window;
            fillIn(window, "2024-05-01", "2024-05-31");
            // QApplication::focusWidget() looks at the active window, so the focus check below
            // needs this one to be active.
            QApplication::setActiveWindow(&window);
            QLineEdit* box = window.findChild<QLineEdit*>(c.box);
            box->setFocus();
            // The price box opens with the kept 3 in it. Emptied by keys, it then holds the typed
            // text alone, where "-" would otherwise join the 3.
            box->selectAll();
            QTest::keyClick(box, Qt::Key_Delete);
            TypeText(box, c.typed);
            // Proves that typing lets the text in, so the refusal comes from the check on the
            // whole number.
            ASSERT_EQ(box->text(), c.typed);
            Click(window.button_Check);
            EXPECT_EQ(boxes->texts(), QStringList{c.refusal});
            EXPECT_EQ(QApplication::focusWidget(), box);
            Click(window.button_close);
            EXPECT_EQ(boxes->texts(), (QStringList{c.refusal, c.refusal})) << "closing says it and keeps nothing";
        }
        const StoredBatchParameters kept = ReadBatchParameters(kMainDatabaseName);
        EXPECT_EQ(kept.values.price, "3");
        // These two were empty when the price was stored, so a refused entry has to leave them
        // empty and not turn them into 0.
        EXPECT_EQ(kept.values.modulus, "");
        EXPECT_EQ(kept.values.loss, "");
        EXPECT_EQ(count(), 0);
    }
}

// The run takes a typed number as the parameters keep it, at its column's places: a price of
// seven places prices the run as the kept price prices the next one.
TEST_P(BatchWindowTest, TheRunReadsATypedNumberAsItIsKept)
{
    room("R1", "001001", "张三", "1");
    catalogue("物业费", "1010");
    // The large quantity makes the rounding visible. At six places 0.0000005 becomes 0.000001, and
    // 1000000 times that is 1, while the price as typed would give 0.5.
    fixedItem("R1", "物业费", {"1000000", "0", "0", "1", "2"});
    TEditChargeBatchForm window;
    fillIn(window, "2024-05-01", "2024-05-31");
    window.KXDBEdit83->setFocus();
    TypeText(window.KXDBEdit83, "0.0000005");
    Click(window.button_Check);
    EXPECT_EQ(boxes->texts().last(), "应收费用批量生成完成，共生成 1 条应收费用");
    EXPECT_EQ(ReadBatchParameters(kMainDatabaseName).values.price, "0.000001");
    EXPECT_EQ(amount("R1", "CHARGE_PRICE"), "0.000001");
    EXPECT_EQ(amount("R1", "CHARGE_MONEY"), "1") << "1000000 x 0.000001, the price it was stored with";
}

TENEMO_ON_EVERY_ENGINE(BatchWindowTest);

}  // namespace
