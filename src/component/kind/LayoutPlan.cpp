#include "component/kind/LayoutPlan.h"

#include "component/kind/UserFieldFinish.h"
#include "component/kind/UserFieldGeometry.h"
#include "foundation/Money.h"

#include <cmath>
#include <optional>

namespace geo = user_field_geometry;

const UserFieldControlPlan* LayoutPlan::control(const QString& objectName) const
{
    for (const UserFieldControlPlan& c : controls) {
        if (c.objectName == objectName)
            return &c;
    }
    return nullptr;
}

const UserFieldControlPlan* LayoutPlan::occupant(int slot) const
{
    const UserFieldControlPlan* top = nullptr;
    for (const UserFieldControlPlan& c : controls) {
        if (c.slot == slot && (!top || c.stackRank > top->stackRank))
            top = &c;
    }
    return top;
}

QString UserFieldControlName(const KindSpec& kind, const QString& column, UserFieldControlPart part)
{
    switch (part) {
    case UserFieldControlPart::RecordNumber:
        return kind.recordNumberControl;
    case UserFieldControlPart::PickList:
    case UserFieldControlPart::Date:
        return "KXDBComboEdit_" + column;
    default:
        return "KXDBEdit_" + column;
    }
}

namespace {

class Placer {
public:
    Placer(const KindSpec& kind, LayoutMode mode) : m_kind(kind), m_mode(mode)
    {
        m_layout.mode = mode;
        for (const PoolEntry& e : kind.pool)
            addControls(e);
        const QMap<int, QString>& captions = designer() ? kind.designerCaptions : kind.labelCaptions;
        for (int s = 1; s <= kind.slotCount; ++s) {
            UserFieldCaptionPlan c;
            c.slot = s;
            c.objectName = QString(designer() ? "SpeedButton%1" : "Label%1").arg(s);
            c.caption = captions.value(s, kUndefinedSlotCaption);
            c.geometry = designer() ? geo::designerButtonRect(kind, s)
                                    : geo::labelRect(geo::slotRect(kind, mode, s));
            m_layout.captions << c;
        }
    }

    void layOutEmptyDesign()
    {
        for (auto it = m_kind.emptyDesignCaptions.begin(); it != m_kind.emptyDesignCaptions.end(); ++it)
            caption(it.key()).caption = it.value();
        // The number and name boxes stay in their designed slots; bound, so that what is typed
        // under their captions is kept.
        for (UserFieldControlPlan& c : m_layout.controls) {
            if (c.part == UserFieldControlPart::RecordNumber || c.part == UserFieldControlPart::Name)
                bind(c);
        }
        if (UserFieldControlPlan* note = controlOf(UserFieldRole::Note)) {
            bind(*note);
            putInSlot(*note, m_kind.noteSlot());
            note->tabOrder = m_kind.noteSlot();
        }
    }

    void layOut(const UserFieldDefinition& row)
    {
        const PoolEntry* e = m_kind.entry(row.fieldName);
        if (!e)
            return;
        if (designer())
            captionFixedSlot(*e, row.displayName);
        else
            placeFixedColumn(*e, row.displayName);
        placeInSlot(*e, row, MoneyTextToFloat(row.order));
    }

    LayoutPlan finish()
    {
        if (!designer())
            FinishUserFieldLayout(m_kind, m_layout, m_slotControls);
        return m_layout;
    }

private:
    bool designer() const { return m_mode == LayoutMode::Designer; }

    void addControls(const PoolEntry& e)
    {
        switch (e.role) {
        case UserFieldRole::RecordNumber:
            addDesigned(e, UserFieldControlPart::RecordNumber, 1);
            break;
        case UserFieldRole::Name:
            addDesigned(e, UserFieldControlPart::Name, e.firstSlot);
            break;
        case UserFieldRole::Text:
            addParked(e, UserFieldControlPart::TypedText);
            addParked(e, UserFieldControlPart::PickList);
            break;
        case UserFieldRole::Date:
            addParked(e, UserFieldControlPart::Date);
            break;
        case UserFieldRole::Number:
            addParked(e, UserFieldControlPart::Number);
            break;
        case UserFieldRole::Note:
            addParked(e, UserFieldControlPart::Note);
            break;
        }
    }

    UserFieldControlPlan makeControl(const PoolEntry& e, UserFieldControlPart part)
    {
        UserFieldControlPlan c;
        c.objectName = UserFieldControlName(m_kind, e.column, part);
        c.column = e.column;
        c.part = part;
        const bool picked = part == UserFieldControlPart::PickList || part == UserFieldControlPart::Date;
        // The card shows every field read-only in a plain edit.
        c.controlClass = picked && m_mode != LayoutMode::Card ? UserFieldControlClass::DBComboEdit
                                                                       : UserFieldControlClass::DBEdit;
        c.editType = part == UserFieldControlPart::Date     ? etDate
                     : part == UserFieldControlPart::Number ? etFloat
                                                            : etString;
        c.readOnly = m_mode != LayoutMode::Editor;
        return c;
    }

    void addDesigned(const PoolEntry& e, UserFieldControlPart part, int slot)
    {
        UserFieldControlPlan c = makeControl(e, part);
        c.slot = slot;
        c.geometry = geo::slotRect(m_kind, m_mode, slot);
        c.tabOrder = slot;
        m_layout.controls << c;
    }

    void addParked(const PoolEntry& e, UserFieldControlPart part)
    {
        UserFieldControlPlan c = makeControl(e, part);
        const bool note = part == UserFieldControlPart::Note;
        c.geometry = geo::parkedRect(note ? geo::kNoteWidth : geo::kControlWidth);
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

    UserFieldControlPlan* controlOf(UserFieldRole role)
    {
        const PoolEntry* e = m_kind.entryWithRole(role);
        if (!e)
            return nullptr;
        const UserFieldControlPart part = role == UserFieldRole::Note           ? UserFieldControlPart::Note
                                          : role == UserFieldRole::RecordNumber ? UserFieldControlPart::RecordNumber
                                                                                : UserFieldControlPart::Name;
        return controlNamed(UserFieldControlName(m_kind, e->column, part));
    }

    UserFieldCaptionPlan& caption(int slot) { return m_layout.captions[slot - 1]; }

    void bind(UserFieldControlPlan& c)
    {
        c.bound = true;
        c.tabStop = true;
    }

    void putInSlot(UserFieldControlPlan& c, int slot)
    {
        c.slot = slot;
        c.geometry = geo::slotRect(m_kind, m_mode, slot);
        c.stackRank = ++m_placed;
    }

    void park(UserFieldControlPlan& c)
    {
        c.slot = 0;
        c.geometry = geo::parkedRect(c.geometry.width());
    }

    // The number and the note are found by name, whatever slot their row names.
    void placeFixedColumn(const PoolEntry& e, const QString& displayName)
    {
        if (e.role == UserFieldRole::RecordNumber) {
            caption(1).caption = displayName;
            UserFieldControlPlan* c = controlOf(UserFieldRole::RecordNumber);
            bind(*c);
            c->tabOrder = 0;
        } else if (e.role == UserFieldRole::Note) {
            caption(m_kind.noteSlot()).caption = displayName;
            UserFieldControlPlan* c = controlOf(UserFieldRole::Note);
            bind(*c);
            putInSlot(*c, m_kind.noteSlot());
            c->tabOrder = m_kind.noteSlot() + 1;
        }
    }

    void captionFixedSlot(const PoolEntry& e, const QString& displayName)
    {
        if (e.role == UserFieldRole::RecordNumber)
            caption(1).caption = displayName;
        else if (e.role == UserFieldRole::Name)
            caption(e.firstSlot).caption = displayName;
        else if (e.role == UserFieldRole::Note)
            caption(m_kind.noteSlot()).caption = displayName;
    }

    struct Rule {
        UserFieldControlPart part;
        // The column's other control, sent out of sight.
        std::optional<UserFieldControlPart> other = std::nullopt;
        bool recorded = false;
    };

    // The rule that takes the row, if any: dates by "D", pick lists by "DT", typed texts and numbers
    // by "T". The designer takes the note in place of the name.
    std::optional<Rule> ruleFor(const PoolEntry& e, const QString& method) const
    {
        switch (e.role) {
        case UserFieldRole::Date:
            if (method == "D")
                return Rule{UserFieldControlPart::Date};
            break;
        case UserFieldRole::Text:
            if (method == "DT")
                return Rule{UserFieldControlPart::PickList, UserFieldControlPart::TypedText, true};
            if (method == "T")
                return Rule{UserFieldControlPart::TypedText, UserFieldControlPart::PickList, true};
            break;
        case UserFieldRole::Name:
            if (method == "T" && !designer())
                return Rule{UserFieldControlPart::Name, std::nullopt, true};
            break;
        case UserFieldRole::Number:
            if (method == "T")
                return Rule{UserFieldControlPart::Number};
            break;
        case UserFieldRole::Note:
            if (method == "T" && designer())
                return Rule{UserFieldControlPart::Note};
            break;
        case UserFieldRole::RecordNumber:
            break;
        }
        return std::nullopt;
    }

    void placeInSlot(const PoolEntry& e, const UserFieldDefinition& row, double slotNumber)
    {
        const std::optional<Rule> rule = ruleFor(e, row.findType);
        if (!rule)
            return;
        UserFieldControlPlan* c = controlNamed(UserFieldControlName(m_kind, e.column, rule->part));
        if (rule->other)
            park(*controlNamed(UserFieldControlName(m_kind, e.column, *rule->other)));
        if (rule->part == UserFieldControlPart::Note) {
            putInSlot(*c, m_kind.noteSlot());
            c->tabOrder = m_kind.noteSlot() + 1;
            caption(m_kind.noteSlot()).caption = row.displayName;
            return;
        }
        if (!designer())
            bind(*c);
        // Only an exact whole number in the rule's range names a slot.
        if (slotNumber != std::floor(slotNumber) || slotNumber < e.firstSlot || slotNumber > e.lastSlot)
            return;
        const int slot = static_cast<int>(slotNumber);
        putInSlot(*c, slot);
        c->tabOrder = slot;
        caption(slot).caption = row.displayName;
        // The row placed last in a slot decides whether the slot's box may widen.
        if (rule->recorded)
            m_slotControls[slot] = c->objectName;
        else
            m_slotControls.remove(slot);
    }

    const KindSpec& m_kind;
    LayoutMode m_mode;
    LayoutPlan m_layout;
    QMap<int, QString> m_slotControls;
    int m_placed = 0;
};

}  // namespace

LayoutPlan placeFields(const KindSpec& kind, const QList<UserFieldDefinition>& definitions,
                                 LayoutMode mode)
{
    Placer placer(kind, mode);
    if (definitions.isEmpty() && mode != LayoutMode::Designer)
        placer.layOutEmptyDesign();
    for (const UserFieldDefinition& row : definitions)
        placer.layOut(row);
    return placer.finish();
}
