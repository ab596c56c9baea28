/*
 * Narrows an owner list down to viewing and printing the records behind one statistics line. The
 * constructor hides the changing and stepping buttons, RecordsRequest puts LineCondition in place
 * as the find condition, and a double-click opens the editor with empty rights. LineCondition has
 * to be set before the records are requested.
 */
#include "component/kind/StatisticsRowList.h"

#include "component/grid/GridTableView.h"
#include "component/grid/KXNDBGrid.h"
#include "component/kind/Guarded.h"
#include "component/kind/KindListSetup.h"
#include "framework/KXQuery.h"

#include <QBoxLayout>
#include <QPushButton>
#include <QTableView>

TStatisticsRowList::TStatisticsRowList(const KindSpec& kind, int window, QWidget* owner)
    : TOwnerListWindow(kind, window, owner)
{
    for (QPushButton* hidden : {Button_add, button_edit, button_delete, button_Ok, Button_Check, button1_first,
                                button1_prior, button1_next, button1_last})
        hidden->hide();
    // What is left reads "电子文档", print, close.
    if (auto* row = qobject_cast<QBoxLayout*>(ButtonPanel->layout()); row && button_File) {
        row->removeWidget(button_File);
        // The index is looked up after the removal, so it counts the row without button_File and
        // puts it directly before Button_Print.
        row->insertWidget(row->indexOf(Button_Print), button_File);
    }
}

KindListRequest TStatisticsRowList::RecordsRequest() const
{
    KindListRequest request;
    // The line's condition holds the project already.
    request.scope.maySeeAll = true;
    // Without a line condition the request falls back to NoRecordCondition instead of going out
    // unrestricted. The brackets hold an OR inside the text together when other conditions are
    // joined to it.
    request.findCondition = LineCondition.isEmpty() ? NoRecordCondition(Kind) : "(" + LineCondition.text + ")";
    request.findValues = LineCondition.values;
    return request;
}

void TStatisticsRowList::DBGridDblClick()
{
    if (!Query->GetActive() || Query->isEmpty() || Query->isEditing())
        return;
    // No rights: every changing button of the editor stays off.
    RunKindEditor(Kind, *Query, TRightsRecord{}, Definitions, false);
}

TRightsRecord ReadOnlyRights(const TRightsRecord& rights)
{
    // Starts from a default record and copies three rights, so a right added to TRightsRecord
    // later is not passed on unless it is named here.
    TRightsRecord readOnly;
    readOnly.Browse = rights.Browse;
    readOnly.Print = rights.Print;
    readOnly.Found = rights.Found;
    return readOnly;
}
