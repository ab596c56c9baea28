#include "rooms/EditRoomForm.h"

#include "component/KX3DLabel.h"
#include "component/KXDBEdit.h"
#include "component/DateForm.h"
#include "component/KXCustomComboEdit.h"
#include "component/KXPanel.h"
#include "component/SelectEditForm.h"
#include "component/SelectRegionForm.h"
#include "component/kind/UserFieldGeometry.h"
#include "foundation/CodedTree.h"
#include "foundation/Globals.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ModalRunner.h"
#include "foundation/SqlHelpers.h"
#include "framework/KXChild.h"
#include "framework/KXDataSource.h"
#include "framework/KXQuery.h"
#include "rooms/RoomAudit.h"
#include "rooms/RoomCardFrame.h"
#include "rooms/RoomKind.h"
#include "rooms/StatusColourText.h"

#include <QLabel>
#include <QRegularExpression>
#include <QPushButton>
#include <QVBoxLayout>

namespace geo = user_field_geometry;

namespace {

constexpr int kFixedRowTop = 153;
constexpr int kRoomOrderDigits = 3;
constexpr const char* kRoomNumberControl = "KXDBEdit41";
constexpr const char* kClientNameControl = "KXDBEdit_CLIENT_NAME";
constexpr const char* kFinalStatusType = "完成状态";
// The panel's colour for a status without a colour of its own.
const QColor kUncolouredStatus(0x97, 0xF7, 0xF7);

enum InsertEntry { RecordIdEntry, CreateNameEntry, CreateDateEntry, RoomOrderEntry };

TInsertData insertRule(const char* field, const char* kind, int length = 0)
{
    TInsertData entry;
    entry.FieldName = QString::fromLatin1(field);
    entry.Caption = entry.FieldName;
    entry.Kind = QString::fromLatin1(kind);
    entry.Length = length;
    return entry;
}

}  // namespace

QString StoredRoomStatusType(const QString& connectionName, const QString& roomRecordId)
{
    return SelectFirstValue(connectionName,
                            "SELECT S.STATUS_TYPE FROM KX_ROOM_TABLE R, KX_ROOM_STATUS_TABLE S "
                            "WHERE S.ROOM_STATUS = R.STATUS AND R.ROOM_RECORD_ID = ?",
                            {roomRecordId})
        .toString();
}

TEditRoomForm::TEditRoomForm(QWidget* owner) : TKXBasePopEditShowForm(owner)
{
    setObjectName("EditRoomForm");
    setWindowTitle("物业资料录入编辑窗口");
    resize(807, 300);
    button_Ok->setText("审核[F3]");
    Button_Print->hide();
    // Rooms are deleted by the rooms window's own rules, which this window does not run; hidden,
    // so that neither the rights nor the data source's state bring it or its F7 back.
    button_delete->hide();
    DS->Button_Delete = nullptr;

    const RoomCardFrame frame =
        BuildRoomCardFrame(ClientArea, static_cast<QVBoxLayout*>(layout()), DS, LayoutMode::Editor, kFixedRowTop);
    TitleBar = frame.TitleBar;
    Label24 = frame.Label24;
    FieldPanel = frame.FieldPanel;
    Label22 = frame.Label22;
    KXDBEdit1 = frame.KXDBEdit1;
    Label23 = frame.Label23;
    KXDBEdit2 = frame.KXDBEdit2;
    Panel3 = frame.Panel3;
    KXDBEdit1->setFocusPolicy(Qt::ClickFocus);
    KXDBEdit2->setProperty("tag", 2);
    KXDBEdit2->SetReadOnly(true);

    DS->OnStateChange = [this](QObject*) { DSStateChange(); };
}

void TEditRoomForm::FormCreate()
{
    TKXBasePopEditShowForm::FormCreate();
    if (KXChild)
        KXChild->RestoreTop = 160;
}

void TEditRoomForm::FormShow()
{
    TKXBasePopEditShowForm::FormShow();
    // The base leaves its OK button on; here it audits, which needs the verify right.
    button_Ok->setEnabled(Rights.Verify);
    move(x(), 50);
    SlotControls = BuildUserFieldControls(placeFields(RoomKind(), FieldQuery, LayoutMode::Editor), FieldPanel, DS);
    ConnectPickers();
    const QString ownProject = RecordOpen() ? SourceQuery->fieldByName("ROOM_TYPE_ID").asString() : QString();
    SetTitle(ownProject.isEmpty() ? ProjectId : ownProject);

    InsertData = std::make_shared<std::vector<TInsertData>>(4);
    auto& entries = *InsertData;
    entries[RecordIdEntry] = insertRule("ROOM_RECORD_ID", "T", 12);
    entries[RecordIdEntry].Prefix = "E";
    entries[CreateNameEntry] = insertRule("CREATE_NAME", "A");
    entries[CreateNameEntry].Value = GCurrentUserName;
    entries[CreateDateEntry] = insertRule("CREATE_DATE", "A");
    entries[CreateDateEntry].Value = GServerDate;
    entries[RoomOrderEntry] = insertRule("ROOM_ORDER", "C", kRoomOrderDigits);
    SourceQuery->SetInsertData(InsertData);

    if (AutoAdd)
        RunGuarded([this] { Button_addClick(); });
    ShowRoomStatusColor();
    if (SourceQuery->isEditing())
        FocusRoomNumber();
}

bool TEditRoomForm::RecordOpen() const { return SourceQuery && SourceQuery->GetActive() && !SourceQuery->isEmpty(); }

void TEditRoomForm::SetTitle(const QString& projectId)
{
    QString path;
    if (!projectId.isEmpty())
        RoomTypeNamePath(projectId, path);
    Label24->SetCaption(path);
}

void TEditRoomForm::ShowProjectTitle()
{
    SetTitle(RecordOpen() ? SourceQuery->fieldByName("ROOM_TYPE_ID").asString() : QString());
}

void TEditRoomForm::FocusRoomNumber()
{
    if (QWidget* edit = FieldControl(kRoomNumberControl))
        edit->setFocus();
}

void TEditRoomForm::Button_addClick()
{
    if (ProjectId.isEmpty() || ProjectId == kTreeRootId) {
        bool picked = false;
        if (ProjectPicker) {
            ForceFocus(ProjectPicker);
            picked = RunModal(*ProjectPicker) == QDialog::Accepted && !ProjectPicker->RegionId.isEmpty() &&
                     ProjectPicker->RegionId != kTreeRootId;
        }
        if (!picked) {
            ShowInfoBox("必须选择一个物业项目节点");
            return;
        }
        ProjectId = ProjectPicker->RegionId;
        ShowProjectTitle();
    }
    QString orderKey;
    RoomTypeOrderKey(ProjectId, orderKey);
    TInsertData& order = (*InsertData)[RoomOrderEntry];
    order.Prefix = orderKey;
    order.Where = "ROOM_TYPE_ID = ?";
    order.WhereValues = {ProjectId};

    TKXBasePopEditShowForm::Button_addClick();
    if (SourceQuery->state() != DataSetState::Insert)
        return;
    // The rooms query has no insert handler of its own to give a new room its first status.
    GiveInitialRoomStatus(*SourceQuery);
    SetTitle(ProjectId);
    SourceQuery->fieldByName("ROOM_TYPE_ID").setAsString(ProjectId);
    SourceQuery->fieldByName("ROOM_ADD").setAsString(Label24->Caption());
    if (const TCheckDataArray& checks = SourceQuery->CheckData(); checks && !checks->empty())
        checks->front().Control = FieldControl(kRoomNumberControl);
    FocusRoomNumber();
}

void TEditRoomForm::button_editClick()
{
    TKXBasePopEditShowForm::button_editClick();
    FocusRoomNumber();
}

void TEditRoomForm::button_saveClick()
{
    auto* roomNumber = qobject_cast<QLineEdit*>(FieldControl(kRoomNumberControl));
    if (!roomNumber || roomNumber->text().trimmed().isEmpty()) {
        ShowInfoBox("必须输入" + GRoomIdCaption);
        FocusRoomNumber();
        return;
    }
    if (SourceQuery->state() == DataSetState::Edit &&
        StoredRoomStatusType(SourceQuery->connectionName, SourceQuery->fieldByName("ROOM_RECORD_ID").asString()) ==
            kFinalStatusType) {
        ShowInfoBox("该物业的状态类别已经被其他用户修改成 完成状态，不能保存您修改后的数据");
        return;
    }
    if (auto* name = qobject_cast<QLineEdit*>(FieldControl(kClientNameControl)))
        SourceQuery->fieldByName("CLIENT_NAME").setAsString(name->text().trimmed());
    SourceQuery->fieldByName("ROOM_ADD").setAsString(Label24->Caption());
    TKXBasePopEditShowForm::button_saveClick();
}

void TEditRoomForm::button_cancelClick()
{
    TKXBasePopEditShowForm::button_cancelClick();
    ShowProjectTitle();
    ShowRoomStatusColor();
}

void TEditRoomForm::button_OkClick()
{
    if (!Rights.Verify || !RecordOpen())
        return;
    AuditCurrentRoom(*SourceQuery, StatusNames(StatusQuery));
    ShowRoomStatusColor();
}

void TEditRoomForm::Step(TNavMove move)
{
    NavigateRecord(SourceQuery, move, false);
    ShowProjectTitle();
    ShowRoomStatusColor();
}

void TEditRoomForm::button1_firstClick() { Step(TNavMove::First); }
void TEditRoomForm::button1_priorClick() { Step(TNavMove::Prior); }
void TEditRoomForm::button1_nextClick() { Step(TNavMove::Next); }
void TEditRoomForm::button1_lastClick() { Step(TNavMove::Last); }

void TEditRoomForm::DSStateChange() { ShowRoomStatusColor(); }

void TEditRoomForm::ShowRoomStatusColor()
{
    const QString status = RecordOpen() || (SourceQuery && SourceQuery->isEditing())
                               ? SourceQuery->fieldByName("STATUS").asString()
                               : QString();
    Panel3->setText(status);
    for (const RoomListStatus& row : StatusQuery) {
        if (row.name != status)
            continue;
        // An unreadable colour text leaves the panel as it was.
        const std::optional<QColor> colour =
            row.colourText.isEmpty() ? std::optional<QColor>(kUncolouredStatus) : StatusColourOf(row.colourText);
        if (colour) {
            QPalette palette = Panel3->palette();
            palette.setColor(QPalette::Window, *colour);
            Panel3->setPalette(palette);
        }
        return;
    }
}

void TEditRoomForm::ConnectPickers()
{
    static const QRegularExpression picker("^KXDBComboEdit_ROOM_(DATE|TEXT)_FIELD(\\d+)$");
    for (QWidget* control : SlotControls.controls) {
        auto* box = qobject_cast<TKXCustomComboEdit*>(control);
        const QRegularExpressionMatch match = picker.match(control->objectName());
        if (!box || !match.hasMatch())
            continue;
        const int n = match.captured(2).toInt();
        if (match.captured(1) == "DATE") {
            connect(box, &TKXCustomComboEdit::ButtonClick, this, [this, n] { RunGuarded([this, n] { DateFieldButtonClick(n); }); });
            box->OnSelect = [this, n](bool& stay) { RunGuarded([this, n, &stay] { DateFieldSelect(n, stay); }); };
        } else {
            connect(box, &TKXCustomComboEdit::ButtonClick, this, [this, n] { RunGuarded([this, n] { PickTextFieldValue(n); }); });
            box->OnSelect = [this, n](bool& stay) { RunGuarded([this, n, &stay] { stay = PickTextFieldValue(n); }); };
        }
    }
}

bool TEditRoomForm::PickDateField(int n)
{
    const QString field = QString("ROOM_DATE_FIELD%1").arg(n);
    auto* box = qobject_cast<QLineEdit*>(FieldControl("KXDBComboEdit_" + field));
    const QString date = PickDate(box ? box->text() : QString(), GServerDate);
    if (date.isEmpty())
        return false;
    SourceQuery->fieldByName(field).setAsString(date);
    return true;
}

void TEditRoomForm::DateFieldButtonClick(int n)
{
    if (SourceQuery->isEditing())
        PickDateField(n);
}

void TEditRoomForm::DateFieldSelect(int n, bool& stay)
{
    stay = false;
    auto* box = qobject_cast<QLineEdit*>(FieldControl(QString("KXDBComboEdit_ROOM_DATE_FIELD%1").arg(n)));
    if (!SourceQuery->isEditing() || !box || !box->text().trimmed().isEmpty())
        return;
    stay = !PickDateField(n);
}

bool TEditRoomForm::PickTextFieldValue(int n)
{
    if (!SourceQuery->isEditing())
        return false;
    const QString field = QString("ROOM_TEXT_FIELD%1").arg(n);
    TSelectEditForm picker;
    picker.SetupCodeTable(field, GRoomTextFieldCaptions.value(n - 1), "KX_" + field + "_TABLE");
    ForceFocus(&picker);
    if (RunModal(picker) != QDialog::Accepted)
        return true;
    SourceQuery->fieldByName(field).setAsString(picker.ChosenValue());
    return false;
}
