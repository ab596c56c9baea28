/*
 * Records the readings of main meters, each tied to a project node and a charge item. New rows
 * take the project from `ProjectId` and the item from a picker. The F11 button opens a row and
 * rolls it into its next period; saving by Enter moves to the next row and calls the same method
 * again, until no reading is left. As in the room readings, a visible `EnterModes` means that a
 * run is going on. During an edit, `ReadingsChanged` follows the two readings and writes the
 * usage, which is not meant to be typed.
 */
#include "charges/EditTotalMeterForm.h"

#include "charges/ChargeItemFieldGrid.h"
#include "charges/ChargeItemRecords.h"
#include "charges/MeterReadingRun.h"
#include "charges/RoomItemDateBoxes.h"
#include "charges/SelectChargeItemEditForm.h"
#include "component/edit/KXDBComboEdit.h"
#include "component/edit/KXDBEdit.h"
#include "foundation/CodedTree.h"
#include "foundation/DateHelpers.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ModalRunner.h"
#include "framework/KXDataSource.h"
#include "framework/KXQuery.h"
#include "rooms/SelectRoomTypeForm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TEditTotalMeterForm::TEditTotalMeterForm(QWidget* owner) : TKXBasePopEditShowForm(owner)
{
    setObjectName("EditTotalMeterForm");
    setWindowTitle("总表走表量录入编辑窗口");
    resize(820, 360);
    Button_add->setText("新增[F5]");
    // The print key and button serve the reading here.
    Button_Print->setText("抄表[F11]");
    DS->Button_Print = nullptr;  // it follows the add right and the list below, not the print right
    button_Ok->hide();

    HeaderLabel = MakeTitleStrip(ClientArea);

    ChargeItemFieldGrid fields(ClientArea, DS, 4);
    ItemEdit = new TKXDBComboEdit(ClientArea);
    ItemEdit->setObjectName("ItemEdit");
    ItemEdit->SetDataField("CHARGE_ITEM_NAME");
    ItemEdit->SetDataSource(DS);
    ItemEdit->SetGlyphKind(gkEllipsis);
    ItemEdit->setProperty("tag", 2);  // picked, not typed
    fields.place("收费项目", ItemEdit);
    connect(ItemEdit, &TKXCustomComboEdit::ButtonClick, this, [this] { RunGuarded([this] { ItemEditButtonClick(); }); });
    // Enter is not held in this field. If the item is still empty during an edit, or holds only
    // blanks, the picker opens first.
    ItemEdit->OnSelect = [this](bool& stay) {
        stay = false;
        if (SourceQuery && SourceQuery->isEditing() && ItemEdit->text().trimmed().isEmpty())
            RunGuarded([this] { ItemEditButtonClick(); });
    };
    fields.edit("CHARGE_TYPE_NAME", "CHARGE_TYPE_NAME", "收费类别")->setProperty("tag", 3);
    const RoomItemGuard guard = [this](const std::function<void()>& action) { RunGuarded(action); };
    fields.place(RoomItemDateCaption(RoomItemDate::Start), MakeRoomItemDateBox(ClientArea, guard, DS, RoomItemDate::Start));
    fields.edit("CHARGE_START_DATA", "CHARGE_START_DATA", "起始表数");
    fields.place(RoomItemDateCaption(RoomItemDate::End), MakeRoomItemDateBox(ClientArea, guard, DS, RoomItemDate::End));
    m_endReading = fields.edit("CHARGE_END_DATA", "CHARGE_END_DATA", "终止表数");
    m_endReading->OnSelect = [this](bool& selected) {
        // Decided before the save runs, because `Save` hides the modes after the last row and the
        // test would then give another answer.
        selected = !EnterModes->isHidden() && SaveOnEndReading->isChecked();
        if (selected)
            RunGuarded([this] { Save(true); });
    };
    fields.edit("CHARGE_MOVE_DATA", "CHARGE_MOVE_DATA", "用量")->setProperty("tag", 3);
    fields.edit("NOTE", "NOTE", "备注");

    EnterModes = new QWidget(ClientArea);
    EnterModes->setObjectName("EnterModes");
    auto* modes = new QHBoxLayout(EnterModes);
    modes->setContentsMargins(0, 0, 0, 0);
    SaveOnEndReading = new QRadioButton("在 终止表数 栏按回车键后保存", EnterModes);
    SaveOnEndReading->setObjectName("SaveOnEndReading");
    EnterDoesNotSave = new QRadioButton("按回车键后不保存", EnterModes);
    EnterDoesNotSave->setObjectName("EnterDoesNotSave");
    modes->addWidget(SaveOnEndReading);
    modes->addWidget(EnterDoesNotSave);
    modes->addStretch();
    SaveOnEndReading->setChecked(true);
    EnterModes->hide();
    auto* note = new QLabel("按抄表会自动将终止日期 + 1 、终止表数填写到起始日期、起始表数，开始录入下一时期的收费数据。",
                            ClientArea);
    note->setStyleSheet("color: red");

    auto* layout = new QVBoxLayout(ClientArea);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(HeaderLabel);
    layout->addLayout(fields.layout);
    layout->addWidget(EnterModes);
    layout->addWidget(note);
    layout->addStretch();

    Button_project = AddButton("Button_project", "物业项目选择", 0, [this] { Button_projectClick(); });
    // The base rule for the print button was switched off above, so its state, like that of the
    // project button, has to be set at every change of state.
    DS->OnStateChange = [this](QObject*) { FollowState(); };
    connect(DS, &TDataSource::sourceDataChanged, this, [this] { RunGuarded([this] { ReadingsChanged(); }); });
}

// The list outlives the window's own members while the children go: it must find no handler here.
TEditTotalMeterForm::~TEditTotalMeterForm() { disconnect(DS, nullptr, this, nullptr); }

void TEditTotalMeterForm::FormShow()
{
    TKXBasePopEditShowForm::FormShow();
    ShowHeader();
    FollowState();
}

void TEditTotalMeterForm::FollowState()
{
    // Forgets the readings of the earlier edit, so the next data change gives a new starting point
    // instead of being compared with another row.
    m_seenReadings.clear();
    const bool editing = SourceQuery && SourceQuery->isEditing();
    Button_project->setEnabled(editing);
    // The reading goes with the edit, whatever the print right.
    const bool rows = SourceQuery && SourceQuery->GetActive() && !SourceQuery->isEmpty();
    Button_Print->setEnabled(Rights.Add && rows && !editing);
}

void TEditTotalMeterForm::ShowHeader()
{
    QString path;
    // A row being inserted counts even if the list has no rows yet. In the remaining cases `path`
    // stays empty and clears the strip.
    if (SourceQuery && SourceQuery->GetActive() && (SourceQuery->isEditing() || !SourceQuery->isEmpty()))
        RoomTypeNamePath(SourceQuery->fieldByName("ROOM_TYPE_ID").asString(), path);
    HeaderLabel->setText(path);
}

void TEditTotalMeterForm::Button_addClick()
{
    RequireAddRight();
    if (!SourceQuery || !SourceQuery->GetActive() || SourceQuery->isEditing())
        return;
    if (ProjectId.isEmpty() || ProjectId == kTreeRootId) {
        // No picker, a cancelled choice and the root all end the same way: a meter must hang on a
        // real project node, so no row is opened.
        if (!ProjectPicker || RunModal(*ProjectPicker) != QDialog::Accepted || ProjectPicker->NodeId() == kTreeRootId) {
            ShowInfoBox("必须选择一个物业项目节点");
            return;
        }
        // Kept in the member, so further new rows go to the same project without asking again.
        ProjectId = ProjectPicker->NodeId();
    }
    GetServerDate();
    SourceQuery->SetAuditStamps();
    TKXBasePopEditShowForm::Button_addClick();
    // Written after the base call because the field belongs to the new row, which does not exist
    // before it. The header can show the project only after this.
    SourceQuery->fieldByName("ROOM_TYPE_ID").setAsString(ProjectId);
    ShowHeader();
    ItemEdit->setFocus();
}

void TEditTotalMeterForm::button_editClick()
{
    RequireAddRight();
    if (!SourceQuery || !SourceQuery->GetActive() || SourceQuery->isEmpty() || SourceQuery->isEditing())
        return;
    GetServerDate();
    SourceQuery->SetAuditStamps();
    // Opens the row with its period as it is; rolling is left to the reading button.
    TKXBasePopEditShowForm::button_editClick();
}

// Serves both the F11 button and the run itself, since `Save` calls it for each following row. The
// row is rolled only if the base call really opened it, as rolling writes to its fields.
void TEditTotalMeterForm::Button_PrintClick()
{
    RequireAddRight();
    if (!SourceQuery || !SourceQuery->GetActive() || SourceQuery->isEmpty() || SourceQuery->isEditing())
        return;
    GetServerDate();
    SourceQuery->SetAuditStamps();
    TKXBasePopEditShowForm::button_editClick();
    if (SourceQuery->isEditing())
        Roll();
}

void TEditTotalMeterForm::Roll()
{
    // From here on Enter in the end reading saves. If the roll could not set an end date, the
    // cursor goes to the date box instead of the reading.
    EnterModes->show();
    const bool endDateSet = RollMeterRow(*SourceQuery, CarriedEndDate);
    QWidget* focus = endDateSet ? static_cast<QWidget*>(m_endReading) : findChild<QWidget*>("CHARGE_END_DATE");
    if (focus)
        focus->setFocus();
}

// Runs on every data change but recomputes the usage only when a reading differs from the last one
// seen. With "100|120" remembered, a new note changes nothing, while an end reading of 150 gives
// "100|150" and leads to a new usage.
void TEditTotalMeterForm::ReadingsChanged()
{
    if (m_writing || !SourceQuery || !SourceQuery->isEditing())
        return;
    const QString start = SourceQuery->fieldByName("CHARGE_START_DATA").asString();
    const QString end = SourceQuery->fieldByName("CHARGE_END_DATA").asString();
    // The separator keeps pairs apart that would otherwise look alike: 1 and 23 give "1|23", 12
    // and 3 give "12|3". It also means that the text is never empty, so an empty `m_seenReadings`
    // can stand for "nothing seen yet".
    const QString readings = start + u'|' + end;
    // The first change after a change of state is only remembered, so opening a row does not by
    // itself overwrite its stored usage.
    if (m_seenReadings.isEmpty()) {
        m_seenReadings = readings;
        return;
    }
    if (readings == m_seenReadings)
        return;
    m_seenReadings = readings;
    const std::optional<Decimal> usage = TypedUsage(*SourceQuery);
    // Without a computable usage, the field keeps the value it has.
    if (!usage)
        return;
    // Writing the usage is itself a data change; the flag makes a nested call return at once.
    m_writing = true;
    SourceQuery->fieldByName("CHARGE_MOVE_DATA").setAsString(QString::fromStdString(usage->toString()));
    m_writing = false;
}

void TEditTotalMeterForm::button_saveClick() { Save(false); }

void TEditTotalMeterForm::Save(bool byEnter)
{
    if (!SourceQuery || !SourceQuery->isEditing())
        return;
    // A save by the button ends the run, so the list stays on this row afterwards.
    if (!byEnter)
        EnterModes->hide();
    // A meter names its item: the save keeps it from an item being renamed meanwhile.
    SaveUnderChargeItemNames(*SourceQuery, [this] { TKXBasePopEditShowForm::button_saveClick(); });
    // If the row is still in edit the save did not go through, and moving on would leave an
    // unfinished entry behind.
    if (SourceQuery->isEditing() || EnterModes->isHidden())
        return;
    const bool more = MoveToNextReading(*SourceQuery, CarriedEndDate);
    ShowHeader();
    if (!more) {
        EnterModes->hide();
        return;
    }
    // The modes are still shown, so the next row is opened and rolled as if F11 had been pressed.
    Button_PrintClick();
}

void TEditTotalMeterForm::button_cancelClick()
{
    EnterModes->hide();
    TKXBasePopEditShowForm::button_cancelClick();
    // The project may have been changed during the edit, so the path is read again from the
    // restored row.
    ShowHeader();
}

void TEditTotalMeterForm::ItemEditButtonClick()
{
    if (!SourceQuery || !SourceQuery->isEditing() || !ChargeItemPicker)
        return;
    ForceFocus(ChargeItemPicker);
    if (RunModal(*ChargeItemPicker) != QDialog::Accepted)
        return;
    TKXQuery& picked = *ChargeItemPicker->Query;
    // The three columns are copied together so that the item's name and its type always come from
    // the same picked row.
    for (const char* column : {"CHARGE_ITEM_NAME", "CHARGE_TYPE_ID", "CHARGE_TYPE_NAME"})
        SourceQuery->fieldByName(column).setAsString(picked.fieldByName(column).asString());
    // The item is settled, so the cursor moves on to the start of the period.
    if (QWidget* start = findChild<QWidget*>("CHARGE_START_DATE"))
        start->setFocus();
}

void TEditTotalMeterForm::Button_projectClick()
{
    if (!SourceQuery || !SourceQuery->isEditing() || !ProjectPicker)
        return;
    if (RunModal(*ProjectPicker) != QDialog::Accepted || ProjectPicker->NodeId() == kTreeRootId)
        return;
    // Also becomes the project for the next new row, not just for the one being edited.
    ProjectId = ProjectPicker->NodeId();
    SourceQuery->fieldByName("ROOM_TYPE_ID").setAsString(ProjectId);
    ShowHeader();
}

void TEditTotalMeterForm::button1_firstClick()
{
    // The header follows the row only when told to, so all four moves end with `ShowHeader`.
    TKXBasePopEditShowForm::button1_firstClick();
    ShowHeader();
}

void TEditTotalMeterForm::button1_priorClick()
{
    TKXBasePopEditShowForm::button1_priorClick();
    ShowHeader();
}

void TEditTotalMeterForm::button1_nextClick()
{
    TKXBasePopEditShowForm::button1_nextClick();
    ShowHeader();
}

void TEditTotalMeterForm::button1_lastClick()
{
    TKXBasePopEditShowForm::button1_lastClick();
    ShowHeader();
}
