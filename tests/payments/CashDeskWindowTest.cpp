// The cash desk as the status change opens it: the figures shown with jiao carried, a refused
// entry, a cancelled desk that writes nothing, the settlement, and the move back that withdraws it.
#include "BillFixture.h"

#include "component/dialog/SetStatusForm.h"
#include "component/edit/KXComboBox.h"
#include "component/edit/KXComboEdit.h"
#include "component/edit/KXEdit.h"
#include "foundation/Dialect.h"
#include "foundation/SessionOptions.h"
#include "framework/KXQuery.h"
#include "payments/BillColumns.h"
#include "payments/BillHeadQuery.h"
#include "payments/BillStatus.h"
#include "payments/POSPayForm.h"
#include "payments/BillSettlementHooks.h"
#include "report/DefaultTemplates.h"
#include "report/SelectPrintTableForm.h"
#include "shell/MainWindowSettings.h"
#include "foundation/ConnectionSettings.h"
#include "foundation/SessionWorkstation.h"
#include "foundation/StoredValueText.h"
#include "foundation/ValueCheck.h"
#include "support/DialogScript.h"
#include "support/PdfPrinter.h"
#include "support/ScopedEnv.h"
#include "support/SqlPeer.h"
#include "support/TypeText.h"
#include "support/UserFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDirIterator>
#include <QLabel>
#include <QTemporaryDir>
#include <functional>


namespace {

ModalHandler Choose(const QString& status)
{
    return Acting<TSetStatusForm>([status](TSetStatusForm& form) {
        form.KXComboBox1->setCurrentIndex(form.KXComboBox1->findText(status));
        Click(form, "Button_ok");
    });
}

}  // namespace

class CashDeskWindowTest : public BillTest {
protected:
    void SetUp() override
    {
        BillTest::SetUp();
        GCarryJiao = true;
        InstallCashDesk();
        exec("UPDATE KX_ROOM_TABLE SET CLIENT_PAY_SURPLUS = 0.30 WHERE ROOM_RECORD_ID = 'R1'");
        exec("INSERT INTO KX_CLIENT_PAY_MASTER_TABLE (PAY_RECORD_ID, ROOM_RECORD_ID, CLIENT_PAY_ID, CLIENT_NAME, "
             "CLIENT_PAY_MONEY, CLIENT_PAY_MODEL, STATUS) VALUES ('B1', 'R1', '1', '张三', 125.60, '现金', '待收款')");
        exec("INSERT INTO KX_CLIENT_PAY_DETAIL_TABLE (PAY_RECORD_ID, DETAIL_RECORD_ID, CHARGE_TYPE_ID, CHARGE_ITEM_NAME, "
             "CHARGE_OUGHT_ID, CURRENTLY_PAY_MONEY, CHARGE_REAL_MONEY) VALUES ('B1', 1, '01', '物业费', 'O1', 125.60, 125.60)");
        query = std::make_unique<TKXQuery>(nullptr);
        SetUpBillHeads(*query, ReadBillOptions());
        query->setSql(BillHeadSelect(SqlDialect::of(kMainDatabaseName)));
        query->OpenData();
    }
    void TearDown() override
    {
        EXPECT_EQ(dialogs.unexpected(), 0);
        BillSettlement() = {};
        GCarryJiao = false;
        GUserFromTable = false;
        LastCollectorName().clear();
        query.reset();
        BillTest::TearDown();
    }
    // The status chosen, then what the cash desk does when one opens.
    bool changeTo(const QString& status, bool currency = false, ModalHandler desk = {})
    {
        dialogs.then(Choose(status));
        if (desk)
            dialogs.then(std::move(desk));
        BillSettlementRequest request(*query);
        request.rights.Edit = true;
        request.rights.Verify = true;
        request.rights.Currency = currency;
        request.roomText = "幸福路101 张三";
        return ChangeBillStatus(request);
    }
    // Opens the desk on the bill and lets `enter` fill a box and settle. A refusal is said once, the
    // focus stays in that box and the bill, its receivable and the room stay as they were. True
    // when the bill was settled.
    bool settleAfter(const std::function<QLineEdit*(TPOSPayForm&)>& enter, const char* refusal)
    {
        boxes->boxes.clear();
        const ModalHandler desk = Acting<TPOSPayForm>([&](TPOSPayForm& desk) {
            QLineEdit* box = enter(desk);
            if (refusal) {
                EXPECT_EQ(desk.focusWidget(), box);
                Click(desk, "Button_Cancel");
            }
        });
        const bool settled = changeTo("已付款", false, desk);
        if (!refusal) {
            EXPECT_TRUE(settled) << boxes->texts().join('|').toStdString();
            return settled;
        }
        EXPECT_FALSE(settled);
        if (settled)  // the next case opens the desk again
            changeTo("待收款", true);
        EXPECT_EQ(boxes->texts(), QStringList{refusal});
        EXPECT_EQ(head("B1", "STATUS"), "待收款");
        EXPECT_EQ(roomBalance(), "0.3");
        EXPECT_EQ(owed(), "300");
        return false;
    }
    QString owed()
    {
        return QString::fromStdString(
            MoneyTextToDecimal(SelectFirstValue(kMainDatabaseName,
                                                "SELECT CHARGE_OWE_MONEY FROM KX_CLIENT_OUGHT_MONEY_TABLE WHERE CHARGE_OUGHT_ID = 'O1'")
                                   .toString())
                .toString());
    }

    std::unique_ptr<TKXQuery> query;
    ScopedModalScript dialogs;
};

TEST_P(CashDeskWindowTest, ShowsTheFiguresAndWritesNothingWhenCancelled)
{
    const ModalHandler desk = Acting<TPOSPayForm>([](TPOSPayForm& desk) {
        EXPECT_EQ(desk.Panel3->text(), "幸福路101 张三");
        // Every amount reads as money, whatever its shortest form: 125.6, 0.3, 125.3 and 125.
        EXPECT_EQ(desk.KXEdit26->text(), "125.60");
        EXPECT_EQ(desk.KXEdit14->text(), "0.30");
        EXPECT_EQ(desk.KXEdit1->text(), "125.30");
        EXPECT_EQ(desk.KXEdit5->text(), "125.00");
        EXPECT_EQ(desk.KXEdit6->text(), "-0.30");
        EXPECT_EQ(desk.KXComboEdit1->text(), "现金");
        EXPECT_EQ(desk.focusWidget(), desk.KXEdit2);
        TypeText(desk.KXEdit2, "200");
        EXPECT_EQ(desk.KXEdit3->text(), "75.00");
        Click(desk, "Button_Cancel");
    });
    EXPECT_FALSE(changeTo("已付款", false, desk));
    EXPECT_EQ(head("B1", "STATUS"), "待收款");
    EXPECT_EQ(roomBalance(), "0.3");
    EXPECT_EQ(owed(), "300");
}

TEST_P(CashDeskWindowTest, EveryAmountReadsAtTwoPlacesUnderEachCarryOption)
{
    // A room carrying nothing (null) and a bill of 223.45, with each carry option.
    exec("UPDATE KX_ROOM_TABLE SET CLIENT_PAY_SURPLUS = NULL WHERE ROOM_RECORD_ID = 'R1'");
    exec("UPDATE KX_CLIENT_PAY_MASTER_TABLE SET CLIENT_PAY_MONEY = 223.45 WHERE PAY_RECORD_ID = 'B1'");
    exec("UPDATE KX_CLIENT_PAY_DETAIL_TABLE SET CURRENTLY_PAY_MONEY = 223.45, CHARGE_REAL_MONEY = 223.45 "
         "WHERE PAY_RECORD_ID = 'B1'");
    query->CloseData();
    query->OpenData();
    struct Case {
        bool jiao, fen;
        QString paid, carried, change;
    };
    const Case cases[] = {
        {false, false, "223.45", "0.00", "76.55"},
        {false, true, "223.50", "0.05", "76.50"},
        {true, false, "223.00", "-0.45", "77.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.paid.toStdString());
        GCarryJiao = c.jiao;
        GCarryFen = c.fen;
        const ModalHandler desk = Acting<TPOSPayForm>([&c](TPOSPayForm& desk) {
            EXPECT_EQ(desk.KXEdit26->text(), "223.45");
            EXPECT_EQ(desk.KXEdit14->text(), "0.00");
            EXPECT_EQ(desk.KXEdit1->text(), "223.45");
            EXPECT_EQ(desk.KXEdit5->text(), c.paid);
            EXPECT_EQ(desk.KXEdit6->text(), c.carried);
            TypeText(desk.KXEdit2, "300");
            EXPECT_EQ(desk.KXEdit3->text(), c.change);
            Click(desk, "Button_Cancel");
        });
        EXPECT_FALSE(changeTo("已付款", false, desk));
    }
    GCarryFen = false;
}

TEST_P(CashDeskWindowTest, SettlesAfterItsChecksAndTheMoveBackWithdrawsIt)
{
    const ModalHandler desk = Acting<TPOSPayForm>([&](TPOSPayForm& desk) {
        // Overtyped to exactly one yuan short: refused, the limit is strict.
        desk.KXEdit5->setText("124.3");
        Click(desk, "Button_Save");
        EXPECT_EQ(boxes->texts().last(), "物业收费被设置成角钱结存,本次结存必须大于 -1");
        EXPECT_EQ(head("B1", "STATUS"), "待收款");
        desk.KXEdit5->setText("125");
        desk.KXComboEdit3->setText("李四");
        QTest::keyClick(&desk, Qt::Key_F2);
    });
    EXPECT_TRUE(changeTo("已付款", false, desk));
    EXPECT_EQ(head("B1", "STATUS"), "已付款");
    EXPECT_EQ(money("B1", "CLIENT_REAL_PAY_MONEY"), "125");
    EXPECT_EQ(money("B1", "CLIENT_CURRENTLY_SURPLUS"), "-0.3");
    EXPECT_EQ(query->fieldByName("STATUS").asString(), "已付款");
    EXPECT_EQ(roomBalance(), "-0.3");
    EXPECT_EQ(owed(), "174.4");
    EXPECT_EQ(LastCollectorName(), "李四");

    EXPECT_TRUE(changeTo("待收款", true));
    EXPECT_EQ(head("B1", "STATUS"), "待收款");
    EXPECT_EQ(head("B1", "VERIFY_NAME"), "U1");
    EXPECT_EQ(money("B1", "CLIENT_CURRENTLY_SURPLUS"), "0");
    EXPECT_EQ(roomBalance(), "0.3");
    EXPECT_EQ(owed(), "300");
}

TEST_P(CashDeskWindowTest, TypedValuesAreSettledExactlyOrRefusedByNameAndNothingIsWritten)
{
    struct Typed {
        QString paid;
        QString date;
        QString note;
        const char* stored;  // the paid amount stored; null when refused
        const char* carried;
        QString refusal;
    };
    const QString badDate = "错误的日期格式";
    const Typed cases[] = {
        {"125", "2024-02-29", "", "125", "-0.3", {}},
        {"￥125.5", "2024/2/29", "", "125.5", "0.2", {}},
        {"125.300", "2024-02-29", "", "125.3", "0", {}},
        {"99999999999.99", "9999-12-31", "", "99999999999.99", "99999999874.69", {}},
        {"9999999999999.99", "2024-02-29", "", "9999999999999.99", "9999999999874.69", {}},
        {"nan", "2024-02-29", "", nullptr, nullptr, "实交金额是错误的数据"},
        {"inf", "2024-02-29", "", nullptr, nullptr, "实交金额是错误的数据"},
        {"1e25", "2024-02-29", "", nullptr, nullptr, "实交金额是错误的数据"},
        // A figure is never rounded without a word.
        {"125.305", "2024-02-29", "", nullptr, nullptr, "实交金额最多有2位小数"},
        // Past the digits a two-place amount keeps exactly: the box typed into is at fault, not
        // the balance carried from it.
        {"10000000000000", "2024-02-29", "", nullptr, nullptr, "实交金额超出范围,整数部分最多13位"},
        {"999999999999999", "2024-02-29", "", nullptr, nullptr, "实交金额超出范围,整数部分最多13位"},
        {"125", "2023-02-29", "", nullptr, nullptr, badDate},
        {"125", "2024-02-30", "", nullptr, nullptr, badDate},
        {"125", "0000-00-00", "", nullptr, nullptr, badDate},
        {"125", "2024-13-45", "", nullptr, nullptr, badDate},
        {"125", "2024-02-29", QString(QChar(0xD800)) + "abc", nullptr, nullptr, "备注含有无效的字符"},
    };
    for (const Typed& c : cases) {
        SCOPED_TRACE((c.paid + " " + c.date).toStdString());
        boxes->boxes.clear();
        const ModalHandler desk = Acting<TPOSPayForm>([&](TPOSPayForm& desk) {
            desk.KXEdit5->setText(c.paid);
            desk.KXComboEdit2->setText(c.date);
            desk.KXEdit4->setText(c.note);
            QTest::keyClick(&desk, Qt::Key_F2);
            // A refused typed value takes the focus to its box.
            if (c.refusal.startsWith("实交金额")) {
                EXPECT_EQ(desk.focusWidget(), desk.KXEdit5);
            } else if (c.refusal.startsWith("备注")) {
                EXPECT_EQ(desk.focusWidget(), desk.KXEdit4);
            }
            if (desk.isVisible())
                Click(desk, "Button_Cancel");
        });
        const QString paidBefore = head("B1", "CLIENT_REAL_PAY_MONEY");
        const bool settled = changeTo("已付款", false, desk);
        if (!c.stored) {
            EXPECT_FALSE(settled);
            if (settled)  // the next case opens the desk again
                changeTo("待收款", true);
            EXPECT_EQ(boxes->texts().value(0), c.refusal);
            EXPECT_EQ(head("B1", "STATUS"), "待收款");
            EXPECT_EQ(head("B1", "CLIENT_REAL_PAY_MONEY"), paidBefore);
            EXPECT_EQ(roomBalance(), "0.3");
            EXPECT_EQ(owed(), "300");
            continue;
        }
        ASSERT_TRUE(settled);
        EXPECT_EQ(money("B1", "CLIENT_REAL_PAY_MONEY"), c.stored);
        EXPECT_EQ(money("B1", "CLIENT_CURRENTLY_SURPLUS"), c.carried);
        EXPECT_EQ(roomBalance(), c.carried);
        EXPECT_EQ(head("B1", "CLIENT_PAY_DATE").left(10), StoredDateText(ReadDateText(c.date)));
        ASSERT_TRUE(changeTo("待收款", true));
    }
}

// Each typed amount box reads its text whole: a sign, a "￥", grouping commas and decimals, nothing
// else. A refusal names the box and leaves the bill awaiting payment; a negative amount is refused
// too, whatever the carry options say.
TEST_P(CashDeskWindowTest, TypedAmountsAreReadWholeOrRefusedByName)
{
    struct Typed {
        bool received;  // typed into 实收金额, else into 实交金额
        QString text;
        const char* stored;  // the paid amount stored; null when refused
        const char* refusal;
    };
    const Typed cases[] = {
        {false, "-￥125", nullptr, "实交金额不能是负数"},
        {false, "12￥5", nullptr, "实交金额是错误的数据"},
        {false, "abc￥5", nullptr, "实交金额是错误的数据"},
        {false, "1 25", nullptr, "实交金额是错误的数据"},
        {false, "12,5", nullptr, "实交金额是错误的数据"},
        {false, "0,125", nullptr, "实交金额是错误的数据"},
        {false, "00,300", nullptr, "实交金额是错误的数据"},
        {false, "300.004", nullptr, "实交金额最多有2位小数"},
        {false, "123456789012345", nullptr, "实交金额超出范围,整数部分最多13位"},
        {false, "125", "125", nullptr},
        {false, "￥125", "125", nullptr},
        {false, "1,250.00", "1250", nullptr},
        {true, "-￥125", nullptr, "实收金额不能是负数"},
        {true, "12￥5", nullptr, "实收金额是错误的数据"},
        {true, "abc￥500", nullptr, "实收金额是错误的数据"},
        {true, "1 25", nullptr, "实收金额是错误的数据"},
        {true, "0,125", nullptr, "实收金额是错误的数据"},
        {true, "00,300", nullptr, "实收金额是错误的数据"},
        {true, "300.004", nullptr, "实收金额最多有2位小数"},
        {true, "123456789012345", nullptr, "实收金额超出范围,整数部分最多13位"},
        {true, "125", "125", nullptr},
        {true, "￥125", "125", nullptr},
        {true, "1,250.00", "125", nullptr},
    };
    for (const Typed& c : cases) {
        SCOPED_TRACE((QString(c.received ? "实收金额 " : "实交金额 ") + c.text).toStdString());
        const bool settled = settleAfter(
            [&](TPOSPayForm& desk) {
                TKXEdit* box = c.received ? desk.KXEdit2 : desk.KXEdit5;
                box->clear();
                TypeText(box, c.text);
                // No figure is worked out from a text that is no number.
                if (c.refusal && !QString(c.refusal).endsWith("负数")) {
                    EXPECT_EQ((c.received ? desk.KXEdit3 : desk.KXEdit6)->text(), "");
                }
                Click(desk, "Button_Save");
                return box;
            },
            c.refusal);
        if (!settled)
            continue;
        EXPECT_EQ(head("B1", "STATUS"), "已付款");
        EXPECT_EQ(money("B1", "CLIENT_REAL_PAY_MONEY"), c.stored);
        ASSERT_TRUE(changeTo("待收款", true));
    }
}

// No box cuts a paste short: each takes it whole and the settlement reads it whole, refusing it
// by name. The texts are held to the GBK bytes of their columns, typed or pasted.
TEST_P(CashDeskWindowTest, EveryBoxTakesAPasteWholeAndItsTextIsCheckedInBytesByName)
{
    const QString tenChinese = "现金现金现金现金现金";  // 20 GBK bytes
    struct Input {
        const char* box;
        QString text;
        bool paste;
        const char* refusal;  // null when it settles
        const char* column;   // stored so, when it settles
    };
    const Input cases[] = {
        {"KXEdit2", "12,345,678.95", true, nullptr, nullptr},
        {"KXEdit2", "12,345,678.955", true, "实收金额最多有2位小数", nullptr},
        {"KXEdit5", "1,234,567,890,123.45", true, nullptr, "CLIENT_REAL_PAY_MONEY"},
        {"KXComboEdit2", "2024-02-29 10:30", true, nullptr, nullptr},
        {"KXComboEdit1", tenChinese, false, nullptr, "CLIENT_PAY_MODEL"},
        {"KXComboEdit1", tenChinese + "现", false, "付款方式太长,最多20个字节", nullptr},
        {"KXComboEdit1", QString(21, u'x'), true, "付款方式太长,最多20个字节", nullptr},
        {"KXComboEdit3", tenChinese, false, nullptr, "EMPLOYEE_NAME_PAY"},
        {"KXComboEdit3", tenChinese + "李", false, "收费人员太长,最多20个字节", nullptr},
        {"KXComboEdit3", QString(21, u'x'), true, "收费人员太长,最多20个字节", nullptr},
        {"KXEdit4", QString(161, u'x'), true, "备注太长,最多160个字节", nullptr},
        {"KXEdit4", QString(81, u'备'), false, "备注太长,最多160个字节", nullptr},
    };
    for (const Input& c : cases) {
        SCOPED_TRACE((QString(c.box) + " " + c.text).toStdString());
        const bool settled = settleAfter(
            [&](TPOSPayForm& desk) {
                auto* box = desk.findChild<QLineEdit*>(c.box);
                box->setFocus();
                box->selectAll();
                if (c.paste) {
                    QApplication::clipboard()->setText(c.text);
                    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
                } else {
                    QTest::keyClick(box, Qt::Key_Delete);
                    TypeText(box, c.text);
                }
                EXPECT_EQ(box->text(), c.text);
                QTest::keyClick(&desk, Qt::Key_F2);
                return box;
            },
            c.refusal);
        if (!settled)
            continue;
        if (c.column == QString("CLIENT_REAL_PAY_MONEY")) {
            EXPECT_EQ(money("B1", c.column), "1234567890123.45");
        } else if (c.column) {
            EXPECT_EQ(head("B1", c.column), c.text);
        }
        ASSERT_TRUE(changeTo("待收款", true));
    }
}

// A room whose stored balance has more digits than a desk amount holds is refused naming that
// balance, not the balance carried out that the desk works out from it.
TEST_P(CashDeskWindowTest, ARoomBalancePastItsDigitsIsRefusedByItsCaption)
{
    exec("UPDATE KX_ROOM_TABLE SET CLIENT_PAY_SURPLUS = 100000000000000 WHERE ROOM_RECORD_ID = 'R1'");
    const ModalHandler desk = Acting<TPOSPayForm>([](TPOSPayForm& desk) {
        QTest::keyClick(&desk, Qt::Key_F2);
        Click(desk, "Button_Cancel");
    });
    EXPECT_FALSE(changeTo("已付款", false, desk));
    EXPECT_EQ(boxes->texts(), QStringList{"收费余额超出范围,整数部分最多13位"});
    EXPECT_EQ(head("B1", "STATUS"), "待收款");
    EXPECT_EQ(roomBalance(), "100000000000000");
}

// The collector logged on before another workstation deleted or stopped him, or took his right to
// collect: the desk he opened before refuses the settlement and writes nothing.
TEST_P(CashDeskWindowTest, ACollectorDeletedOrStoppedSinceTheDeskOpenedCannotSettle)
{
    const struct {
        const char* what;
        QStringList elsewhere;
        QString refusal;
    } cases[] = {
        {"deleted",
         {"DELETE FROM SYS_RIGHT_TABLE WHERE USE_ID = 'U1'", "DELETE FROM SYS_USER_TABLE WHERE USE_ID = 'U1'"},
         "用户 U1 已被其它用户删除，不能继续操作"},
        {"stopped", {"UPDATE SYS_USER_TABLE SET STOP_RIGHT = '停用' WHERE USE_ID = 'U1'"}, "用户 U1 已被停用，不能继续操作"},
        {"right taken",
         {"UPDATE SYS_RIGHT_TABLE SET EDIT_RIGHT = '否' WHERE USE_ID = 'U1'"},
         "用户 U1 的使用权限已被取消，不能继续操作"},
    };
    GUserFromTable = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        exec("DELETE FROM SYS_RIGHT_TABLE");
        exec("DELETE FROM SYS_USER_TABLE");
        InsertTestUser({"U1", "U1", "pw"});
        exec("INSERT INTO SYS_RIGHT_TABLE (USE_ID, COMPOSE_ID, PROGRAM_ID, EDIT_RIGHT) VALUES ('U1', 1, 3, '是')");
        boxes->boxes.clear();
        const ModalHandler desk = Acting<TPOSPayForm>([&](TPOSPayForm& desk) {
            SqlPeer other(database(), c.elsewhere);
            ASSERT_TRUE(other.finish()) << other.output().toStdString();
            desk.KXEdit5->setText("125");
            QTest::keyClick(&desk, Qt::Key_F2);
            EXPECT_TRUE(desk.isVisible());
            Click(desk, "Button_Cancel");
        });
        EXPECT_FALSE(changeTo("已付款", false, desk));
        EXPECT_EQ(boxes->texts(), QStringList{c.refusal});
        EXPECT_EQ(head("B1", "STATUS"), "待收款");
        EXPECT_EQ(roomBalance(), "0.3");
        EXPECT_EQ(owed(), "300");
    }
}

// On a new database the print keys list the first run's receipt, found in the catalogue though the
// desk also reads templates from the data folder, and print the bill into a PDF without a printer.
TEST_P(CashDeskWindowTest, PrintsTheBillAsAReceiptOnANewDatabase)
{
    QTemporaryDir home;
    const ScopedEnv data("XDG_DATA_HOME", home.filePath("data").toUtf8());
    const QDir start = QDir::current();
    SetLocalDataFolders();
    EXPECT_EQ(GReportFileFolder, DefaultSqliteFolder());
    EXPECT_TRUE(GReportFileFolder.startsWith(home.path()));
    ASSERT_TRUE(LoadDefaultTemplates());
    ScopedNoPrinter noPrinter;
    const ModalHandler desk = Acting<TPOSPayForm>([&](TPOSPayForm& desk) {
        dialogs.then(Acting<TSelectPrintTableForm>([](TSelectPrintTableForm& print) {
            EXPECT_EQ(print.TemplateTitles(), QStringList{"物业收费收据"});
            Click(print, "Button_Print");
            Click(print, "Button_Close");
        }));
        QTest::keyClick(&desk, Qt::Key_F7);
        Click(desk, "Button_Cancel");
    });
    BillSettlementRequest request(*query);
    request.rights.Edit = request.rights.Verify = request.rights.Print = true;
    request.roomText = "幸福路101 张三";
    dialogs.then(Choose("已付款"));
    dialogs.then(desk);
    EXPECT_FALSE(ChangeBillStatus(request));
    const QStringList pages = noPrinter.pages();
    ASSERT_EQ(pages.size(), 1) << boxes->texts().join('|').toStdString();
    EXPECT_TRUE(PageHoldsFilled(pages[0], {"物业收费收据", "幸福路", "101", "张三", "现金", "物业费", "125.60",
                                           "交费金额", "收费项目"}));
    // No folder named after the original's drive, where the program started or in its data folder.
    EXPECT_FALSE(start.exists("C:"));
    QDirIterator it(home.path(), QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        EXPECT_NE(QFileInfo(it.next()).fileName(), "C:") << it.filePath().toStdString();
}

TENEMO_ON_EVERY_ENGINE(CashDeskWindowTest);
