#include "rooms/EditRoomForm.h"

#include "component/edit/KX3DLabel.h"
#include "component/edit/KXDBEdit.h"
#include "component/edit/KXPanel.h"
#include "component/pick/SelectRegionForm.h"
#include "component/kind/UserFieldGeometry.h"
#include "foundation/CodedTree.h"
#include "foundation/SessionCaptions.h"
#include "foundation/SessionUser.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ModalRunner.h"
#include "framework/KXChild.h"
#include "framework/KXDataSource.h"
#include "framework/KXQuery.h"
#include "rooms/RoomAudit.h"
#include "rooms/RoomCardFrame.h"
#include "rooms/RoomKind.h"
#include "rooms/RoomOrder.h"
#include "rooms/StatusColourText.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace geo = user_field_geometry;

namespace {

constexpr int kFixedRowTop = 153;
constexpr const char* kClientNameControl = "KXDBEdit_CLIENT_NAME";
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

TEditRoomForm::TEditRoomForm(QWidget* owner) : TRecordEditor(RoomKind(), owner)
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
    TRecordEditor::FormCreate();
    if (KXChild)
        KXChild->RestoreTop = 160;
}

void TEditRoomForm::FormShow()
{
    TRecordEditor::FormShow();
    // The base leaves its OK button on; here it audits, which needs the verify right.
    button_Ok->setEnabled(Rights.Verify);
    move(x(), 50);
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
    entries[RoomOrderEntry].FullMessage = kRoomOrderRefusal;
    SourceQuery->SetInsertData(InsertData);

    if (AutoAdd)
        RunGuarded([this] { Button_addClick(); });
    // Opened to add a room to a project picked here that is full: nothing is left to do.
    if (AutoAdd && m_fullProjectRefused)
        QMetaObject::invokeMethod(this, [this] { reject(); }, Qt::QueuedConnection);
    ShowRoomStatusColor();
    if (SourceQuery->isEditing())
        FocusRecordNumber();
}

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
    if (RoomProjectIsFull(ProjectId, SourceQuery->connectionName)) {
        m_fullProjectRefused = true;
        ShowInfoBox(kRoomOrderRefusal);
        return;
    }
    const TCounterRequest rule = RoomOrderRequest(ProjectId);
    TInsertData& order = (*InsertData)[RoomOrderEntry];
    order.Prefix = rule.prefix;
    order.Where = rule.where;
    order.WhereValues = rule.whereValues;

    TRecordEditor::Button_addClick();
    if (SourceQuery->state() != DataSetState::Insert)
        return;
    // The rooms query has no insert handler of its own to give a new room its first status.
    GiveInitialRoomStatus(*SourceQuery);
    SetTitle(ProjectId);
    SourceQuery->fieldByName("ROOM_TYPE_ID").setAsString(ProjectId);
    SourceQuery->fieldByName("ROOM_ADD").setAsString(Label24->Caption());
}

QString TEditRoomForm::RecordNumberCaption() const { return GRoomIdCaption; }

bool TEditRoomForm::StatusStillShown() const
{
    // A room may move between statuses meanwhile; only a final kind stops its edit, and that is
    // decided inside the save, under the hold of the status it is in (HoldStatusOfRoomSave).
    return true;
}

void TEditRoomForm::WriteBeforeSave()
{
    // Only what differs from the record as read counts as this clerk's change: an empty box over
    // a name never given, or the same path, leaves the column to whoever changes it meanwhile.
    const auto write = [this](const char* field, const QString& text) {
        TField value = SourceQuery->fieldByName(field);
        if (value.asString() != text)
            value.setAsString(text);
    };
    if (auto* name = qobject_cast<QLineEdit*>(FieldControl(kClientNameControl)))
        write("CLIENT_NAME", name->text().trimmed());
    write("ROOM_ADD", Label24->Caption());
}

void TEditRoomForm::button_cancelClick()
{
    TRecordEditor::button_cancelClick();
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
