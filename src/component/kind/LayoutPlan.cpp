/*
 * Turns a kind's description and the user's field definitions into a plan of controls and captions
 * for the editor, the card or the designer. Each pool entry first gets its controls, mostly parked
 * out of sight; then the definition rows, in their order, bind controls, move them into slots and
 * caption the slots. Later steps find a control again by its object name, so naming must give the
 * same answer for the same entry, part and mode throughout. Outside the designer a finishing pass
 * over the whole plan closes the work.
 */
#include "component/kind/LayoutPlan.h"

#include "component/kind/UserFieldFinish.h"
#include "component/kind/UserFieldGeometry.h"
#include "foundation/Money.h"
#include "foundation/schema/SchemaCatalogue.h"

#include <QRegularExpression>

#include <cmath>
#include <optional>

namespace geo = user_field_geometry;

// The pointer leads into the plan's own list and holds only while that list is unchanged; null
// when no control has the name.
const UserFieldControlPlan* LayoutPlan::control(const QString& objectName) const
{
    for (const UserFieldControlPlan& c : controls) {
        if (c.objectName == objectName)
            return &c;
    }
    return nullptr;
}

// Several rows may name one slot; the highest rank wins, so of ranks 2 and 5 the 5 is on top. On
// equal ranks the earlier control stays: a pair's date box is made before its time box and shares
// its rank, so the date box is the answer. Null for an empty slot.
const UserFieldControlPlan* LayoutPlan::occupant(int slot) const
{
    const UserFieldControlPlan* top = nullptr;
    for (const UserFieldControlPlan& c : controls) {
        if (c.slot == slot && (!top || c.stackRank > top->stackRank))
            top = &c;
    }
    return top;
}

namespace {

// A generic column without the kind's prefix (TEXT_FIELD1 for DEMAND_TEXT_FIELD1); empty for any other.
QString genericStem(const KindSpec& kind, const QString& column)
{
    static const QRegularExpression generic("^((TEXT|DATE|NUMBER)_FIELD\\d+|TEXT_NOTE)$");
    // With the prefix DEMAND, "DEMAND_TEXT_FIELD12" gives "TEXT_FIELD12", while "DEMAND_DATE"
    // gives nothing, as its rest is no generic name.
    const QString head = kind.prefix + "_";
    if (!column.startsWith(head))
        return {};
    const QString stem = column.mid(head.size());
    return generic.match(stem).hasMatch() ? stem : QString();
}

// An empty answer sends the caller on to the ordinary names. That happens for pairs and for
// columns that are not generic; the record number keeps its full column name.
QString previewName(const KindSpec& kind, const PoolEntry& entry, UserFieldControlPart part)
{
    if (part == UserFieldControlPart::RecordNumber)
        return "KXDBEdit_" + entry.column;
    const QString stem = entry.isPair() ? QString() : genericStem(kind, entry.column);
    if (stem.isEmpty())
        return {};
    const bool combo = part == UserFieldControlPart::PickList || part == UserFieldControlPart::Date;
    return (combo ? "KXDBComboEdit_" : "KXDBEdit_") + stem;
}

}  // namespace

// Besides naming the control, the result is the key by which the placer looks it up. A text
// entry's two controls must differ in it: outside the short preview names, TEXT_FIELD1 of DEMAND
// has "KXDBComboEdit_DEMAND_TEXT_FIELD1" as pick list and "KXDBEdit_DEMAND_TEXT_FIELD1" as typed
// text.
QString UserFieldControlName(const KindSpec& kind, const PoolEntry& entry, UserFieldControlPart part, LayoutMode mode)
{
    if (mode == LayoutMode::Designer && kind.designer.previewsWithoutPrefix) {
        if (const QString name = previewName(kind, entry, part); !name.isEmpty())
            return name;
    }
    // Only the number and name parts take the description's control name; a fixed note falls
    // through to the ordinary one.
    if (const FixedSlot* f = kind.fixedColumn(entry.column);
        f && (part == UserFieldControlPart::RecordNumber || part == UserFieldControlPart::Name))
        return f->control;
    switch (part) {
    case UserFieldControlPart::Date:
        return entry.isPair() ? "KXDBComboEdit_" + entry.dateColumn : kind.dateControlStem + entry.column;
    case UserFieldControlPart::Time:
        return "KXDBEdit_" + entry.timeColumn;
    case UserFieldControlPart::PickList:
    case UserFieldControlPart::Picker:
        return "KXDBComboEdit_" + entry.column;
    default:
        return "KXDBEdit_" + entry.column;
    }
}

namespace {

// Builds one plan: the constructor makes all controls and captions, then either the empty design
// or one call per row places them, and finish() hands the plan out. It keeps a reference to the
// kind, which must outlive it.
class Placer {
public:
    // No control is added after this, so the pointers that later steps take into the control list
    // stay valid while they work. The captions are appended for slots 1 to slotCount without a
    // gap, which caption() relies on.
    Placer(const KindSpec& kind, LayoutMode mode) : m_kind(kind), m_mode(mode)
    {
        m_layout.mode = mode;
        for (const PoolEntry& e : kind.pool)
            addControls(e);
        for (int s = 1; s <= kind.slotCount; ++s) {
            UserFieldCaptionPlan c;
            c.slot = s;
            c.objectName = QString(designer() ? "SpeedButton%1" : "Label%1").arg(s);
            c.caption = initialCaption(s);
            c.geometry = designer() ? geo::designerButtonRect(kind, s)
                                    : geo::labelRect(geo::slotRect(kind, mode, s));
            m_layout.captions << c;
        }
    }

    // Used when the user has defined no field yet: captions come from the description, and the
    // fixed boxes become usable without any row.
    void layOutEmptyDesign()
    {
        for (auto it = m_kind.emptyDesignCaptions.begin(); it != m_kind.emptyDesignCaptions.end(); ++it)
            caption(it.key()).caption = it.value();
        // The fixed boxes stay in their designed slots; bound, so that what is typed under their
        // captions is kept. The note only where the empty design names it.
        for (const FixedSlot& f : m_kind.fixedSlots) {
            UserFieldControlPlan* c = fixedControl(f);
            // A fixed column absent from the pool has no control and is passed over.
            if (!c)
                continue;
            if (f.role != FixedRole::Note) {
                bind(*c);
            } else if (m_kind.emptyDesignCaptions.contains(f.slot)) {
                bind(*c);
                putInSlot(*c, m_kind.noteSlot());
                c->tabOrder = m_kind.noteSlot();
            }
        }
    }

    // One definition row. A field the kind's pool does not know is ignored, fixed columns are
    // placed by their role, and the rest go to the slot their order names.
    void layOut(const UserFieldDefinition& row)
    {
        const PoolEntry* e = m_kind.entry(row.fieldName);
        if (!e)
            return;
        const FixedSlot* f = m_kind.fixedColumn(e->column);
        // A PlacedAsText column has a designed slot to start in but follows its row like a free
        // field, so it goes on to the slot placement below, except in the designer.
        if (f && f->role != FixedRole::PlacedAsText) {
            placeFixed(*f, row);
            return;
        }
        if (f && designer()) {
            // The designer captions the fixed slot's button and places nothing for it.
            caption(f->slot).caption = row.displayName;
            return;
        }
        // The row's order is text; read as a number it is the slot wanted, which may still turn
        // out not to be a slot.
        placeInSlot(*e, row, MoneyTextToFloat(row.order));
    }

    LayoutPlan finish()
    {
        // The designer shows the slots as designed, so the finishing pass and the widening
        // candidates are for the editor and the card only.
        if (!designer())
            FinishUserFieldLayout(m_kind, m_layout, m_slotControls);
        return m_layout;
    }

private:
    bool designer() const { return m_mode == LayoutMode::Designer; }

    // The designer takes its own captions by slot, the other modes the fixed slot's label; a slot
    // with neither shows the undefined caption.
    QString initialCaption(int slot) const
    {
        if (designer())
            return m_kind.designerCaptions.value(slot, kUndefinedSlotCaption);
        const FixedSlot* f = m_kind.fixedSlot(slot);
        return f && !f->labelCaption.isEmpty() ? f->labelCaption : QString(kUndefinedSlotCaption);
    }

    // A fixed slot's role decides before the entry's own role, so a fixed column gets one control
    // and not the set its pool role would bring. Number and name boxes start in their slot;
    // everything else starts parked.
    void addControls(const PoolEntry& e)
    {
        if (const FixedSlot* f = m_kind.fixedColumn(e.column)) {
            switch (f->role) {
            case FixedRole::NumberBox:
                addDesigned(e, UserFieldControlPart::RecordNumber, f->slot);
                return;
            case FixedRole::NameBox:
            case FixedRole::PlacedAsText:
                addDesigned(e, UserFieldControlPart::Name, f->slot);
                return;
            case FixedRole::Note:
                addParked(e, UserFieldControlPart::Note);
                return;
            }
        }
        switch (e.role) {
        case UserFieldRole::Text:
            // Both forms are made because only the definition row says which is wanted; ruleFor()
            // picks one and the other is parked.
            addParked(e, UserFieldControlPart::TypedText);
            addParked(e, UserFieldControlPart::PickList);
            break;
        case UserFieldRole::Date:
            addParked(e, UserFieldControlPart::Date);
            break;
        case UserFieldRole::Pair:
            addParked(e, UserFieldControlPart::Date);
            // The designer previews a pair by its date box alone.
            if (!designer())
                addParked(e, UserFieldControlPart::Time);
            break;
        case UserFieldRole::Number:
        case UserFieldRole::Area:
            addParked(e, UserFieldControlPart::Number);
            break;
        case UserFieldRole::EmployeePicker:
        case UserFieldRole::DeptPicker:
        case UserFieldRole::RoomAddress:
            addParked(e, UserFieldControlPart::Picker);
            break;
        case UserFieldRole::Note:
            addParked(e, UserFieldControlPart::Note);
            break;
        case UserFieldRole::RecordNumber:
        case UserFieldRole::Name:
            addParked(e, UserFieldControlPart::TypedText);
            break;
        }
    }

    UserFieldControlPlan makeControl(const PoolEntry& e, UserFieldControlPart part)
    {
        UserFieldControlPlan c;
        c.objectName = UserFieldControlName(m_kind, e, part, m_mode);
        c.fieldName = e.column;
        // A pair's boxes write to two different columns, while fieldName stays the entry's column
        // for both.
        c.column = part == UserFieldControlPart::Date && e.isPair() ? e.dateColumn
                   : part == UserFieldControlPart::Time         ? e.timeColumn
                                                                : e.column;
        c.part = part;
        const bool picked = part == UserFieldControlPart::PickList || part == UserFieldControlPart::Date ||
                            part == UserFieldControlPart::Picker;
        // The card shows every field read-only in a plain edit.
        c.controlClass = picked && m_mode != LayoutMode::Card ? UserFieldControlClass::DBComboEdit
                                                              : UserFieldControlClass::DBEdit;
        c.editType = part == UserFieldControlPart::Date     ? etDate
                     : part == UserFieldControlPart::Number ? etFloat
                                                            : etString;
        // Only the editor lets the user type; the card and the designer show.
        c.readOnly = m_mode != LayoutMode::Editor;
        // Limits follow the record's columns, not the width a definition row claims.
        const bool typed = part != UserFieldControlPart::Date && part != UserFieldControlPart::Number;
        c.maxBytes = part == UserFieldControlPart::Time ? ColumnWidth(m_kind.recordTable, e.timeColumn)
                     : typed                            ? e.sqlBytes
                                                        : 0;
        return c;
    }

    void addDesigned(const PoolEntry& e, UserFieldControlPart part, int slot)
    {
        UserFieldControlPlan c = makeControl(e, part);
        c.slot = slot;
        c.geometry = geo::slotRect(m_kind, m_mode, slot);
        // Tab order 0 puts the record number ahead of the other boxes, whose order is their slot,
        // 1 or more.
        c.tabOrder = part == UserFieldControlPart::RecordNumber ? 0 : slot;
        m_layout.controls << c;
    }

    // The width is set already here because park() keeps it when a control is sent away again.
    void addParked(const PoolEntry& e, UserFieldControlPart part)
    {
        UserFieldControlPlan c = makeControl(e, part);
        const int width = part == UserFieldControlPart::Note ? geo::noteWidth(m_mode)
                          : part == UserFieldControlPart::Time ? geo::kTimeWidth
                                                                : geo::kControlWidth;
        c.geometry = geo::parkedRect(width);
        m_layout.controls << c;
    }

    UserFieldControlPlan* controlNamed(const QString& name)
    {
        for (UserFieldControlPlan& c : m_layout.controls) {
            if (c.objectName == name)
                return &c;
        }
        return nullptr;
    }

    UserFieldControlPlan* controlOf(const PoolEntry& e, UserFieldControlPart part)
    {
        return controlNamed(UserFieldControlName(m_kind, e, part, m_mode));
    }

    // The part chosen must match what addControls() made for the same role, or the name leads to
    // no control.
    UserFieldControlPlan* fixedControl(const FixedSlot& f)
    {
        const PoolEntry* e = m_kind.entry(f.column);
        if (!e)
            return nullptr;
        return controlOf(*e, f.role == FixedRole::NumberBox ? UserFieldControlPart::RecordNumber
                             : f.role == FixedRole::Note    ? UserFieldControlPart::Note
                                                            : UserFieldControlPart::Name);
    }

    // Slots count from 1 and the list from 0: slot 3 is element 2. There is no range check, so the
    // slot must lie within 1 to slotCount.
    UserFieldCaptionPlan& caption(int slot) { return m_layout.captions[slot - 1]; }

    // Marks the control as tied to its column and reachable by Tab; it does not move it.
    void bind(UserFieldControlPlan& c)
    {
        c.bound = true;
        c.tabStop = true;
    }

    void putInSlot(UserFieldControlPlan& c, int slot)
    {
        c.slot = slot;
        c.geometry = geo::slotRect(m_kind, m_mode, slot);
        // Counted up before use, so the first placement gets rank 1 and each later one lies above
        // it. occupant() depends on this.
        c.stackRank = ++m_placed;
    }

    void park(UserFieldControlPlan& c)
    {
        c.slot = 0;
        c.geometry = geo::parkedRect(c.geometry.width());
    }

    // Fixed boxes and the note are found by name, whatever slot their row names.
    void placeFixed(const FixedSlot& f, const UserFieldDefinition& row)
    {
        // The caption is set first, so it stands even when the box is missing or the note is kept
        // away.
        caption(f.slot).caption = row.displayName;
        UserFieldControlPlan* c = fixedControl(f);
        if (!c)
            return;
        if (f.role == FixedRole::Note) {
            // The designer's typed-text rule takes the note; a note of another find type stays away.
            if (designer() && row.findType != "T")
                return;
            if (!designer())
                bind(*c);
            putInSlot(*c, m_kind.noteSlot());
            c->tabOrder = m_kind.noteSlot() + 1;
        } else if (!designer()) {
            // The box already stands in its slot from the constructor; it only lacks the binding,
            // which the designer does not want.
            bind(*c);
        }
    }

    // Which of an entry's controls a row calls for.
    struct Rule {
        UserFieldControlPart part;
        // The column's other control, sent out of sight.
        std::optional<UserFieldControlPart> other = std::nullopt;
        // Whether the placed control is noted for its slot as a candidate for widening; taken from
        // the entry's widens.
        bool recorded = false;
    };

    // The rule that takes the row, if any: dates and pairs by "D", pick lists and pickers by "DT",
    // typed texts, names and numbers by "T".
    std::optional<Rule> ruleFor(const PoolEntry& e, const QString& method) const
    {
        // A find type that does not suit the role yields no rule, and the row then places nothing:
        // a number entry with "DT" stays parked and unbound. Notes have no rule here, since a
        // fixed note is handled by placeFixed().
        switch (e.role) {
        case UserFieldRole::Date:
        case UserFieldRole::Pair:
            if (method == "D")
                return Rule{UserFieldControlPart::Date};
            break;
        case UserFieldRole::Text:
            if (method == "DT")
                return Rule{UserFieldControlPart::PickList, UserFieldControlPart::TypedText, e.widens};
            if (method == "T")
                return Rule{UserFieldControlPart::TypedText, UserFieldControlPart::PickList, e.widens};
            break;
        case UserFieldRole::Name:
        case UserFieldRole::RecordNumber:
            if (method == "T")
                return Rule{m_kind.fixedColumn(e.column) ? UserFieldControlPart::Name : UserFieldControlPart::TypedText,
                            std::nullopt, e.widens};
            break;
        case UserFieldRole::Number:
        case UserFieldRole::Area:
            if (method == "T")
                return Rule{UserFieldControlPart::Number};
            break;
        case UserFieldRole::EmployeePicker:
        case UserFieldRole::DeptPicker:
        case UserFieldRole::RoomAddress:
            if (method == "DT")
                return Rule{UserFieldControlPart::Picker, std::nullopt, e.widens};
            break;
        case UserFieldRole::Note:
            break;
        }
        return std::nullopt;
    }

    void placeInSlot(const PoolEntry& e, const UserFieldDefinition& row, double slotNumber)
    {
        // No rule means no change at all: neither binding nor caption.
        const std::optional<Rule> rule = ruleFor(e, row.findType);
        if (!rule)
            return;
        UserFieldControlPlan* c = controlOf(e, rule->part);
        if (!c)
            return;
        // An earlier row for the same column may have put the other form into a slot; it has to
        // leave, or both would show. A text entry has both controls, so the lookup finds it.
        if (rule->other)
            park(*controlOf(e, *rule->other));
        // Binding does not depend on the slot: a control whose row names no usable slot stays
        // where it is but is bound to its column.
        if (!designer())
            bind(*c);
        // Only an exact whole number of a slot the entry may stand in names a slot.
        const bool placed = slotNumber == std::floor(slotNumber) && slotNumber >= 1 &&
                            slotNumber <= m_kind.slotCount && m_kind.acceptsSlot(e, static_cast<int>(slotNumber));
        // With 20 slots, order 4 stands in slot 4 if the entry accepts it, while 4.5, 0 and 21
        // name none. The range is tested before the number is cast to int.
        if (placed) {
            const int slot = static_cast<int>(slotNumber);
            putInSlot(*c, slot);
            c->tabOrder = slot;
            // A later row for the same slot overwrites the caption, matching the control it lays
            // on top.
            caption(slot).caption = row.displayName;
            // The row placed last in a slot decides whether the slot's box may widen.
            if (rule->recorded)
                m_slotControls[slot] = c->objectName;
            else
                m_slotControls.remove(slot);
        }
        // The designer plan has no time box, so looking one up there would find nothing. This
        // comes after the placing, because the time box copies the date box's final position.
        if (e.isPair() && !designer())
            placeTimeBox(e, *c);
    }

    // A pair's time box stands right of its date box, wherever that is; the date box is narrowed
    // so that the two fill one slot.
    void placeTimeBox(const PoolEntry& e, UserFieldControlPlan& date)
    {
        UserFieldControlPlan* time = controlOf(e, UserFieldControlPart::Time);
        // Narrowed first; the time box then begins at the date box's left edge plus this width, so
        // they touch without overlapping.
        date.geometry.setWidth(geo::kPairDateWidth);
        time->geometry = QRect(date.geometry.left() + geo::kPairDateWidth, date.geometry.top(), geo::kTimeWidth,
                               geo::kControlHeight);
        // Slot, rank and tab order are shared, so the two are covered or shown together when
        // several rows name the slot.
        time->slot = date.slot;
        time->stackRank = date.stackRank;
        time->tabOrder = date.tabOrder;
        bind(*time);
    }

    const KindSpec& m_kind;
    LayoutMode m_mode;
    LayoutPlan m_layout;
    // Slot to object name of the control that may widen there; read by the finishing pass.
    QMap<int, QString> m_slotControls;
    // Number of placements so far, the source of the stack ranks.
    int m_placed = 0;
};

}  // namespace

// Rows are laid out in list order, so of two rows naming one slot the later one is on top and
// gives the caption. Without rows the editor and the card fall back to the empty design, while the
// designer keeps the captions from the constructor.
LayoutPlan placeFields(const KindSpec& kind, const QList<UserFieldDefinition>& definitions, LayoutMode mode)
{
    Placer placer(kind, mode);
    if (definitions.isEmpty() && mode != LayoutMode::Designer)
        placer.layOutEmptyDesign();
    for (const UserFieldDefinition& row : definitions)
        placer.layOut(row);
    return placer.finish();
}
