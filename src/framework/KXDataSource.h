#pragma once
// The data source that keeps a window in step with its dataset's state: input controls read-only in
// the browse colour while browsing and editable in the edit colour while adding or editing, grids
// usable only while browsing, the tool-bar buttons enabled by state and then by the user's rights.
// Controls are treated by their "tag" property; the edit controls are found through IKXDataControl.

#include "foundation/SessionTypes.h"
#include "framework/DataSource.h"
#include "framework/KXQueryLinks.h"
#include "framework/RightsRecord.h"

#include <QPointer>
#include <QWidget>
#include <functional>

class TKXDataSource : public TDataSource, public IKXDataSource {
    Q_OBJECT
public:
    // The owner is the window whose controls are treated.
    explicit TKXDataSource(QWidget* owner);

    TColor BrowseColor = 14875896;
    TColor EditColor = 0xFFFFFF;
    TColor ColorOnFocus = 0;
    bool ActiveColor = false;
    bool RightAdd = true, RightEdit = true, RightDelete = true, RightPrint = true, RightCheck = true;
    bool IS_MASTER_CHANGE = false;
    bool IS_DETAIL_CHANGE = false;

    // Tool-bar buttons.
    QPointer<QWidget> ButtonNew, ButtonAdd, ButtonEdit, ButtonPrint, ButtonCheck, ButtonDelete, ButtonCancel, ButtonSave,
        ButtonFind, ButtonOther, ButtonPrior, ButtonNext, ButtonFirst, ButtonLast;
    // Push buttons of edit windows and pop-ups.
    QPointer<QWidget> Button_Add, Button_New, Button_Edit, Button_Delete, Button_Find, Button_Print, Button_Check,
        Button_Save, Button_Cancel, Button_Close, Button_Prior, Button_Next, Button_First, Button_Last;
    QPointer<QWidget> SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5;

    // The window's own state-change handler; it runs after the component's own.
    std::function<void(QObject* sender)> OnStateChange;

    void HookStateChange();
    void UpdateControls();
    void ApplyRights();
    void SetButtonsByRights();
    // The button rights from a lookup: the add right ("编辑") adds, changes and deletes; printing
    // needs the print right and auditing the verify right. The edit right is the cash desk's.
    void SetRights(const TRightsRecord& rights);
    void SetBrowseColor(TColor colour) { BrowseColor = colour; }
    void SetEditColor(TColor colour) { EditColor = colour; }
    void SetColorOnFocus(TColor colour) { ColorOnFocus = colour; }

    void setActiveColor(bool on) override { ActiveColor = on; }

protected:
    void StateChange() override;

private:
    void RunStateChange(QObject* sender);
    bool Browsing() const { return !Editing(); }
    void TreatControl(QWidget* control, bool browse);

    QWidget* m_owner;
    bool m_hooked = false;
};
