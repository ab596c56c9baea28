// The receivable editor's boxes, the rules it shows and the wiring of its pickers and live
// figures; its commands are in EditClientOughtMoneyForm.cpp.
#include "receivables/EditClientOughtMoneyForm.h"
#include "component/edit/GbkByteLimit.h"

#include "component/edit/KX3DLabel.h"
#include "component/edit/KXDBComboEdit.h"
#include "component/edit/KXDBEdit.h"
#include "component/pick/ChoiceDialogs.h"
#include "framework/KXDataSource.h"
#include "framework/KXQuery.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// Builds every box bound to DS by field name, then wires pickers and live figures. The room and
// charge pickers are still null here because the creator sets them after construction, so handlers
// may reach them only when clicked, never while this runs.
TEditClientOughtMoneyForm::TEditClientOughtMoneyForm(QWidget* owner) : TKXBasePopEditShowForm(owner)
{
    setObjectName("EditClientOughtMoneyForm");
    setWindowTitle("应收费用录入编辑窗口");
    Button_Print->hide();
    button_Ok->hide();
    Label24 = new TKX3DLabel(ClientArea);
    Label24->setObjectName("Label24");
    Label24->SetAlignment(Qt::AlignHCenter);
    // A field is editable text unless told otherwise. The numeric flag adds the float edit type
    // and a typed length of 15; the readOnly flag also sets the tag property to 2.
    const auto edit = [this](const char* name, const char* field, bool readOnly = false, bool numeric = false) {
        auto* box = new TKXDBEdit(ClientArea);
        box->setObjectName(name);
        box->SetDataSource(DS);
        box->SetDataField(field);
        if (numeric) {
            box->SetEditType(etFloat);
            LimitTypedLength(box, 15);
        }
        if (readOnly) {
            box->SetReadOnly(true);
            box->setProperty("tag", 2);
        }
        return box;
    };
    const auto combo = [this](const char* name, const char* field) {
        auto* box = new TKXDBComboEdit(ClientArea);
        box->setObjectName(name);
        box->SetDataSource(DS);
        box->SetDataField(field);
        return box;
    };
    KXDBEdit4 = edit("KXDBEdit4", "CLIENT_NAME", true);
    KXDBComboEdit3 = combo("KXDBComboEdit3", "CHARGE_MONTH");
    KXDBComboEdit13 = combo("KXDBComboEdit13", "CHARGE_ITEM_NAME");
    KXDBComboEdit9 = combo("KXDBComboEdit9", "CHARGE_TYPE_NAME");
    KXDBComboEdit6 = combo("KXDBComboEdit6", "CHARGE_START_DATE");
    KXDBComboEdit14 = combo("KXDBComboEdit14", "CHARGE_END_DATE");
    KXDBComboEdit2 = combo("KXDBComboEdit2", "CHARGE_LIMIT_DATE");
    KXDBEdit79 = edit("KXDBEdit79", "CHARGE_START_DATA", false, true);
    KXDBEdit80 = edit("KXDBEdit80", "CHARGE_END_DATA", false, true);
    // Usage, wear, minimum and count can't be typed; the total, price and money below stay open,
    // so a user can override a worked-out figure.
    KXDBEdit81 = edit("KXDBEdit81", "CHARGE_MOVE_DATA", true, true);
    KXDBEdit82 = edit("KXDBEdit82", "CHARGE_WEAR", true, true);
    KXDBEdit5 = edit("KXDBEdit5", "CHARGE_MIN_NUMBER", true, true);
    KXDBEdit13 = edit("KXDBEdit13", "CHARGE_MONTH_NUMBER", true, true);
    KXDBEdit101 = edit("KXDBEdit101", "CHARGE_SUM_DATA", false, true);
    KXDBEdit83 = edit("KXDBEdit83", "CHARGE_PRICE", false, true);
    KXDBEdit99 = edit("KXDBEdit99", "CHARGE_MONEY", false, true);
    KXDBEdit1 = edit("KXDBEdit1", "CHARGE_EXPLAIN");
    // Paid and owed money are the cash desk's.
    KXDBEdit2 = edit("KXDBEdit2", "CHARGE_PAY_MONEY", true, true);
    KXDBEdit3 = edit("KXDBEdit3", "CHARGE_OWE_MONEY", true, true);
    KXDBEdit18 = edit("KXDBEdit18", "NOTE");

    auto* grid = new QGridLayout;
    // The order of this list is the order on screen, so moving an entry moves its box and every
    // one after it.
    const struct {
        const char* caption;
        QWidget* box;
    } places[] = {{"住户名称", KXDBEdit4},  {"费用年月", KXDBComboEdit3}, {"收费项目", KXDBComboEdit13},
                  {"收费类别", KXDBComboEdit9}, {"起始日期", KXDBComboEdit6}, {"起始表数", KXDBEdit79},
                  {"终止日期", KXDBComboEdit14}, {"终止表数", KXDBEdit80}, {"用量", KXDBEdit81},
                  {"分摊耗损", KXDBEdit82}, {"最小用量", KXDBEdit5},     {"计费次数", KXDBEdit13},
                  {"合计用量", KXDBEdit101}, {"收费价格", KXDBEdit83},   {"收费金额", KXDBEdit99},
                  {"已交金额", KXDBEdit2},   {"未交金额", KXDBEdit3},    {"交费期限", KXDBComboEdit2},
                  {"收费说明", KXDBEdit1},   {"备注", KXDBEdit18}};
    int at = 0;
    for (const auto& place : places) {
        auto* label = new QLabel(place.caption, ClientArea);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Three caption and box pairs fill a row, each pair taking two grid columns. The eighth
        // entry has at = 7, which gives row 2 with its caption in column 2 and its box in column
        // 3.
        grid->addWidget(label, at / 3, (at % 3) * 2);
        grid->addWidget(place.box, at / 3, (at % 3) * 2 + 1);
        ++at;
    }
    Panel3 = new QLabel(ClientArea);
    Panel3->setObjectName("Panel3");
    Panel3->setAutoFillBackground(true);
    auto* rules = new QVBoxLayout;
    // These lines only tell the user the rules; the figures themselves come from Recalculate, so a
    // change to either must be matched in the other. With usage 6, minimum 10, wear 2 and count 3
    // the total is (10 + 2) × 3 = 36, and a price of 2 makes the money 72.
    for (const char* rule : {"合计用量 = (用量 +分摊耗损) × 计费次数", "收费金额 = 合计用量 × 收费价格",
                             "当 最小用量 大于 用量 时，合计用量 = (最小用量 +分摊耗损) × 计费次数"}) {
        auto* label = new QLabel(rule, ClientArea);
        label->setStyleSheet("color: red");
        rules->addWidget(label);
    }
    auto* layout = new QVBoxLayout(ClientArea);
    layout->addWidget(Label24);
    layout->addLayout(grid);
    layout->addLayout(rules);
    layout->addWidget(Panel3);

    Button_Room = AddButton("Button_Room", "物业资料", 0, [this] { Button_RoomClick(); });
    button_Check = AddButton("button_Check", "审核", 0, [this] { button_CheckClick(); });

    connect(KXDBComboEdit3, &TKXCustomComboEdit::ButtonClick, this, [this] { RunGuarded([this] { PickMonth(); }); });
    connect(KXDBComboEdit13, &TKXCustomComboEdit::ButtonClick, this, [this] {
        RunGuarded([this] {
            // Editing is tested before the question is asked, so no choice dialog opens while the
            // record is only being viewed.
            if (Editing())
                PickItem(ChooseOfTwo("固定收费项目", "临时收费项目", "操作选择"));
        });
    });
    connect(KXDBComboEdit9, &TKXCustomComboEdit::ButtonClick, this, [this] { RunGuarded([this] { PickType(); }); });
    // One handler serves the three date boxes. The pointer is captured by value because the loop
    // variable is gone by the time a button is clicked.
    for (TKXDBComboEdit* box : {KXDBComboEdit6, KXDBComboEdit14, KXDBComboEdit2})
        connect(box, &TKXCustomComboEdit::ButtonClick, this, [this, box] { RunGuarded([this, box] { PickDate(box); }); });
    // textEdited fires for the user's typing but not for setText, so figures written back into the
    // boxes don't start another round.
    const auto live = [this](TKXDBEdit* box, Changed from) {
        connect(box, &QLineEdit::textEdited, this, [this, box, from] {
            if (!Editing())
                return;
            // The typed text goes into the record first: Recalculate is told only where to start,
            // not the new value.
            SourceQuery->fieldByName(box->DataField()).setAsString(box->text());
            Recalculate(from);
        });
    };
    // Each box starts the chain just after its own figure. A typed total starts at Money and is
    // not overwritten from the usage, and a typed amount starts at Owed and keeps its value.
    live(KXDBEdit79, Changed::Readings);
    live(KXDBEdit80, Changed::Readings);
    live(KXDBEdit101, Changed::Money);
    live(KXDBEdit83, Changed::Money);
    live(KXDBEdit99, Changed::Owed);
    DS->OnStateChange = [this](QObject*) {
        ShowHeader();
        Button_Room->setText(Editing() ? "物业选择" : "物业资料");
    };
}
