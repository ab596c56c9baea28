/*
 * Lists one line per owner with the figures of its records, and leads from a line to those
 * records. Building the list statement also stores the record condition in RecordsCondition.
 * SpeedButton4Click combines that with the owner key of the current line and hands the result to a
 * modal read-only list. The records shown therefore follow the statement built last, and a
 * statement must have been built before the button is of use.
 */
#include "component/kind/StatisticsWindow.h"

#include "component/kind/ButtonHeld.h"
#include "component/kind/KindStatistics.h"
#include "component/kind/ListPrint.h"
#include "component/kind/StatisticsRowList.h"
#include "foundation/MessageBoxes.h"
#include "foundation/SqlHelpers.h"
#include "framework/KXQuery.h"

#include <QToolButton>

ModuleListSpec TitledStatisticsSpec(const KindSpec& kind, const QString& group, int window)
{
    ModuleListSpec spec;
    spec.window = window;
    spec.captionTail = "统计窗口";
    spec.programTail = "统计";
    spec.findCaptionTail.clear();
    TakeKindTitle(spec, kind);
    spec.groupName = group;
    spec.readOnly = true;
    spec.ownerCardCaption = "相关物业资料";
    spec.recordsButtonCaption = "相关" + KindTitle(kind) + "资料";
    return spec;
}

TStatisticsWindow::TStatisticsWindow(const KindSpec& kind, ModuleListSpec spec, int rowListWindow, QWidget* owner)
    : TModuleListWindow(kind, std::move(spec), owner), RowListWindow(rowListWindow)
{
    // One line per room, read only.
    Query->KEY_FIELD_NAME = Kind.owner.column;
    Query->ActiveStatus = false;
    button_save->hide();
    button_cancel->hide();
}

ColumnSet TStatisticsWindow::BuildListColumns(const QList<UserFieldDefinition>& rows)
{
    return BuildColumns(Kind, rows, ColumnVariant::Statistics, ReadRoomCaptions(), Window());
}

KindListStatement TStatisticsWindow::BuildListStatement(const KindListRequest& request)
{
    // ColumnOrder reads Columns, so the columns must be in place before a statement is built.
    const KindStatisticsStatement statement =
        BuildKindStatistics(Kind, request, SqlDialect::of(kMainDatabaseName), ColumnOrder(Columns));
    RecordsCondition = statement.records;
    // Only the text of this condition goes into the result, trimmed, as its third part; the bound
    // values returned are those of the statistics statement.
    const SqlCondition project = ProjectCondition(request.scope, "B", SqlDialect::of(kMainDatabaseName));
    return {statement.sql, statement.values, project.text.trimmed()};
}

void TStatisticsWindow::SpeedButton4Click()
{
    // The owner key is read from the current line below, and a closed or empty query has no such
    // line. During an edit the line is not settled yet.
    if (!Query->GetActive() || Query->isEmpty() || Query->isEditing())
        return;
    WithButtonHeld(SpeedButton4, [&] {
        TStatisticsRowList records(Kind, RowListWindow);
        records.LineCondition =
            StatisticsLineCondition(Kind, RecordsCondition, Query->fieldByName(Kind.owner.column).asString());
        // The list gets a pointer to this window's own query, not a copy, so the query must stay
        // on its line while the list is open. ShowModal blocks, and the local list is gone before
        // the lambda returns.
        records.OwnerDataSet = Query;
        records.Rights = ReadOnlyRights(Rights);
        ForceFocus(&records);
        records.ShowModal();
    });
}

void TStatisticsWindow::button_printClick()
{
    // Print alone decides whether the report opens; the Add right is handed on separately as the
    // last value of the request.
    if (!Rights.Print || !Query->GetActive())
        return;
    const QString title = KindTitle(Kind);
    ShowListPrint({this, "设置" + title + "统计报表(报表模版)", Window().printIndex, Window().printTable, Query,
                   Columns.printFields, title + "统计报表", Rights.Add});
}
