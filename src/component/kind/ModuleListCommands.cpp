// The record commands of the list: the editor, audit, delete, print, the owner's card, the
// documents and the field designer.
#include "component/kind/ModuleListWindow.h"

#include "component/grid/GridTableView.h"
#include "component/grid/KXNDBGrid.h"
#include "component/kind/ButtonHeld.h"
#include "component/kind/DesignChange.h"
#include "component/kind/FieldDesigner.h"
#include "component/kind/KindAudit.h"
#include "component/kind/KindListSetup.h"
#include "component/kind/ListPrint.h"
#include "component/kind/RecordDocumentsForm.h"
#include "foundation/Errors.h"
#include "foundation/MessageBoxes.h"
#include "framework/KXQuery.h"

#include <QToolButton>

void TModuleListWindow::button_printClick()
{
    if (!Rights.Print || Query->isEditing())
        return;
    const QString title = KindTitle(Kind);
    ShowListPrint({this, "设置" + title + "报表(报表模版)", Window().printIndex, Window().printTable, Query,
                   Columns.printFields, title + "报表", Rights.Add});
}

void TModuleListWindow::SpeedButton4Click()
{
    ShowRecordDocuments(Kind, Definitions, *Query, Rights, SpeedButton4, this);
}

bool TModuleListWindow::MayOpenEditor(bool add)
{
    if (Spec.readOnly || Query->isEditing() || !Query->GetActive())
        return false;
    if (!add && Query->isEmpty()) {
        ShowInfoBox(KindText(Kind, Kind.messages.emptyListEdit));
        return false;
    }
    return true;
}

void TModuleListWindow::OpenEditor(bool add)
{
    if (!MayOpenEditor(add))
        return;
    RunKindEditor(Kind, *Query, Rights, Definitions, add, {}, MaySeeAll(),
                  {StartOwner(), &EmployeePicker, Window().numberedKeyPrefix});
}

OwnerValues TModuleListWindow::StartOwner() const
{
    if (Kind.owner.column.isEmpty())
        return {};
    // A chosen project owns what is added under it; otherwise the current record's owner is the start.
    if (Kind.owner.kind == OwnerKind::FirstLevelProject && ProjectId != kTreeRootId)
        return {{Kind.owner.column, ProjectId}, {"ROOM_TYPE_NAME", ProjectName}};
    OwnerValues owner;
    if (!Query->GetActive() || Query->isEmpty())
        return owner;
    owner.append({Kind.owner.column, Query->fieldByName(Kind.owner.column).asString()});
    for (const QString& column : Kind.owner.joinedColumns) {
        if (column != Kind.owner.column && Query->fieldIndex(column) >= 0)
            owner.append({column, Query->fieldByName(column).asString()});
    }
    return owner;
}

void TModuleListWindow::button_addClick()
{
    RequireAddRight();
    OpenEditor(true);
}

void TModuleListWindow::button_editClick()
{
    RequireAddRight();
    OpenEditor(false);
}

void TModuleListWindow::DBGrid1DblClick()
{
    if (Query->GetActive() && !Query->isEmpty())
        OpenEditor(false);
}

void TModuleListWindow::button_deleteClick()
{
    if (Spec.readOnly)
        return;
    RequireAddRight();
    RequireEditQueryOpen();
    DeleteCurrentRecord(Kind, *Query);
}

void TModuleListWindow::AuditCurrent() { AuditCurrentRecord(Kind, *Query, {kUncheckedStatus, kCheckedStatus}); }

void TModuleListWindow::button_checkClick()
{
    if (Spec.readOnly)
        return;
    if (!Rights.Verify)
        throw EAbort();
    TKXDForm::button_checkClick();
    AuditCurrent();
}

void TModuleListWindow::SpeedButton1Click()
{
    const OwnerCard card = OwnerCardOf(Kind.owner.kind);
    if (!card || !Query->GetActive() || Query->isEmpty() || Query->isEditing())
        return;
    WithButtonHeld(SpeedButton1, [&] { card(this, *Query); });
}

void TModuleListWindow::Button_OtherClick()
{
    if (Spec.readOnly)
        return;
    if (Query->isEditing())
        return;
    if (RunFieldDesigner(Kind, this))
        ApplyDesignChange(Kind);
}
