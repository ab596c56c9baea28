/*
 * Runs a pick list's query in a modal selection form and returns the first column of the row the
 * user accepts. InstallPickWindows registers the function through SetPickListWindow, so it has to
 * be called before pick lists can reach this form that way.
 */
#include "component/pick/PickWindows.h"

#include "component/pick/SelectForm.h"
#include "foundation/SessionAppearance.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ModalRunner.h"
#include "framework/FormControls.h"

#include <QTableView>

PickListAnswer ShowPickListInSelectForm(const PickListRequest& request, QString& chosen)
{
    TSelectForm form;
    SetControlColour(form.DBGrid(), ColourFromTColor(GEditColor));
    form.Query_Select.connectionName = kMainDatabaseName;
    form.Query_Select.setSql(request.sql);
    form.Query_Select.setPositionalParams(request.params);
    form.Query_Select.open();
    if (form.Query_Select.fieldCount() > 0)
        form.Query_Select.fieldDisplay(0).label = request.caption;
    // An empty result is reported without showing the form. The chosen text is written only on
    // acceptance, so after Empty or Cancelled the caller's value is unchanged.
    if (form.Query_Select.isEmpty())
        return PickListAnswer::Empty;
    form.Query_Select.first();
    ForceFocus(&form);
    if (RunModal(form) != QDialog::Accepted)
        return PickListAnswer::Cancelled;
    chosen = form.Query_Select.field(0).asString();
    return PickListAnswer::Chosen;
}

void InstallPickWindows() { SetPickListWindow(ShowPickListInSelectForm); }
