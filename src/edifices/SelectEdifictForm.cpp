/*
 * Lists the edifices a user may pick from and hands the current row back as owner values. Each
 * showing goes through Refresh, which rebuilds the columns if the design has changed and then runs
 * the list statement again. The opener sets AllProjects before showing the form, because the
 * project scope is fixed when the statement is built, and calls Chosen afterwards.
 */
#include "edifices/SelectEdifictForm.h"

#include "component/grid/GridBinding.h"
#include "component/grid/KXNDBGrid.h"
#include "component/kind/DesignChange.h"
#include "component/kind/DesignSeeding.h"
#include "component/kind/KindColumnVariants.h"
#include "component/kind/KindListQuery.h"
#include "component/kind/ModuleListWindow.h"
#include "component/kind/UserFieldDefinitions.h"
#include "component/tree/CodedTreeQueries.h"
#include "edifices/EdificeKind.h"
#include "foundation/Dialect.h"
#include "foundation/SessionCaptions.h"
#include "foundation/SessionUser.h"
#include "framework/ErrorReport.h"
#include "framework/KXQuery.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Index of the picker's entry in the kind's window list. The grid layout, the columns and the
// default order are all taken from that entry, so the index must change if the list is reordered.
constexpr int kPickerWindow = 1;

const KindWindow& pickerWindow() { return EdificeKind().windows.at(kPickerWindow); }

}  // namespace

TSelectEdifictForm::TSelectEdifictForm(QWidget* owner) : TKXAppPopForm(owner)
{
    setObjectName(kSelectEdifictFormName);
    setFixedSize(900, 520);
    setWindowTitle(GEdificeWord + "选择窗口");
    Query->SetTableName(EdificeKind().recordTable);
    Query->KEY_FIELD_NAME = "EDIFICE_RECORD_ID";
    NameGridLayout(*DBGrid, pickerWindow().formName, pickerWindow().layoutTable);
    DBGrid->UseFieldOrder = true;
    DBGrid->OnApplyCellAttr = [this](QObject*, const TGridCell& cell, TCellCanvas& canvas, QStyle::State state) {
        PaintUncheckedRow(*Query, cell, canvas, state);
    };
    RestoreLayoutOnRightClick(*DBGrid);
    // A picker picks and nothing else.
    for (QPushButton* button : {button_add, button_edit, button_delete, button_save, button_cancel, button_find,
                                Button_Print})
        button->hide();
    // A new design reaches the columns at the next showing.
    connect(&DesignRegistry::instance(), &DesignRegistry::designChanged, this, [this](const QString& prefix) {
        // The registry announces changes for other kinds too, hence the prefix test. Only a flag
        // is set, so a list that is open at the time keeps its columns and current row.
        if (prefix == EdificeKind().prefix)
            m_columnsStale = true;
    });
}

void TSelectEdifictForm::FormCreate()
{
    TKXAppPopForm::FormCreate();
    if (EdificeKind().followTitle)
        EdificeKind().followTitle();
    setWindowTitle(GEdificeWord + "选择窗口");
    try {
        // A failure here is reported and goes no further, so the form is still created.
        EnsureDefaultDesign(EdificeKind());
    } catch (...) {
        ReportException(this, std::current_exception());
    }
}

// The query is closed before its fields are replaced, and the query and the grid get the same
// field list. The stale flag is cleared last: if reading the definitions throws, it stays set and
// the next showing tries again.
void TSelectEdifictForm::RebuildColumns()
{
    Query->CloseData();
    Columns = BuildColumns(EdificeKind(), ReadUserFieldDefinitions(EdificeKind()), ColumnVariant::Picker,
                           ReadRoomCaptions(), pickerWindow());
    Query->SetFieldsData(Columns.fields);
    DBGrid->SetFieldsData(Columns.fields);
    m_columnsStale = false;
}

void TSelectEdifictForm::FormShow()
{
    TKXAppPopForm::FormShow();
    m_shown = true;
    Refresh();
}

void TSelectEdifictForm::showEvent(QShowEvent* event)
{
    // Sampled before the base handler runs, because FormShow sets m_shown and may be called from
    // inside it. Tested afterwards, the first showing could read the list twice.
    const bool again = m_shown;
    TKXAppPopForm::showEvent(event);
    if (again)
        RunGuarded([this] { Refresh(); });
}

void TSelectEdifictForm::Refresh()
{
    setWindowTitle(GEdificeWord + "选择窗口");
    // Must come before OpenEdifices, which takes the column order for its statement from Columns.
    if (m_columnsStale)
        RebuildColumns();
    OpenEdifices();
    button_Ok->setFocus();
}

// Builds the statement anew each time, so a changed AllProjects or current user takes effect at
// the next showing. The values are positional and must stay in the order the builder returned
// them.
void TSelectEdifictForm::OpenEdifices()
{
    // The user's own projects only, unless he may see them all.
    const ProjectScope scope{kTreeRootId, 0, MaySeeAllProjects(AllProjects), GCurrentUserId};
    const KindListStatement statement =
        BuildKindListStatement(EdificeKind(), {{}, scope, pickerWindow().defaultOrder, {}, {}},
                               SqlDialect::of(kMainDatabaseName), ColumnOrder(Columns));
    Query->CloseData();
    Query->setSql(statement.sql);
    Query->setPositionalParams(statement.values);
    Query->OpenData();
}

OwnerValues TSelectEdifictForm::Chosen() const
{
    // A closed or empty list has no current row to read, so the result is empty.
    if (!Query->GetActive() || Query->isEmpty())
        return {};
    OwnerValues chosen;
    for (const char* column : {"ROOM_TYPE_ID", "ROOM_TYPE_NAME", "EDIFICE_RECORD_ID", "EDIFICE_NAME"})
        chosen.append({column, Query->fieldByName(column).asString()});
    return chosen;
}
