#include "component/edit/ApplyImeToForm.h"

#include "component/edit/KXComboBox.h"
#include "component/edit/KXCustomComboEdit.h"
#include "component/edit/KXDBLookupComboBox.h"
#include "component/edit/KXDBLookupListBox.h"
#include "component/edit/KXDBMemo.h"
#include "component/edit/KXEdit.h"
#include "component/edit/KXListBox.h"
#include "framework/FormControls.h"
#include "framework/FormGrids.h"


namespace {
TKXFocusBehaviour* typedBehaviour(QWidget* w)
{
    if (auto* edit = qobject_cast<TKXEdit*>(w))
        return &edit->Focus();
    if (auto* combo = qobject_cast<TKXComboBox*>(w))
        return &combo->Focus();
    if (auto* comboEdit = qobject_cast<TKXCustomComboEdit*>(w);
        comboEdit && comboEdit->controlKind() != TKXControlKind::LComboEdit
        && comboEdit->controlKind() != TKXControlKind::LDBComboEdit)
        return &comboEdit->Focus();
    return nullptr;
}

TKXFocusBehaviour* listBehaviour(QWidget* w)
{
    if (auto* list = qobject_cast<TKXListBox*>(w))
        return &list->Focus();
    if (auto* memo = qobject_cast<TKXDBMemo*>(w))
        return &memo->Focus();
    if (auto* lookupList = qobject_cast<TKXDBLookupListBox*>(w))
        return &lookupList->Focus();
    if (auto* lookupCombo = qobject_cast<TKXDBLookupComboBox*>(w))
        return &lookupCombo->Focus();
    return nullptr;
}
}  // namespace

void ApplyImeToForm(QWidget* window, const QString& imeName)
{
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (ControlTag(w) == 100)
            continue;
        if (IsFormGrid(w)) {
            w->setAttribute(Qt::WA_InputMethodEnabled, false);
        } else if (TKXFocusBehaviour* typed = typedBehaviour(w)) {
            const bool text = typed->EditType == etString;
            typed->setIme(text ? imeName : QString(), text);
        } else if (TKXFocusBehaviour* list = listBehaviour(w)) {
            list->setIme(imeName, true);
        }
    }
}
