#pragma once
// The slot layout of a record kind's user-defined fields, worked out as plain data: where each pool
// control stands, whether it is bound and shown, its tab order, and the caption of every slot. The
// editor and the read-only card lay out alike; the designer has its own columns, captions its slot
// buttons in place of labels and leaves everything unbound. Widgets are made from the result by
// BuildUserFieldControls (UserFieldControls.h).

#include "component/edit/EditTypes.h"
#include "component/kind/UserFieldDefinitions.h"
#include "component/kind/KindDescription.h"

#include <QList>
#include <QRect>
#include <QString>

enum class LayoutMode { Editor, Card, Designer };

enum class UserFieldControlClass { DBEdit, DBComboEdit };

// The part a control plays for its column: a text column has a typed-text edit and a pick-list twin,
// a pair a date box and a time box; a fixed number or name has its own box.
enum class UserFieldControlPart { RecordNumber, Name, TypedText, PickList, Date, Time, Number, Picker, Note };

// Where a control goes that stands in no slot.
inline constexpr int kParkedTop = 1000;

struct UserFieldControlPlan {
    QString objectName;
    // The record column it binds: a pair's date or time column, else the definition name.
    QString column;
    // The definition name it stands for.
    QString fieldName;
    UserFieldControlPart part = UserFieldControlPart::TypedText;
    UserFieldControlClass controlClass = UserFieldControlClass::DBEdit;
    TEditTypes editType = etString;
    bool readOnly = false;
    // The GBK bytes its column holds, which is all it takes; 0 for no limit (dates, numbers).
    int maxBytes = 0;
    // Bound to the data source's field `column`.
    bool bound = false;
    bool tabStop = false;
    // -1 leaves the control out of the tab chain.
    int tabOrder = -1;
    QRect geometry;
    // The slot the control stands in, 0 when it is out of sight.
    int slot = 0;
    // Controls are raised in ascending rank, so the one placed last lies on top.
    int stackRank = 0;

    bool shown() const { return slot > 0; }
};

// A slot's caption: Label<s> beside the control in the editor and card, SpeedButton<s> in the designer.
struct UserFieldCaptionPlan {
    int slot = 0;
    QString objectName;
    QString caption;
    bool shown = true;
    QRect geometry;
};

struct LayoutPlan {
    LayoutMode mode = LayoutMode::Editor;
    QList<UserFieldControlPlan> controls;
    // One per slot, slot s at index s - 1.
    QList<UserFieldCaptionPlan> captions;

    // Null when there is no such control.
    const UserFieldControlPlan* control(const QString& objectName) const;
    const UserFieldCaptionPlan& caption(int slot) const { return captions.at(slot - 1); }
    // The control on top in the slot; null for a slot without one.
    const UserFieldControlPlan* occupant(int slot) const;
};

// Lays out the definitions, in the order given (later rows lie on top of earlier ones in a slot).
LayoutPlan placeFields(const KindSpec& kind, const QList<UserFieldDefinition>& definitions,
                                 LayoutMode mode);

// The object name of a pool entry's control for the part it plays, in the editor and card or, where
// the kind names them otherwise, in the designer's preview.
QString UserFieldControlName(const KindSpec& kind, const PoolEntry& entry, UserFieldControlPart part,
                             LayoutMode mode = LayoutMode::Editor);
