#include "ReceivableFixture.h"
#include "component/edit/KXComboBox.h"
#include "component/edit/KXComboEdit.h"
#include "component/edit/KXEdit.h"
#include "receivables/BatchParameterStore.h"
#include "receivables/EditChargeBatchForm.h"
#include "support/DialogScript.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class BatchWindowTest : public ReceivableTest {
protected:
    ScopedModalScript dialogs;
};

TEST_P(BatchWindowTest, ARunIsMadeFromTheWindowAndItsParametersAreKept)
{
    room("R1", "001001", "张三", "1");
    catalogue("物业费", "1010");
    fixedItem("R1", "物业费", {"10", "0", "0", "1", "2"});
    {
        TEditChargeBatchForm window;
        window.RoomTypeId = "001";
        window.RoomTypeName = "阳光花园";
        window.show();
        window.button_Check->click();
        EXPECT_EQ(boxes->texts(), QStringList{"必须有要批量生成的费用年月"});
        window.KXDBComboEdit3->setText("2024年05月");
        window.KXDBComboEdit13->setText("物业费");
        window.KXDBComboEdit6->setText("2024-05-01");
        window.KXDBComboEdit14->setText("2024-05-31");
        window.KXDBEdit83->setText("3");
        window.button_Check->click();
        EXPECT_EQ(boxes->texts().last(), "应收费用批量生成完成，共生成 1 条应收费用");
        EXPECT_EQ(window.result(), QDialog::Accepted);
        EXPECT_EQ(window.RanItem, "物业费");
    }
    EXPECT_EQ(amount("R1", "CHARGE_MONEY"), "30") << "the typed price overrides";
    {
        // Run again over the audited receivable: the message counts what stayed.
        exec("UPDATE KX_CLIENT_OUGHT_MONEY_TABLE SET STATUS = '已审核'");
        TEditChargeBatchForm window;
        window.RoomTypeId = "001";
        window.RoomTypeName = "阳光花园";
        window.show();
        window.button_Check->click();
        EXPECT_EQ(boxes->texts().last(), "应收费用批量生成完成，共生成 0 条应收费用，1 条已审核的应收费用没有改变");
    }
    const StoredBatchParameters kept = ReadBatchParameters(kMainDatabaseName);
    EXPECT_EQ(kept.values.month, "2024年05月");
    EXPECT_EQ(kept.values.price, "3");
    EXPECT_EQ(kept.values.count, "1");

    // Another workstation changes the note meanwhile; a second window's price change keeps it.
    exec("UPDATE KX_CLIENT_BATCH_OUGHT_MONEY_TABLE SET NOTE = '别人的'");
    TEditChargeBatchForm again;
    again.show();
    EXPECT_EQ(again.KXDBEdit83->text(), "3");
    again.KXDBEdit83->setText("4");
    again.button_close->click();
    const StoredBatchParameters after = ReadBatchParameters(kMainDatabaseName);
    EXPECT_EQ(after.values.price, "4");
    EXPECT_EQ(after.note, "别人的");
}

TENEMO_ON_EVERY_ENGINE(BatchWindowTest);

}  // namespace
