/*
 * Brings a window into line with its dataset's state. Each state change runs through
 * RunStateChange, which treats the controls found under the owner window, sets the buttons by
 * browse or edit state, lets the user's rights take buttons away, and last calls the window's own
 * handler. Until HookStateChange has been called, a state change reaches only that handler.
 * Missing or freed buttons are skipped, so a window links just the buttons it has.
 */
#include "framework/KXDataSource.h"

#include "framework/FormControls.h"
#include "framework/FormGrids.h"
#include "framework/KXDataControl.h"


namespace {
void enable(QWidget* button, bool on)
{
    if (button)
        button->setEnabled(on);
}
}  // namespace

TKXDataSource::TKXDataSource(QWidget* owner) : TDataSource(owner), m_owner(owner)
{
    setObjectName("DS");
    AutoEdit = false;
}

void TKXDataSource::HookStateChange()
{
    // The first run follows at once, so the window fits the present state without waiting for a
    // change. Its sender is null, which tells the handler that no state change caused it.
    m_hooked = true;
    RunStateChange(nullptr);
}

void TKXDataSource::StateChange()
{
    if (m_hooked)
        RunStateChange(this);
    else if (OnStateChange)
        OnStateChange(this);
}

void TKXDataSource::RunStateChange(QObject* sender)
{
    // With ActiveColor off, controls and buttons stay as they are and only the handler runs.
    // TKXQuery turns it off this way for NotCheck and QuietEdit edits.
    if (ActiveColor) {
        UpdateControls();
        const bool browse = Browsing();
        for (QWidget* b : {Button_Add.data(), Button_New.data(), Button_Edit.data(), Button_Delete.data(),
                           Button_Prior.data(), Button_Next.data(), Button_First.data(), Button_Last.data(),
                           Button_Print.data(), Button_Find.data(), Button_Check.data(), Button_Close.data(),
                           ButtonNew.data(), ButtonAdd.data(), ButtonEdit.data(), ButtonPrint.data(), ButtonCheck.data(),
                           ButtonFind.data(), ButtonOther.data(), ButtonDelete.data(), ButtonPrior.data(),
                           ButtonNext.data(), ButtonFirst.data(), ButtonLast.data(), SpeedButton1.data(),
                           SpeedButton2.data(), SpeedButton3.data(), SpeedButton4.data(), SpeedButton5.data()})
            enable(b, browse);
        for (QWidget* b : {Button_Save.data(), Button_Cancel.data(), ButtonCancel.data(), ButtonSave.data()})
            enable(b, !browse);
        // This must follow the loops above, which enable buttons without asking for rights. It
        // only disables, so it cannot bring back a button the edit state has switched off.
        ApplyRights();
    }
    if (OnStateChange)
        OnStateChange(sender);
}

void TKXDataSource::ApplyRights()
{
    auto off = [](bool right, std::initializer_list<QWidget*> buttons) {
        if (!right)
            for (QWidget* b : buttons)
                enable(b, false);
    };
    off(RightAdd, {ButtonNew, ButtonAdd, Button_Add, Button_New});
    off(RightEdit, {ButtonEdit, Button_Edit});
    off(RightDelete, {ButtonDelete, Button_Delete});
    off(RightPrint, {ButtonPrint, Button_Print});
    off(RightCheck, {ButtonCheck, Button_Check});
}

void TKXDataSource::SetButtonsByRights()
{
    // Unlike ApplyRights this also enables, and it ignores the state: called during an edit, it
    // turns on the add button of a user with that right.
    auto set = [](bool right, std::initializer_list<QWidget*> buttons) {
        for (QWidget* b : buttons)
            enable(b, right);
    };
    set(RightAdd, {ButtonNew, ButtonAdd, Button_Add, Button_New});
    set(RightEdit, {ButtonEdit, Button_Edit});
    set(RightDelete, {ButtonDelete, Button_Delete});
    set(RightPrint, {ButtonPrint, Button_Print});
    set(RightCheck, {ButtonCheck, Button_Check});
}

void TKXDataSource::SetRights(const TRightsRecord& rights)
{
    RightAdd = rights.Add;
    RightEdit = rights.Add;
    RightDelete = rights.Add;
    RightPrint = rights.Print;
    RightCheck = rights.Verify;
}

void TKXDataSource::UpdateControls()
{
    if (!m_owner)
        return;
    const bool browse = Browsing();
    for (QWidget* control : m_owner->findChildren<QWidget*>()) {
        if (IsFormGrid(control)) {
            if (ControlTag(control) != 1)
                SetFormGridEnabled(control, browse);
            continue;
        }
        // The search is recursive and also returns the widgets inside a grid; those follow their
        // grid and are not treated as edits of their own.
        if (InsideFormGrid(control))
            continue;
        TreatControl(control, browse);
    }
}

void TKXDataSource::TreatControl(QWidget* control, bool browse)
{
    using K = TKXControlKind;
    const int tag = ControlTag(control);
    const bool master = IS_MASTER_CHANGE;
    // Master wins when both flags are set. In detail mode tag 502 becomes code 2 and tags below
    // 500 are left alone; in master mode it is the tags from 500 up that are left alone.
    const bool detail = IS_DETAIL_CHANGE && !master;
    const bool normal = !master && !detail;
    if ((master && tag >= 500) || (detail && tag < 500))
        return;
    const int code = detail ? tag - 500 : tag;
    IKXDataControl* data = dynamic_cast<IKXDataControl*>(control);
    const K kind = data ? data->controlKind() : K::MEdit;
    const bool comboEdit = data && (kind == K::ComboEdit || kind == K::DBComboEdit || kind == K::LComboEdit
                                    || kind == K::LDBComboEdit);

    // A bound edit with code 3 or 4 stays read-only in both states and is reached by a click, not
    // by Tab. Other controls with these codes are left untouched.
    if (code == 3 || code == 4) {
        if (data && kind == K::DBEdit) {
            data->setControlReadOnly(true);
            control->setFocusPolicy(Qt::ClickFocus);
        }
        return;
    }
    if (normal && (code == 30 || code == 5)) {
        control->setEnabled(browse);
        return;
    }
    if (normal && code == 100)
        return;
    if (master && code == 5 && comboEdit)
        return;
    if (!data)
        return;

    const QColor colour = ColourFromTColor(browse ? BrowseColor : EditColor);
    const QColor focus = ColourFromTColor(browse ? BrowseColor : ColorOnFocus);
    const bool readOnly = browse;
    switch (kind) {
    case K::Edit:
    case K::DBEdit:
    case K::DBComboBox:
    case K::DBMemo:
        data->setControlReadOnly(readOnly || code == 2);
        break;
    case K::ComboEdit:
    case K::DBComboEdit:
        data->setControlReadOnly(readOnly || code == 2 || code == 7);
        // Codes 6 and 7 turn the picker round: it works while browsing instead of while editing.
        // With code 7 the text is read-only in both states as well.
        data->setPickerButtonEnabled(code == 6 || code == 7 ? browse : !browse);
        break;
    case K::LComboEdit:
    case K::LDBComboEdit:
        data->setControlReadOnly(readOnly || code == 2 || code == 7);
        break;
    case K::DBLookupListBox:
    case K::DBLookupComboBox:
        // Here code 2 means the opposite of what it means for the edits above: the lookup stays
        // usable in both states.
        data->setControlReadOnly(code == 2 || code == 200 ? false : readOnly);
        break;
    case K::ListBox:
    case K::ComboBox:
        control->setEnabled(code == 2 || browse);
        break;
    case K::MEdit:
        return;
    }
    data->setControlColours(colour, focus);
    // In the master and detail modes code 7 does not keep the bound combo edits read-only.
    if (!normal && (kind == K::DBComboEdit || kind == K::LDBComboEdit)) {
        data->setControlReadOnly(readOnly || code == 2);
        data->setControlColours(colour, focus);
    }
}
