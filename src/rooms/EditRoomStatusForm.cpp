#include "rooms/EditRoomStatusForm.h"

#include "component/edit/KXComboEdit.h"
#include "component/edit/KXDBComboBox.h"
#include "component/edit/KXDBEdit.h"
#include "component/grid/KXNDBGrid.h"
#include "foundation/Dialect.h"
#include "foundation/Errors.h"
#include "foundation/NamedWidget.h"
#include "foundation/SessionAppearance.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ModalRunner.h"
#include "framework/FieldDescriptions.h"
#include "framework/FormControls.h"
#include "framework/KXDataSource.h"
#include "framework/KXQuery.h"
#include "rooms/RoomStatusRecords.h"
#include "rooms/RoomStatusTypes.h"
#include "rooms/StatusColourText.h"

#include <QColorDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QValidator>
#include <QVBoxLayout>

namespace {

constexpr const char* kTable = "KX_ROOM_STATUS_TABLE";

// The kind is chosen from its list: only a whole kind, or nothing yet, can stand in the box.
class StatusTypeValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        if (input.isEmpty())
            return Intermediate;
        return RoomStatusTypeNames().contains(input) ? Acceptable : Invalid;
    }
};

TFieldsData described(const char* field, const char* caption, const char* type, bool required, bool inGrid)
{
    TFieldsData d = DescribedField(field, caption, type, required);
    d.Visible = inGrid;
    return d;
}

}  // namespace

TEditRoomStatusForm::TEditRoomStatusForm(QWidget* owner) : TKXBasePopForm(owner)
{
    setObjectName(kEditRoomStatusFormKey);
    setWindowTitle("物业状态颜色录入编辑窗口");
    resize(640, 420);

    Query->SetTableName(kTable);
    Query->setSql("SELECT  *  FROM  KX_ROOM_STATUS_TABLE ORDER BY STATUS_ORDER,ROOM_STATUS");
    const QString columns = "ROOM_STATUS_ID, ROOM_STATUS, STATUS_TYPE, STATUS_COLOR, STATUS_ORDER, NOTE, "
                            "EDIT_NAME, EDIT_DATE, CREATE_NAME, CREATE_DATE";
    UpdateSQL1.insertSql = "INSERT INTO KX_ROOM_STATUS_TABLE (" + columns + ") VALUES (:ROOM_STATUS_ID, :ROOM_STATUS, "
                           ":STATUS_TYPE, :STATUS_COLOR, :STATUS_ORDER, :NOTE, :EDIT_NAME, :EDIT_DATE, :CREATE_NAME, "
                           ":CREATE_DATE)";
    UpdateSQL1.modifySql = "UPDATE KX_ROOM_STATUS_TABLE SET ROOM_STATUS_ID = :ROOM_STATUS_ID, ROOM_STATUS = :ROOM_STATUS, "
                           "STATUS_TYPE = :STATUS_TYPE, STATUS_COLOR = :STATUS_COLOR, STATUS_ORDER = :STATUS_ORDER, "
                           "NOTE = :NOTE, EDIT_NAME = :EDIT_NAME, EDIT_DATE = :EDIT_DATE, CREATE_NAME = :CREATE_NAME, "
                           "CREATE_DATE = :CREATE_DATE\nWHERE ROOM_STATUS_ID = :OLD_ROOM_STATUS_ID";
    UpdateSQL1.deleteSql = "DELETE FROM KX_ROOM_STATUS_TABLE WHERE ROOM_STATUS_ID = :OLD_ROOM_STATUS_ID";
    Query->beforePost = [this](TDataSet&) { QueryBeforePost(); };
    Query->afterScroll = [this](TDataSet&) { QueryAfterScroll(); };

    KXDBEdit1 = named(new TKXDBEdit(ClientArea), "KXDBEdit1");
    KXDBEdit1->SetDataField("ROOM_STATUS");
    KXDBComboBox1 = named(new TKXDBComboBox(ClientArea), "KXDBComboBox1");
    KXDBComboBox1->addItems(RoomStatusTypeNames());
    KXDBComboBox1->lineEdit()->setValidator(new StatusTypeValidator(KXDBComboBox1));
    KXDBComboBox1->SetDataField("STATUS_TYPE");
    KXDBEdit3 = named(new TKXDBEdit(ClientArea), "KXDBEdit3");
    KXDBEdit3->SetDataField("STATUS_TYPE");
    KXDBEdit3->setFocusPolicy(Qt::ClickFocus);
    KXDBEdit2 = named(new TKXDBEdit(ClientArea), "KXDBEdit2");
    KXDBEdit2->SetDataField("NOTE");
    for (TKXDBEdit* edit : {KXDBEdit1, KXDBEdit3, KXDBEdit2})
        edit->SetDataSource(DS);
    KXDBComboBox1->SetDataSource(DS);
    // The two type controls share one place; the state decides which is in front.
    TypeStack = named(new QStackedWidget(ClientArea), "TypeStack");
    TypeStack->addWidget(KXDBEdit3);
    TypeStack->addWidget(KXDBComboBox1);
    TypeStack->setSizePolicy(KXDBEdit1->sizePolicy());
    TypeStack->setFixedHeight(KXDBComboBox1->sizeHint().height());

    // Tag 2: always read-only, its button usable only while a record is added or edited.
    KXComboEdit2 = named(new TKXComboEdit(ClientArea), "KXComboEdit2");
    KXComboEdit2->setProperty("tag", 2);
    KXComboEdit2->SetReadOnly(true);
    KXComboEdit2->SetGlyphKind(gkEllipsis);
    QPalette blueType = KXComboEdit2->palette();
    blueType.setColor(QPalette::Text, Qt::blue);
    KXComboEdit2->setPalette(blueType);
    connect(KXComboEdit2, &TKXCustomComboEdit::ButtonClick, this,
            [this] { RunGuarded([this] { KXComboEdit2ButtonClick(); }); });
    ColorDialog = named(new QColorDialog(this), "ColorDialog");
    ColorDialog->setOption(QColorDialog::DontUseNativeDialog);

    auto* record = new QGridLayout;
    auto addRow = [&](int row, int column, const char* caption, QWidget* control) {
        auto* label = new QLabel(QString::fromUtf8(caption), ClientArea);
        label->setBuddy(control);
        record->addWidget(label, row, column * 2);
        record->addWidget(control, row, column * 2 + 1);
        return label;
    };
    addRow(0, 0, "物业状态", KXDBEdit1);
    addRow(0, 1, "状态类别", TypeStack);
    addRow(1, 0, "状态颜色", KXComboEdit2)->setStyleSheet("color: blue");
    addRow(1, 1, "备注", KXDBEdit2);
    record->setColumnStretch(1, 1);
    record->setColumnStretch(3, 1);

    DBGrid1 = named(new TKXNDBGrid(ClientArea), "DBGrid1");
    DBGrid1->SetDataSet(Query);
    Query->DBNGride = DBGrid1;
    DBGrid1->OnApplyCellAttr = [this](QObject*, const TGridCell& cell, TCellCanvas& canvas, QStyle::State) {
        DBGrid1ApplyCellAttr(cell, canvas);
    };
    auto* layout = new QVBoxLayout(ClientArea);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(record);
    layout->addWidget(DBGrid1, 1);

    for (QPushButton* hidden : {button_find, Button_Print, button_Ok})
        hidden->hide();
    DS->OnStateChange = [this](QObject*) { DSStateChange(); };
}

TEditRoomStatusForm::~TEditRoomStatusForm() = default;

void TEditRoomStatusForm::FormCreate()
{
    TKXBasePopForm::FormCreate();
    auto fields = std::make_shared<std::vector<TFieldsData>>(std::vector<TFieldsData>{
        described("ROOM_STATUS", "物业状态", "C", true, true), described("STATUS_TYPE", "状态类别", "C", true, true),
        described("STATUS_COLOR", "状态颜色", "C", false, false), described("NOTE", "备注", "C", false, true),
        described("CREATE_NAME", "建档人员", "C", false, true), described("CREATE_DATE", "建档日期", "D", false, true),
        described("EDIT_NAME", "修改人员", "C", false, true), described("EDIT_DATE", "修改日期", "D", false, true),
        described("ROOM_STATUS_ID", "纪录编号", "C", true, false), described("STATUS_ORDER", "序号", "N", false, false)});
    Query->SetFieldsData(fields);
    DBGrid1->SetFieldsData(fields);
    TCheckData oneInitial = OneInitialStatusRule();
    oneInitial.Control = KXDBComboBox1;
    Query->SetCheckData(std::make_shared<std::vector<TCheckData>>(std::vector<TCheckData>{
        MustNotExistRule(kTable, {"ROOM_STATUS"}, "已有该名称的房屋状态,房屋状态名称重复"),
        MustNotExistRule(kTable, {"ROOM_STATUS_ID"}, "纪录编号重复"), oneInitial}));
    GroupName = "基本数据录入编辑";
    ProgramName = "物业状态颜色录入编辑";
    Query->OpenData();
}

void TEditRoomStatusForm::FormShow()
{
    TKXBasePopForm::FormShow();
    ForceFocus(this);
    // The audit stamps, and a new record's number from the clock, unique among the stored ones.
    Query->SetAuditStamps();
    std::vector<TInsertData> insertValues = *Query->InsertData();
    TInsertData number;
    number.FieldName = "ROOM_STATUS_ID";
    number.Caption = "纪录编号";
    number.Kind = "T";
    insertValues.push_back(number);
    Query->SetInsertData(std::make_shared<std::vector<TInsertData>>(std::move(insertValues)));
    Query->SetActiveControl("KXDBEdit1");
    DSStateChange();
}

void TEditRoomStatusForm::QueryBeforePost()
{
    // The one initial status is a check rule of the save (OneInitialStatusRule).
    TField type = Query->fieldByName("STATUS_TYPE");
    if (const std::optional<int> order = RoomStatusOrder(type.asString()))
        Query->fieldByName("STATUS_ORDER").setValue(*order);

    if (Query->state() != DataSetState::Edit)
        return;
    TField name = Query->fieldByName("ROOM_STATUS");
    const QString oldName = name.oldString();
    const bool renamed = !oldName.isEmpty() && oldName != name.asString();
    if (!renamed && type.asString() == type.oldString())
        return;
    // Inside the save's transaction (button_saveClick), which writes the status too: the status
    // first, so that a room being put into it (which holds it by name, and may have taken it as
    // the initial one) is written before its rooms are carried or its kind changes. A status gone
    // meanwhile is refused by the write itself, which then finds no row.
    if (!LockRoomStatus(Query->fieldByName("ROOM_STATUS_ID").oldString()) || !renamed)
        return;
    CarryStatusNameToRooms(oldName, name.asString());
}

void TEditRoomStatusForm::button_saveClick()
{
    // A renamed status takes its rooms along in the transaction that writes it: both change or
    // neither. Opened before the save, so that the save's own holds are taken inside it.
    SqlTransaction saving(kMainDatabaseName);
    TKXBasePopForm::button_saveClick();
    if (Query->Posted)
        saving.commit();
}

void TEditRoomStatusForm::button_deleteClick()
{
    RequireAddRight();
    if (!Query->GetActive())
        throw EAbort();
    if (Query->isEmpty() || Query->isEditing())
        return;
    if (!AskYesNo("请确认是否删除"))
        throw EAbort();
    DeleteCurrentStatus();
}

void TEditRoomStatusForm::DeleteCurrentStatus()
{
    // The rooms are looked for under the status's lock, which a room being put into it holds: a
    // room moved into the status meanwhile is waited for, counted and keeps it.
    QString refusal;
    try {
        refusal = DeleteRoomStatusRecord(Query->fieldByName("ROOM_STATUS_ID").oldString());
    } catch (const ERefused& refused) {
        refusal = refused.engineText();
    }
    if (!refusal.isEmpty()) {
        ShowInfoBox(refusal);
        throw EAbort();
    }
    Query->deleteAsStored();
    Query->Posted = true;
    ShowStatusColour();
}

void TEditRoomStatusForm::QueryAfterScroll() { ShowStatusColour(); }

void TEditRoomStatusForm::DSStateChange()
{
    ShowStatusColour();
    TypeStack->setCurrentWidget(DS->Editing() ? static_cast<QWidget*>(KXDBComboBox1) : KXDBEdit3);
}

void TEditRoomStatusForm::KXComboEdit2ButtonClick()
{
    if (!Query->isEditing())
        return;
    ColorDialog->setCurrentColor(m_dialogColour);
    if (RunModal(*ColorDialog) != QDialog::Accepted)
        return;
    m_dialogColour = ColorDialog->selectedColor();
    Query->fieldByName("STATUS_COLOR").setAsString(ColorToString(TColorFromColour(m_dialogColour)));
    SetColourBox(m_dialogColour);
}

void TEditRoomStatusForm::DBGrid1ApplyCellAttr(const TGridCell& cell, TCellCanvas& canvas) const
{
    const int column = cell.dataSet ? cell.dataSet->fieldIndex("STATUS_COLOR") : -1;
    if (column < 0)
        return;
    if (const std::optional<QColor> colour = StatusColourOf(cell.dataSet->cellValue(cell.row, column).toString())) {
        canvas.brushColor = *colour;
        canvas.fontColor = DBGrid1->palette().color(QPalette::Text);
    }
}

void TEditRoomStatusForm::ShowStatusColour()
{
    const std::optional<TField> field = Query->GetActive() ? Query->findField("STATUS_COLOR") : std::nullopt;
    const std::optional<QColor> colour = field && !Query->isEmpty() ? StatusColourOf(field->asString()) : std::nullopt;
    SetColourBox(colour.value_or(ColourFromTColor(GBrowseColor)));
}

// Shown now, and the colour the box returns to when it loses the focus.
void TEditRoomStatusForm::SetColourBox(const QColor& colour)
{
    KXComboEdit2->Focus().setColours(colour, KXComboEdit2->Focus().ColorOnFocus);
}
