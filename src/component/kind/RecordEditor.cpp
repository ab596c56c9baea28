// The editor of a described record: its state strip, owner, record number, checks and save.
// Filling a field from its picker is in RecordEditorPickers.cpp.
#include "component/kind/RecordEditor.h"

#include "component/edit/KXDBEdit.h"
#include "component/kind/KindAudit.h"
#include "component/kind/KindListSetup.h"
#include "component/pick/StaffPickers.h"
#include "component/kind/KindSql.h"
#include "component/kind/ButtonHeld.h"
#include "component/kind/KindListQuery.h"
#include "foundation/DateHelpers.h"
#include "component/kind/OwnerPicker.h"
#include "foundation/SessionUser.h"
#include "foundation/SessionWorkstation.h"
#include "foundation/MessageBoxes.h"
#include "foundation/SqlHelpers.h"
#include "framework/FormControls.h"
#include "framework/KXDataSource.h"
#include "framework/KXQuery.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The box that must be filled before a save: the record number, or a name fixed in slot 1.
const FixedSlot* numberSlot(const KindSpec& kind)
{
    // The first match in the order of fixedSlots wins. The pointer leads into the kind's own list,
    // so it must not outlive the kind.
    for (const FixedSlot& f : kind.fixedSlots) {
        if (f.role == FixedRole::NumberBox || (f.role == FixedRole::NameBox && f.slot == 1))
            return &f;
    }
    return nullptr;
}

// The strip's colours: a record still to be audited, and any other.
constexpr unsigned int kUncheckedStripColour = 255;
constexpr unsigned int kCheckedStripColour = 16761414;

QString textOf(QWidget* control)
{
    // A null control, or one that is no line edit, reads as empty, so CheckBeforeSave refuses a
    // number slot whose control was not laid out just as it refuses a blank one.
    auto* edit = qobject_cast<QLineEdit*>(control);
    return edit ? edit->text().trimmed() : QString();
}

}  // namespace

// Kind is held by reference, so the description must outlive the editor. Button_Check ends up in
// one of three states that button_OkClick relies on: the base's OK button for kinds that audit on
// it, a button of its own for the other status kinds, and null for kinds without status.
TRecordEditor::TRecordEditor(const KindSpec& kind, QWidget* owner) : TKXBasePopEditShowForm(owner), Kind(kind)
{
    setWindowTitle(KindText(kind, kind.editorCaption));
    if (!kind.owner.pickerCaption.isEmpty())
        Button_Client = AddButton("Button_Client", kind.owner.pickerCaption.toUtf8().constData(), 0,
                                  [this] { RunGuarded([this] { Button_ClientClick(); }); });
    if (kind.hasStatus && kind.editorAuditsOnOk) {
        // The base's own keys: the audit on F3, the record's print on F11.
        button_Ok->setText("审核[F3]");
        Button_Check = button_Ok;
        DS->Button_Check = Button_Check;
    } else if (kind.hasStatus) {
        // The other status kinds' editors print nothing and confirm nothing; they audit.
        Button_Print->hide();
        button_Ok->hide();
        Button_Check = AddButton("Button_Check", "审核", 0, [this] { RunGuarded([this] { Button_CheckClick(); }); });
        DS->Button_Check = Button_Check;
    }
    // Both signals can arrive before FormShow has built the heading and the strip, which is why
    // ShowRecordState tests each control for null.
    connect(DS, &TDataSource::sourceStateChanged, this, [this] { ShowRecordState(); });
    connect(DS, &TDataSource::sourceDataChanged, this, [this] { ShowRecordState(); });
}

// The base closes the data set after this part is gone; its signals must not reach here then.
TRecordEditor::~TRecordEditor() { disconnect(DS, nullptr, this, nullptr); }

void TRecordEditor::ShowRecordState()
{
    const bool open = SourceQuery && SourceQuery->GetActive();
    // A record being edited counts as a row even if the set reports itself empty, so a first
    // record under way still gets its heading and status.
    const bool hasRow = open && (!SourceQuery->isEmpty() || SourceQuery->isEditing());
    // The heading names the owner by a column of the list; a rule that is no column shows nothing.
    if (Label240) {
        const QString column = Kind.owner.headingRule;
        Label240->setText(hasRow && SourceQuery->fieldIndex(column) >= 0 ? SourceQuery->fieldByName(column).asString()
                                                                          : QString());
    }
    if (Panel3) {
        // Without a row the status is empty and the strip takes the second colour, like any status
        // other than the unchecked one.
        const QString status = hasRow ? SourceQuery->fieldByName("STATUS").asString() : QString();
        Panel3->setText(status);
        QPalette palette = Panel3->palette();
        palette.setColor(QPalette::Window,
                         ColourFromTColor(status == kUncheckedStatus ? kUncheckedStripColour : kCheckedStripColour));
        Panel3->setPalette(palette);
    }
    // The owner is picked only for the record being added or changed; otherwise, where the kind
    // has a card, the button shows the owner on it.
    if (Button_Client) {
        const bool editing = open && SourceQuery->isEditing();
        const bool card = !Kind.owner.cardCaption.isEmpty();
        // While editing, the button reads the picker caption and is enabled. While browsing a kind
        // with a card it reads the card caption, enabled only over a row; a kind without a card
        // keeps the picker caption, disabled.
        Button_Client->setText(editing || !card ? Kind.owner.pickerCaption : Kind.owner.cardCaption);
        Button_Client->setEnabled(editing || (card && hasRow));
    }
}

void TRecordEditor::Button_CheckClick()
{
    // Without the Verify right the click does nothing and shows no message.
    if (!Rights.Verify || !SourceQuery)
        return;
    AuditCurrentRecord(Kind, *SourceQuery, {kUncheckedStatus, kCheckedStatus});
    ShowRecordState();
}

void TRecordEditor::button_OkClick()
{
    // Comparing the pointers tells the two roles of the OK button apart; a null Button_Check falls
    // through to the base.
    if (Button_Check == button_Ok)
        Button_CheckClick();
    else
        TKXBasePopEditShowForm::button_OkClick();
}

void TRecordEditor::button_deleteClick()
{
    // Status kinds delete on the shown status, with the record's attachments.
    if (!Kind.hasStatus && Kind.attachments.isEmpty()) {
        TKXBasePopEditShowForm::button_deleteClick();
        return;
    }
    // This path bypasses the base's handler, so it tests the right, the query and the editing
    // state itself. Deleting goes by the Add right here.
    if (!Rights.Add || !SourceQuery || SourceQuery->isEditing())
        return;
    DeleteCurrentRecord(Kind, *SourceQuery);
    ShowRecordState();
}

void TRecordEditor::Button_ClientClick()
{
    if (!SourceQuery)
        return;
    // One button has two jobs, split by the record's state: browsing shows the owner's card,
    // editing picks an owner. A kind with no hook installed for the job at hand makes the click do
    // nothing.
    if (!SourceQuery->isEditing()) {
        const OwnerCard card = OwnerCardOf(Kind.owner.kind);
        if (!card || !RecordOpen())
            return;
        WithButtonHeld(Button_Client, [&] { card(this, *SourceQuery); });
        ShowRecordState();
        return;
    }
    const OwnerPicker picker = OwnerPickerOf(Kind.owner.kind);
    if (!picker)
        return;
    // Stays empty when the user cancels, and the record then keeps the owner it had.
    std::optional<OwnerValues> chosen;
    WithButtonHeld(Button_Client, [&] { chosen = picker({this, OwnerAllProjects}); });
    if (!chosen)
        return;
    WriteOwner(*chosen);
}

// Writes the owner's columns first, as the list texts are composed from them, and skips columns
// the query lacks. The number is redrawn only when a record being added changes owner:
// Button_addClick has already drawn it for its starting owner, so writing that same owner draws
// nothing, while a later pick of another owner does.
void TRecordEditor::WriteOwner(const QList<std::pair<QString, QVariant>>& values)
{
    for (const auto& [column, value] : values) {
        if (SourceQuery->fieldIndex(column) >= 0)
            SourceQuery->fieldByName(column).setAsString(value.toString());
    }
    // A record added under another owner draws its number within that owner.
    if (!Kind.ownerNumber.isNull() && SourceQuery->state() == DataSetState::Insert &&
        OwnerIdOf(values) != m_numberedOwner && !OwnerIdOf(values).isEmpty())
        DrawOwnerNumber(OwnerIdOf(values));
    WriteListTexts();
    ShowRecordState();
}

QString TRecordEditor::FieldText(const QString& field) const
{
    // A column the query lacks reads as empty, so the composed texts can name columns that not
    // every list carries.
    return SourceQuery->fieldIndex(field) >= 0 ? SourceQuery->fieldByName(field).asString() : QString();
}

void TRecordEditor::WriteListTexts()
{
    // Skips a missing column and a text that already stands there, so an unchanged value is not
    // written into the record again.
    const auto write = [this](const QString& field, const QString& text) {
        if (SourceQuery->fieldIndex(field) >= 0 && FieldText(field) != text)
            SourceQuery->fieldByName(field).setAsString(text);
    };
    // A room's records are headed by its address, number and occupant.
    if (Kind.owner.kind == OwnerKind::Room)
        write(kRoomHeadingField, FieldText("ROOM_ADD") + FieldText("ROOM_ID") + " " + FieldText("CLIENT_NAME"));
    if (!Kind.headingParts.isEmpty()) {
        QStringList parts;
        // Empty parts keep their place: "A", "" and "C" join to "A  C" with two spaces.
        for (const QString& column : Kind.headingParts)
            parts << FieldText(column);
        write(Kind.owner.headingRule, parts.join(" "));
    }
    // A date of "2024-03-05 00:00:00" with the time "08:30" gives "2024-03-05 08:30"; the cut to
    // ten characters drops the time part of the date column. When both are empty the text is a
    // single space.
    for (const PoolEntry& e : Kind.pool) {
        if (e.isPair())
            write(e.column, FieldText(e.dateColumn).left(10) + " " + FieldText(e.timeColumn));
    }
}

void TRecordEditor::FormShow()
{
    // The steps below build on one another: the panel must exist before the fields, and the fields
    // before the number box and the pickers.
    TKXBasePopEditShowForm::FormShow();
    // An owner's list fixes the owner of what is added there.
    if (Button_Client)
        Button_Client->setVisible(PresetOwner.isEmpty());
    // Built on the first showing only. An editor that brings its own panel skips this whole block,
    // so Label240 and Panel3 stay null unless it sets them.
    if (!FieldPanel) {
        FieldPanel = new QWidget(ClientArea);
        FieldPanel->setObjectName("FieldPanel");
        // Room for the grid, one more row and a margin: ten grid rows give 20 * 11 + 20 = 240.
        FieldPanel->setMinimumSize(807, 20 * (Kind.gridRows() + 1) + 20);
        auto* layout = new QVBoxLayout(ClientArea);
        layout->setContentsMargins(0, 0, 0, 0);
        // The heading over the fields and, for status kinds, the strip under them; a kind's own
        // editor that gives its panel draws its own.
        if (!Kind.owner.headingRule.isEmpty()) {
            Label240 = new QLabel(ClientArea);
            Label240->setObjectName("Label240");
            Label240->setAlignment(Qt::AlignCenter);
            layout->addWidget(Label240);
        }
        layout->addWidget(FieldPanel);
        if (Kind.hasStatus) {
            Panel3 = new QLabel(ClientArea);
            Panel3->setObjectName("Panel3");
            Panel3->setAlignment(Qt::AlignCenter);
            Panel3->setFixedHeight(20);
            Panel3->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            Panel3->setAutoFillBackground(true);
            layout->addWidget(Panel3);
        }
    }
    // The generated key, unless the kind's editor draws its own.
    if (SourceQuery && !Kind.generatedKey.isEmpty() && (!SourceQuery->InsertData() || SourceQuery->InsertData()->empty())) {
        // Set ahead of the add at the end of FormShow, so that a record added on showing finds its
        // key entry. Entries already present are left alone, which also keeps a second showing
        // from replacing them.
        TInsertData key;
        key.FieldName = key.Caption = Kind.generatedKey;
        key.Kind = "T";
        key.Length = 12;
        key.Prefix = KindKeyPrefix(Kind);
        SourceQuery->SetInsertData(std::make_shared<std::vector<TInsertData>>(std::vector<TInsertData>{key}));
    }
    // Reads FieldQuery, which the creator must therefore have filled before the editor shows.
    const LayoutPlan layout = placeFields(Kind, FieldQuery, LayoutMode::Editor);
    SlotControls = BuildUserFieldControls(layout, FieldPanel, DS);
    AddOwnerNumberBox();
    ConnectPickers(layout);
    // Comes after the controls are built, because adding focuses the number box and hands it to
    // the duplicate check.
    if (AddOnShow)
        RunGuarded([this] { Button_addClick(); });
    ShowRecordState();
}

void TRecordEditor::AddOwnerNumberBox()
{
    // The second test keeps a repeated showing from making another box.
    if (Kind.ownerNumber.isNull() || OwnerNumberBox)
        return;
    // Under the note row, outside the slot grid; drawn, never typed.
    const int top = 10 + 20 * Kind.gridRows() + 31;
    OwnerNumberBox = new TKXDBEdit(FieldPanel);
    OwnerNumberBox->setObjectName(Kind.ownerNumber.control);
    OwnerNumberBox->setGeometry(63, top, 135, 20);
    OwnerNumberBox->SetDataSource(DS);
    OwnerNumberBox->SetDataField(Kind.ownerNumber.column);
    // Tag 2: the data source keeps it read-only in every state.
    OwnerNumberBox->setProperty("tag", 2);
    OwnerNumberBox->SetReadOnly(true);
    OwnerNumberBox->setFocusPolicy(Qt::NoFocus);
    auto* label = new QLabel(Kind.ownerNumber.labelCaption, FieldPanel);
    label->setObjectName(Kind.ownerNumber.labelControl);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setGeometry(0, top, 61, 20);
    // With ten grid rows the box starts at 10 + 200 + 31 = 241, below the 240 that FormShow gives
    // its panel, so the minimum grows to 266. A panel that is already taller keeps its height.
    FieldPanel->setMinimumHeight(std::max(FieldPanel->minimumHeight(), top + 25));
    // Qt leaves a child hidden when it is added to a parent that is already visible, hence the
    // explicit calls.
    OwnerNumberBox->show();
    label->show();
}

bool TRecordEditor::RecordOpen() const
{
    return SourceQuery && SourceQuery->GetActive() && !SourceQuery->isEmpty();
}

QWidget* TRecordEditor::RecordNumberControl() const
{
    // Null both when the kind has no number slot and when the layout made no control for it;
    // callers must allow for that.
    const FixedSlot* f = numberSlot(Kind);
    return f ? FieldControl(f->control) : nullptr;
}

void TRecordEditor::FocusRecordNumber()
{
    if (QWidget* edit = RecordNumberControl())
        edit->setFocus();
}

QString TRecordEditor::OwnerIdOf(const OwnerValues& owner) const
{
    // Looks the owner up by column name, not by position. Without that column the result is empty,
    // which callers take as no owner.
    for (const auto& [column, value] : owner) {
        if (column == Kind.owner.column)
            return value.toString().trimmed();
    }
    return {};
}

// Serves two moments. Before an insert it only prepares the number's entry, so that the coming add
// draws within the right owner; during an insert it also draws the number again. Without insert
// entries it does nothing.
void TRecordEditor::DrawOwnerNumber(const QString& ownerId)
{
    if (Kind.ownerNumber.isNull() || !SourceQuery->InsertData())
        return;
    for (TInsertData& entry : *SourceQuery->InsertData()) {
        if (entry.FieldName != Kind.ownerNumber.column)
            continue;
        entry.Prefix = Kind.ownerNumber.prefix ? Kind.ownerNumber.prefix(ownerId) : QString();
        // The owner's id is bound as a parameter and never joined into the condition's text.
        entry.Where = Kind.owner.column + " = ?";
        entry.WhereValues = {ownerId};
    }
    // Remembered so that WriteOwner can tell a real change of owner from the same one written
    // again.
    m_numberedOwner = ownerId;
    if (SourceQuery->state() == DataSetState::Insert)
        SourceQuery->RegenerateInsertValue(Kind.ownerNumber.column);
}

void TRecordEditor::Button_addClick()
{
    // A preset owner outranks the starting one.
    OwnerValues owner = PresetOwner.isEmpty() ? StartOwner : PresetOwner;
    if (!Kind.pickOwnerBeforeAdd.isEmpty() && OwnerIdOf(owner).isEmpty()) {
        // A record of this kind is never added without its owner: the owner is picked first.
        const OwnerPicker picker = OwnerPickerOf(Kind.owner.kind);
        std::optional<OwnerValues> chosen;
        if (picker)
            chosen = picker({this, OwnerAllProjects});
        // A cancelled pick, a kind without a picker and a choice that names no owner all end here,
        // before any record is started.
        if (!chosen || OwnerIdOf(*chosen).isEmpty()) {
            ShowInfoBox(Kind.pickOwnerBeforeAdd);
            return;
        }
        owner = *chosen;
        // The picked owner becomes the starting owner, so the next add in this editor does not ask
        // again.
        StartOwner = owner;
    }
    // Must precede the base's add, which would otherwise start the record with the prefix and
    // scope left by the previous owner.
    DrawOwnerNumber(OwnerIdOf(owner));
    TKXBasePopEditShowForm::Button_addClick();
    // If the base did not enter the insert state, there is no new record to write into.
    if (SourceQuery->state() != DataSetState::Insert)
        return;
    if (Kind.hasStatus)
        SourceQuery->fieldByName("STATUS").setAsString(kUncheckedStatus);
    WriteOwner(owner);
    // The duplicate check's message leads the user to the number box.
    if (const TCheckDataArray& checks = SourceQuery->CheckData(); checks && !checks->empty())
        checks->front().Control = RecordNumberControl();
    FocusRecordNumber();
}

void TRecordEditor::button_editClick()
{
    TKXBasePopEditShowForm::button_editClick();
    FocusRecordNumber();
}

QString TRecordEditor::CaptionOf(const QString& column) const
{
    // A column without a definition is named by its own column name in the refusal.
    for (const UserFieldDefinition& row : FieldQuery) {
        if (row.fieldName == column)
            return row.displayName;
    }
    return column;
}

bool TRecordEditor::HasOwner() const
{
    // A kind without an owner column passes; an owner of blanks counts as missing.
    return Kind.owner.column.isEmpty() || !SourceQuery->fieldByName(Kind.owner.column).asString().trimmed().isEmpty();
}

bool TRecordEditor::StatusStillShown() const
{
    // A record being added has no stored status to compare, so only an edit is checked.
    if (!Kind.hasStatus || SourceQuery->state() != DataSetState::Edit)
        return true;
    const QString key = Kind.keyColumns.value(0);
    const QVariant stored =
        SelectFirstValue(SourceQuery->connectionName,
                         "SELECT STATUS FROM " + CheckedTable(Kind.recordTable, key) + " WHERE " + key + " = ?",
                         {SourceQuery->fieldByName(key).asString()});
    // Compared with the value as read, since the field itself may have been written during this
    // edit.
    return stored.toString() == SourceQuery->fieldByName("STATUS").oldValue().toString();
}

QString TRecordEditor::StaleRecordRefusal() const
{
    if (SourceQuery->state() != DataSetState::Edit)
        return {};
    // Found by the key it was read with.
    QStringList key;
    SqlParams values;
    // Old values matter here: if a key column was changed in this edit, its new value would miss
    // the stored row and report it as deleted.
    for (const QString& column : Kind.keyColumns) {
        key << column + " = ?";
        values << SourceQuery->fieldByName(column).oldValue();
    }
    // A kind without key columns cannot be looked up and counts as still stored.
    const bool stored =
        key.isEmpty() ||
        SelectRowExists(SourceQuery->connectionName,
                        "SELECT 1 FROM " + CheckedTable(Kind.recordTable, Kind.keyColumns.value(0)) + " WHERE " +
                            key.join(" AND "),
                        values);
    // Deletion is tested first, so a vanished row gets its own message and is not reported as a
    // changed status.
    if (!stored)
        return Kind.messages.deletedElsewhere;
    return StatusStillShown() ? QString() : Kind.messages.staleStatus;
}

QString TRecordEditor::RecordNumberCaption() const
{
    // Taken from the label as laid out, so the refusal names the box by the words on screen; empty
    // when there is no such label.
    const FixedSlot* f = numberSlot(Kind);
    auto* label = f ? qobject_cast<QLabel*>(SlotControls.caption(f->slot)) : nullptr;
    return label ? label->text() : QString();
}

bool TRecordEditor::CheckBeforeSave()
{
    // The first failing check shows its message and stops the rest. Checks on the record at hand
    // run first, and the one that reads the database comes last.
    if (const FixedSlot* f = numberSlot(Kind); f && textOf(FieldControl(f->control)).isEmpty()) {
        ShowInfoBox("必须输入" + RecordNumberCaption());
        FocusRecordNumber();
        return false;
    }
    for (const QString& column : Kind.requiredColumns) {
        const PoolEntry* e = Kind.entry(column);
        // A date-and-time pair is judged by its date column alone: an empty time passes, while the
        // message still names the pair by its own caption.
        const QString stored = e && e->isPair() ? e->dateColumn : column;
        if (SourceQuery->fieldByName(stored).asString().trimmed().isEmpty()) {
            ShowInfoBox("必须输入" + CaptionOf(column));
            return false;
        }
    }
    if (!HasOwner()) {
        ShowInfoBox(Kind.owner.missingMessage);
        return false;
    }
    if (const QString stale = StaleRecordRefusal(); !stale.isEmpty()) {
        ShowInfoBox(stale);
        return false;
    }
    return true;
}

void TRecordEditor::StampAtWrite()
{
    // An insert writes the CREATE columns and an edit the EDIT ones, so changing a record leaves
    // its creation stamp as it was. In any other state nothing is stamped.
    const bool adding = SourceQuery->state() == DataSetState::Insert;
    if (!adding && SourceQuery->state() != DataSetState::Edit)
        return;
    // Must come before GServerDate is read below.
    GetServerDate();
    const QString name = adding ? "CREATE_NAME" : "EDIT_NAME";
    const QString date = adding ? "CREATE_DATE" : "EDIT_DATE";
    if (SourceQuery->fieldIndex(name) >= 0)
        SourceQuery->fieldByName(name).setAsString(GCurrentUserName);
    if (SourceQuery->fieldIndex(date) >= 0)
        SourceQuery->fieldByName(date).setAsString(GServerDate);
}

void TRecordEditor::button_saveClick()
{
    // A refusal leaves the record in its editing state with nothing stamped. After the checks the
    // order counts: the kind's own values go in first, then the stamps, and the list texts last,
    // because they may be composed from columns just written. The base then saves the finished
    // record.
    if (!CheckBeforeSave())
        return;
    WriteBeforeSave();
    StampAtWrite();
    WriteListTexts();
    TKXBasePopEditShowForm::button_saveClick();
}

