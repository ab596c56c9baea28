/*
 * Turns a layout plan into widgets in two steps: BuildUserFieldControls creates a widget for each
 * planned control and caption, then ApplyUserFieldLayout binds, places, stacks and chains them.
 * The second step can be repeated with a changed plan on the same widgets. It finds a control by
 * its object name and a caption by its slot number, so control names must be unique and captions
 * must be kept in slot order.
 */
#include "component/kind/UserFieldControls.h"

#include "component/edit/GbkByteLimit.h"
#include "component/edit/KXDBComboEdit.h"
#include "component/edit/KXDBEdit.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <algorithm>

QWidget* UserFieldWidgets::control(const QString& objectName) const
{
    for (QWidget* w : controls) {
        if (w->objectName() == objectName)
            return w;
    }
    return nullptr;
}

namespace {

void limitBytes(QLineEdit* edit, const UserFieldControlPlan& plan)
{
    // Numbers and dates keep their own validators.
    if (plan.maxBytes <= 0 || plan.editType != etString)
        return;
    // The limit counts GBK bytes, not characters. A Chinese character takes two, so a maxBytes of
    // 10 leaves room for five of them.
    LimitGbkBytes(edit, plan.maxBytes);
}

QWidget* makeControl(const UserFieldControlPlan& plan, QWidget* parent)
{
    QWidget* w = nullptr;
    if (plan.controlClass == UserFieldControlClass::DBComboEdit)
        w = new TKXDBComboEdit(parent);
    else
        w = new TKXDBEdit(parent);
    w->setObjectName(plan.objectName);
    return w;
}

QWidget* makeCaption(LayoutMode mode, const UserFieldCaptionPlan& plan, QWidget* parent)
{
    QWidget* w = nullptr;
    if (mode == LayoutMode::Designer) {
        auto* button = new QToolButton(parent);
        button->setCursor(Qt::PointingHandCursor);
        // Clicking a slot button leaves the keyboard focus where it was.
        button->setFocusPolicy(Qt::NoFocus);
        w = button;
    } else {
        auto* label = new QLabel(parent);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        w = label;
    }
    w->setObjectName(plan.objectName);
    return w;
}

// The binding calls of both edit classes, which share no base for them.
template <typename Edit>
void applyEdit(Edit* edit, const UserFieldControlPlan& plan, TDataSource* source)
{
    edit->SetEditType(plan.editType);
    if (plan.bound && source) {
        edit->SetDataSource(source);
        edit->SetDataField(plan.column);
    } else {
        // An unplanned binding or a missing source clears whatever was bound before. This matters
        // when a layout is applied again, as a control that lost its field would otherwise go on
        // showing the old column.
        edit->SetDataField(QString());
        edit->SetDataSource(nullptr);
    }
    edit->SetReadOnly(plan.readOnly);
    limitBytes(edit, plan);
}

void applyControl(LayoutMode mode, const UserFieldControlPlan& plan, QWidget* w, TDataSource* source)
{
    if (auto* combo = qobject_cast<TKXDBComboEdit*>(w)) {
        applyEdit(combo, plan, source);
        // The designer's previews are not for use.
        combo->SetButtonEnabled(mode != LayoutMode::Designer);
    } else if (auto* edit = qobject_cast<TKXDBEdit*>(w)) {
        applyEdit(edit, plan, source);
    }
    w->setGeometry(plan.geometry);
    w->setVisible(plan.shown());
    // Outside the designer a control that is no tab stop can still be clicked into, but Tab passes
    // it by; in the designer such a control takes no focus at all.
    w->setFocusPolicy(plan.tabStop                           ? Qt::StrongFocus
                      : mode == LayoutMode::Designer ? Qt::NoFocus
                                                              : Qt::ClickFocus);
}

void applyCaption(LayoutMode mode, const UserFieldCaptionPlan& plan, QWidget* w)
{
    // The casts are unchecked. They rely on makeCaption having made a button for the designer and
    // a label for the other modes, so the mode must be the one the widgets were built with.
    if (mode == LayoutMode::Designer)
        static_cast<QToolButton*>(w)->setText(plan.caption);
    else
        static_cast<QLabel*>(w)->setText(plan.caption);
    w->setGeometry(plan.geometry);
    w->setVisible(plan.shown);
}

}  // namespace

UserFieldWidgets BuildUserFieldControls(const LayoutPlan& layout, QWidget* parent, TDataSource* source)
{
    UserFieldWidgets widgets;
    for (const UserFieldControlPlan& plan : layout.controls)
        widgets.controls << makeControl(plan, parent);
    // Captions are looked up at index slot - 1, so layout.captions has to list the slots in order
    // from 1 without gaps.
    for (const UserFieldCaptionPlan& plan : layout.captions)
        widgets.captions << makeCaption(layout.mode, plan, parent);
    ApplyUserFieldLayout(layout, widgets, source);
    return widgets;
}

void ApplyUserFieldLayout(const LayoutPlan& layout, const UserFieldWidgets& widgets, TDataSource* source)
{
    // The pairs point into layout.controls, so they are valid only within this call. A plan whose
    // widget is not found is left out here and takes no part in the buddy, stacking and tab passes
    // below.
    QList<std::pair<const UserFieldControlPlan*, QWidget*>> placed;
    for (const UserFieldControlPlan& plan : layout.controls) {
        QWidget* w = widgets.control(plan.objectName);
        if (!w)
            continue;
        applyControl(layout.mode, plan, w, source);
        placed << std::pair{&plan, w};
    }
    // In the designer the captions are buttons, so the label cast in the buddy pass yields null
    // and no buddy is set there.
    for (const UserFieldCaptionPlan& plan : layout.captions) {
        if (QWidget* w = widgets.caption(plan.slot))
            applyCaption(layout.mode, plan, w);
    }
    // A refusal of a field without a label of its own names it by the caption of its slot.
    for (const auto& [plan, w] : placed)
        if (auto* label = qobject_cast<QLabel*>(widgets.caption(plan->slot)))
            label->setBuddy(w);
    // The control placed last in a slot lies on top of any placed there before.
    std::ranges::stable_sort(placed, {}, [](const auto& p) { return p.first->stackRank; });
    // Raising in ascending rank leaves the highest rank on top. With ranks 0, 1 and 2 the second
    // widget is raised, then the third above it, while rank 0 is not raised.
    for (const auto& [plan, w] : placed) {
        if (plan->stackRank > 0)
            w->raise();
    }
    // Only tab stops with an order of 0 or more are chained. Orders 5, 1 and 3 are sorted to 1, 3,
    // 5 and give the calls (1, 3) and (3, 5). The pairs must be set in this sequence, since each
    // call places its second widget right after the first.
    placed.removeIf([](const auto& p) { return !p.first->tabStop || p.first->tabOrder < 0; });
    std::ranges::stable_sort(placed, {}, [](const auto& p) { return p.first->tabOrder; });
    for (qsizetype i = 1; i < placed.size(); ++i)
        QWidget::setTabOrder(placed[i - 1].second, placed[i].second);
}
