/*
 * Opens the window that lists one room's receivables and steps it through the rooms of its caller.
 * The window is handed a pointer to the caller's open room query, and the room that query stands
 * on decides what is listed, whom a new receivable belongs to and what is printed. The rights are
 * set on the window before it is shown. Dialogs raised by its buttons are modal, so their answers
 * are queued before the click.
 */
#include "ReceivableFixture.h"
#include "component/dialog/SetStatusForm.h"
#include "component/edit/KX3DLabel.h"
#include "component/edit/KXComboBox.h"
#include "framework/KXQuery.h"
#include "receivables/EditClientOughtMoneyForm.h"
#include "receivables/ReceivableWindows.h"
#include "receivables/SelectClientOughtChargeItemEditForm.h"
#include "report/DefaultTemplates.h"
#include "report/SelectPrintTableForm.h"
#include "support/PdfPrinter.h"
#include "support/DialogScript.h"

#include <QApplication>
#include <QPushButton>

namespace {

// R1 has one receivable and R2 two, so the lists differ in length as well as in ids and a list
// that failed to follow the room shows at once.
class RoomReceivablesTest : public ReceivableTest {
protected:
    void SetUp() override
    {
        ReceivableTest::SetUp();
        room("R1", "001001", "张三", "1");
        room("R2", "001001", "李四", "2");
        receivable("O1", "R1", "2024年04月");
        receivable("O2", "R2", "2024年04月");
        receivable("O3", "R2", "2024年05月");
        // Opened after the rooms are inserted, and sorted so that the query stands on R1 first and
        // R2 is the last room.
        rooms.setSql("SELECT * FROM KX_ROOM_TABLE ORDER BY ROOM_ORDER");
        rooms.OpenData();
    }
    void TearDown() override
    {
        EXPECT_EQ(dialogs.unexpected(), 0);
        ReceivableTest::TearDown();
    }
    // The occupant written here differs from the names of both rooms. A test can thus tell whether
    // a name was taken from the room or copied from a receivable.
    void receivable(const QString& id, const QString& room, const QString& month)
    {
        exec("INSERT INTO KX_CLIENT_OUGHT_MONEY_TABLE (CHARGE_OUGHT_ID, ROOM_RECORD_ID, CHARGE_MONTH, CHARGE_TYPE_ID, "
             "CHARGE_ITEM_NAME, CHARGE_MONEY, CHARGE_PAY_MONEY, CHARGE_OWE_MONEY, STATUS, CLIENT_NAME) "
             "VALUES (?, ?, ?, '01', '物业费', 50, 0, 50, '未审核', '某人')",
             {id, room, month});
    }
    static QStringList ids(TSelectClientOughtChargeItemEditForm& window)
    {
        QStringList result;
        for (int row = 0; row < window.Query->recordCount(); ++row)
            result << window.Query->cellValue(row, window.Query->fieldIndex("CHARGE_OUGHT_ID")).toString();
        return result;
    }

    // Shared with the window under test, which holds a pointer to it. As a member it outlives the
    // windows, which are local to the tests.
    TKXQuery rooms{nullptr};
    ScopedModalScript dialogs;
};

TEST_P(RoomReceivablesTest, TheRoomsReceivablesFollowTheCallersRooms)
{
    TSelectClientOughtChargeItemEditForm window;
    window.RoomQuery = &rooms;
    window.Rights.Add = window.Rights.Verify = window.Rights.Browse = true;
    window.show();
    QApplication::processEvents();
    EXPECT_EQ(ids(window), QStringList{"O1"});
    EXPECT_EQ(window.KX3DLabel1->Caption(), "幸福路R1室");
    // Moves on to R2. The second click finds no further room: it brings the message, and the list
    // stays as it is.
    Click(window.button1_next);
    EXPECT_EQ(ids(window), (QStringList{"O2", "O3"}));
    Click(window.button1_next);
    EXPECT_EQ(boxes->texts(), QStringList{"已到最后一个纪录"});
    EXPECT_EQ(ids(window), (QStringList{"O2", "O3"}));

    dialogs.then(Acting<TSetStatusForm>([](TSetStatusForm& form) {
        form.KXComboBox1->setCurrentIndex(form.KXComboBox1->findText("已审核"));
        Click(form, "Button_ok");
    }));
    Click(window.button_Ok);
    EXPECT_EQ(ought("R2", "STATUS", "2024年04月"), "已审核");

    // A new receivable belongs to the room shown, and takes no period from the row shown.
    dialogs.then(Acting<TEditClientOughtMoneyForm>([](TEditClientOughtMoneyForm& editor) {
        TKXQuery& q = *editor.SourceQuery;
        // The editor works on a row in insert state that already has the room filled in. The name
        // is the room's and not the one on the listed receivables, and the period is empty though
        // the listed rows have one.
        EXPECT_EQ(q.state(), DataSetState::Insert);
        EXPECT_EQ(q.fieldByName("ROOM_RECORD_ID").asString(), "R2");
        EXPECT_EQ(q.fieldByName("CLIENT_NAME").asString(), "李四");
        EXPECT_TRUE(q.fieldByName("CHARGE_MONTH").asString().isEmpty());
        // The new row is given up before the editor is closed.
        Click(editor, "button_cancel");
        Click(editor, "button_close");
    }));
    Click(window.button_add);
}

TEST_P(RoomReceivablesTest, TheRoomsReceivablesPrintThroughTheirDefaultTemplate)
{
    InstallReceivableTemplateColumns();
    ASSERT_TRUE(LoadDefaultTemplates());
    // The room query is moved before the window is built, so the window must open on R2, the
    // caller's current room, and not on the first.
    rooms.next();
    TSelectClientOughtChargeItemEditForm window;
    window.RoomQuery = &rooms;
    window.Rights.Print = window.Rights.Browse = true;
    window.show();
    QApplication::processEvents();
    ASSERT_EQ(ids(window), (QStringList{"O2", "O3"}));
    // Takes the place of a real printer and gives the printed pages back as text.
    ScopedPdfPrinter pdf;
    dialogs.then(Acting<TSelectPrintTableForm>([](TSelectPrintTableForm& dialog) {
        ASSERT_TRUE(dialog.SelectTemplate("物业应收费用资料"));
        Click(dialog, "Button_Print");
    }));
    Click(window, "Button_Print");
    EXPECT_EQ(boxes->texts(), QStringList());
    const QStringList pages = pdf.pages();
    ASSERT_EQ(pages.size(), 1);
    // Title, headings and both periods on the single page show that the whole list was printed and
    // not the current row alone.
    EXPECT_TRUE(PageHoldsFilled(pages[0], {"物业应收费用资料", "收费项目", "未交金额", "2024年04月", "2024年05月", "物业费", "50", "未审核"}));
}

TENEMO_ON_EVERY_ENGINE(RoomReceivablesTest);

}  // namespace
