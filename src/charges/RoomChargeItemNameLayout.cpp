// The meter-reading window's tree, its two lists and mode buttons, and its two finds; what the
// commands do is in RoomChargeItemNameForm.cpp.
#include "charges/RoomChargeItemNameForm.h"

#include "charges/ChargeFindPicks.h"
#include "charges/RoomChargeItemNameFinds.h"
#include "charges/RoomChargeItemRecords.h"
#include "charges/RoomItemPayLinesHook.h"
#include "charges/SelectChargeItemEditForm.h"
#include "charges/SelectChargeTypeForm.h"
#include "charges/SelectClientOweMoneyForm.h"
#include "charges/TotalMeterRecords.h"
#include "component/edit/KX3DLabel.h"
#include "component/find/FindFormDialog.h"
#include "component/grid/GridTableView.h"
#include "component/grid/GridBinding.h"
#include "component/grid/KXNDBGrid.h"
#include "component/tree/KXTreeView.h"
#include "foundation/CodedTree.h"
#include "foundation/SqlHelpers.h"
#include "framework/FieldDescriptions.h"
#include "framework/KXChild.h"
#include "framework/KXDataSource.h"
#include "framework/KXQuery.h"
#include "rooms/SelectRoomTypeForm.h"

#include <QAbstractItemView>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A list's columns as its find offers them: the charge item and type through their pickers.
TFieldsDataArray PickerFindFields(const TFieldsDataArray& columns)
{
    auto fields = std::make_shared<std::vector<TFieldsData>>(*columns);
    UseChargeFindPickers(*fields);
    return fields;
}

// The reading list's columns and the two finds by payment, which have no column.
TFieldsDataArray FindFields(const TFieldsDataArray& columns)
{
    TFieldsDataArray fields = PickerFindFields(columns);
    for (const auto& [name, caption] : {std::pair{kOweField, "未收费项目"}, {kPayField, "已收费项目"}}) {
        TFieldsData find = DescribedField(name, caption, "N");
        find.FindKind = "BS";
        find.Visible = false;
        fields->push_back(find);
    }
    return fields;
}

}  // namespace

TRoomChargeItemNameForm::TRoomChargeItemNameForm(QWidget* owner) : TKXDForm(owner)
{
    setObjectName(kRoomChargeItemNameFormKey);
    setWindowTitle("物业固定收费仪表抄表窗口");
    KXChild->DataBaseName = kMainDatabaseName;
    GroupName = "物业收费管理";
    ProgramName = "物业固定计量仪表抄表";
    // Rooms get and lose their items in the per-room window; the list is read and changed here.
    for (QToolButton* hidden : {button_check, Button_Other})
        hidden->hide();
    // Add follows the mode (SwitchMode), not the list's state.
    DS->ButtonAdd = DS->ButtonCheck = nullptr;
    ShowMoveButtons();
    UpdateSQL1 = RoomItemReadingStatements();
    SetRoomItemReadingRules(*Query);

    auto* layout = new QHBoxLayout(Panel1);
    KXTreeView = new TKXTreeView(Panel1);
    KXTreeView->setObjectName("KXTreeView");
    KXTreeView->setHeaderHidden(true);
    KXTreeView->setMaximumWidth(220);
    layout->addWidget(KXTreeView);
    auto* side = new QVBoxLayout;
    KX3DLabel1 = new TKX3DLabel(Panel1);
    KX3DLabel1->setObjectName("KX3DLabel1");
    KX3DLabel1->SetCaption("查找条件：");
    side->addWidget(KX3DLabel1);
    DBGrid1 = new TKXNDBGrid(Panel1);
    DBGrid1->setObjectName("DBGrid1");
    BindGridToQuery(*DBGrid1, *Query, "RoomChargeItemName1", kRoomChargeItemLayoutTable);
    DBGrid1->SetFieldsData(Query->FieldsData());
    RestoreLayoutOnRightClick(*DBGrid1);
    connect(DBGrid1->view(), &QAbstractItemView::doubleClicked, this,
            [this] { RunGuarded([this] { button_editClick(); }); });
    side->addWidget(DBGrid1, 1);
    TotalQuery = new TKXQuery(this);
    TotalQuery->setObjectName("TotalQuery");
    UpdateSQL2 = TotalMeterStatements();
    TotalQuery->updateObject = &UpdateSQL2;
    SetTotalMeterRules(*TotalQuery);
    DBGrid2 = new TKXNDBGrid(Panel1);
    DBGrid2->setObjectName("DBGrid2");
    BindGridToQuery(*DBGrid2, *TotalQuery, "RoomChargeItemName2", kRoomChargeItemLayoutTable);
    DBGrid2->SetFieldsData(TotalQuery->FieldsData());
    RestoreLayoutOnRightClick(*DBGrid2);
    connect(DBGrid2->view(), &QAbstractItemView::doubleClicked, this,
            [this] { RunGuarded([this] { button_editClick(); }); });
    DBGrid2->hide();
    side->addWidget(DBGrid2, 1);
    auto* buttons = new QHBoxLayout;
    RadioRoomItems = new QRadioButton("物业固定收费仪表抄表", Panel1);
    RadioRoomItems->setObjectName("RadioRoomItems");
    RadioRoomItems->setChecked(true);
    RadioTotalMeters = new QRadioButton("总表走表量录入编辑", Panel1);
    RadioTotalMeters->setObjectName("RadioTotalMeters");
    for (QRadioButton* mode : {RadioRoomItems, RadioTotalMeters}) {
        buttons->addWidget(mode);
        connect(mode, &QRadioButton::toggled, this, [this, mode](bool on) {
            if (on)
                RunGuarded([this] { SwitchMode(); });
        });
    }
    buttons->addStretch();
    Button_room = new QPushButton("物业资料", Panel1);
    Button_room->setObjectName("Button_room");
    connect(Button_room, &QPushButton::clicked, this, [this] { RunGuarded([this] { Button_roomClick(); }); });
    buttons->addWidget(Button_room);
    Button_pay = new QPushButton("收费明细资料", Panel1);
    Button_pay->setObjectName("Button_pay");
    // The list carries the room on each row, so it is both the room and the item.
    connect(Button_pay, &QPushButton::clicked, this,
            [this] { RunGuarded([this] { OpenRoomItemPayLinesFrom(Button_pay, Query, Query, Rights); }); });
    buttons->addWidget(Button_pay);
    Button_history = new QPushButton("总表历史数据", Panel1);
    Button_history->setObjectName("Button_history");
    connect(Button_history, &QPushButton::clicked, this, [this] { RunGuarded([this] { Button_historyClick(); }); });
    Button_history->hide();
    buttons->addWidget(Button_history);
    buttons->addStretch();
    side->addLayout(buttons);
    layout->addLayout(side, 1);

    FindFormDialog = new TFindFormDialog(this);
    FindFormDialog->Caption = "物业固定收费";
    FindFormDialog->SetFieldsData(FindFields(Query->FieldsData()));
    FindFormDialog->PopupCondition = [this](QString& value, SqlCondition& condition, const QString& field) {
        return (field == kOweField || field == kPayField) && PickPaymentDay(value, condition, field);
    };
    const ChargeFindPickers pickers{[this] { return &ItemPicker(); }, [this] { return &TypePicker(); }};
    FindFormDialog->PopupWindow = ChargeFindPopup(pickers, "A");
    TotalFindDialog = new TFindFormDialog(this);
    TotalFindDialog->Caption = "总表走表量";
    TotalFindDialog->SetFieldsData(PickerFindFields(TotalQuery->FieldsData()));
    TotalFindDialog->PopupWindow = ChargeFindPopup(pickers, "B");
    ProjectId = kTreeRootId;
}

TRoomChargeItemNameForm::~TRoomChargeItemNameForm() = default;
