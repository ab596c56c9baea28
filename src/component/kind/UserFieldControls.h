#pragma once
// Makes the widgets of a user-field layout on a window: one edit or combo edit per pool control,
// bound to the window's data source as the layout says, and the slots' labels (editor and card) or
// slot buttons (designer).

#include "component/kind/LayoutPlan.h"

#include <QList>
#include <QString>

class QWidget;
class TDataSource;

struct UserFieldWidgets {
    // In the layout's order, each named as planned.
    QList<QWidget*> controls;
    // Slot s at index s - 1: a QLabel in the editor and card, a QToolButton in the designer.
    QList<QWidget*> captions;

    // Null when there is no such control.
    QWidget* control(const QString& objectName) const;
    QWidget* caption(int slot) const { return captions.value(slot - 1); }
};

// Creates the widgets on `parent` and applies the layout; `source` may be null for the designer,
// which binds nothing.
UserFieldWidgets BuildUserFieldControls(const LayoutPlan& layout, QWidget* parent, TDataSource* source);

// Applies a layout to widgets built for a layout of the same kind and mode, as the designer does
// after each change of a slot.
void ApplyUserFieldLayout(const LayoutPlan& layout, const UserFieldWidgets& widgets, TDataSource* source);
