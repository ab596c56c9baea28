// The user's stored column layout of the grid: read and applied when the query opens (widths,
// then orders), resizes and moves recorded, saved when the window closes, and the stored rows
// deleted for one field, the user or every user.
#include "component/grid/KXNDBGrid.h"

#include "component/grid/GridFieldName.h"
#include "component/grid/GridFooter.h"
#include "component/grid/GridTableView.h"
#include "foundation/BoundedSetting.h"
#include "foundation/MessageBoxes.h"
#include "foundation/Money.h"
#include "framework/ErrorReport.h"
#include "framework/dataset/DataSet.h"

#include <QHeaderView>
#include <algorithm>

namespace {

bool IsValueFooter(const TFieldsData& d) { return d.Footer == "@Sum" || d.Footer == "@Count"; }

// Wider than any screen: a stored width beyond counts as none.
constexpr int kMaxStoredColumnWidth = 10000;

}  // namespace

// Needs m_fieldsData set. It walks the descriptions, so a column without one, with Visible off or
// without a stored entry keeps the width it already has.
void TKXNDBGrid::applyStoredWidths()
{
    for (const TFieldsData& d : *m_fieldsData) {
        const int column = columnOfField(d.FieldName);
        if (column < 0 || !d.Visible)
            continue;
        const int entry = storedEntry(column);
        if (entry < 0)
            continue;
        // A width no screen shows counts as none stored: the description's width stands.
        const int width =
            BoundedSetting(m_store.StoredWidths.value(entry), 0, kMaxStoredColumnWidth, TStoredLayout::kNoWidth);
        if (width == TStoredLayout::kNoWidth)
            continue;
        // Widths from 0 to 10 count as collapsed: a stored 11 shows the column at 11 pixels, while
        // a stored 10 hides it, or leaves it unhidden at width 0 when its footer is a sum or
        // count.
        if (width > 10) {
            setColumnHidden(column, false);
            setColumnWidth(column, width);
        } else {
            // A value footer keeps its column (at width 0) so that it is still computed.
            setColumnWidth(column, 0);
            setColumnHidden(column, !IsValueFooter(d));
        }
    }
}

// Sorts the columns by stored order; one without an entry takes its present position as key. With
// A, B, C on screen and only C stored, at 1, the keys are A 0, B 1 and C 1; C wins the tie, giving
// A, C, B.
void TKXNDBGrid::applyStoredOrders()
{
    if (!UseFieldOrder)
        return;
    QHeaderView* header = m_view->horizontalHeader();
    const int columns = columnCount();
    struct Place {
        double key;
        int stored;  // 0 for a stored column, so that it goes before an unstored one at the same key
        int column;
    };
    std::vector<Place> places;
    for (int v = 0; v < columns; ++v) {
        const int column = header->logicalIndex(v);
        const int entry = storedEntry(column);
        if (entry >= 0)
            places.push_back({MoneyTextToFloat(m_store.StoredOrders.value(entry)), 0, column});
        else
            places.push_back({static_cast<double>(v), 1, column});
    }
    // Columns equal in both key and stored stay in their present screen order.
    std::stable_sort(places.begin(), places.end(),
                     [](const Place& a, const Place& b) { return a.key != b.key ? a.key < b.key : a.stored < b.stored; });
    // Filled from the left: a move to v shifts only sections from v rightwards, so the places
    // already filled stay put. visualIndex is asked anew each time because earlier moves change
    // it.
    for (int v = 0; v < columns; ++v)
        header->moveSection(header->visualIndex(places[static_cast<size_t>(v)].column), v);
}

// LayoutApplied works as a one-time skip: a call that finds it set only clears it, and the call
// after that applies the layout again.
void TKXNDBGrid::LoadLayout()
{
    if (LayoutApplied) {
        LayoutApplied = false;
        return;
    }
    SetColWidthChange = false;
    m_loading = true;
    // Runs on every exit past the check above, early returns and exceptions included, so m_loading
    // can't stay set and block the recording of later resizes and moves.
    struct Finish {
        TKXNDBGrid& grid;
        ~Finish()
        {
            grid.LayoutApplied = true;
            grid.SetColWidthChange = true;
            grid.m_loading = false;
            grid.refreshHeader();
            grid.updateSummedFields();
            grid.m_footer->update();
        }
    } finish{*this};
    if (!m_dataSet || !m_dataSet->isActive())
        return;
    // Comes first because it sizes m_footers to the columns, which describeFooter then indexes
    // without a check.
    applyFieldDisplays();
    if (columnCount() < 2 || !m_fieldsData)
        return;
    applyDescriptions();
    applyDescriptionOrder();
    if (!FormName.isEmpty()) {
        syncStore();
        if (!m_store.listsExist() || m_store.StoredWidths.isEmpty())
            m_store.read(columnCount(), true);
        applyStoredWidths();
        applyStoredOrders();
    }
    // Repeated after the stored widths, since a stored width above 10 unhides a column described
    // with -1 or -2. Widening comes last so that a stored width too narrow for its contents is
    // raised; hidden and zero-width columns are passed over.
    hideDescribed();
    widenToContents();
}

TStoredLayout TKXNDBGrid::ReadStoredLayout()
{
    TStoredLayout layout;
    if (FormName.isEmpty())
        return layout;
    syncStore();
    if (!m_store.listsExist() || m_store.StoredWidths.isEmpty())
        m_store.read(-1, false);
    layout.names = m_store.StoredNames;
    for (const QString& width : m_store.StoredWidths)
        layout.widths.push_back(BoundedSetting(width, 0, kMaxStoredColumnWidth, TStoredLayout::kNoWidth));
    layout.orders = m_store.StoredOrders;
    // Tells whether the grid uses orders at all, not whether any were found.
    layout.ordersStored = UseFieldOrder;
    return layout;
}

// The window can change these public members at any time, so they are copied again before the
// store reads, records, saves or deletes.
void TKXNDBGrid::syncStore()
{
    m_store.GridName = objectName();
    m_store.UserId = UserId;
    m_store.FormName = FormName;
    m_store.DatabaseName = DatabaseName;
    m_store.LayoutTable = LayoutTable;
    m_store.UseFieldOrder = UseFieldOrder;
}

// The result indexes StoredWidths and StoredOrders as well as StoredNames; the first matching name
// wins, and -1 means nothing is stored.
int TKXNDBGrid::storedEntry(int column) const
{
    for (int k = 0; k < m_store.StoredNames.size(); ++k)
        if (SameFieldName(m_store.StoredNames[k], fieldNameOf(column)))
            return k;
    return -1;
}

// Records all columns, not just the one dragged. Resizes made while the layout loads are ignored,
// so computed widths don't pass for the user's choice.
void TKXNDBGrid::columnResized()
{
    if (m_loading || !SetColWidthChange || !m_store.listsExist() || !m_dataSet || !m_dataSet->isActive())
        return;
    syncStore();
    QHeaderView* header = m_view->horizontalHeader();
    for (int v = 0; v < columnCount(); ++v) {
        const int column = header->logicalIndex(v);
        // A hidden column keeps the width it was stored with.
        if (header->isSectionHidden(column) && storedEntry(column) >= 0)
            continue;
        m_store.recordWidth(fieldNameOf(column), header->sectionSize(column), v);
    }
}

// One move shifts the columns between as well: dragging position 4 to 1 also changes 1, 2 and 3,
// so every position is recorded again.
void TKXNDBGrid::columnMoved()
{
    if (m_loading || !UseFieldOrder || !m_store.listsExist() || !m_dataSet || !m_dataSet->isActive())
        return;
    syncStore();
    QHeaderView* header = m_view->horizontalHeader();
    for (int v = 0; v < columnCount(); ++v) {
        const int column = header->logicalIndex(v);
        m_store.recordOrder(fieldNameOf(column), header->sectionSize(column), v);
    }
}

void TKXNDBGrid::SaveColumnLayout()
{
    if (FormName.isEmpty() || NoSaveLayout || !m_store.listsExist())
        return;
    syncStore();
    try {
        m_store.save();
    } catch (...) {
        // A layout that cannot be written is reported, not lost silently.
        ReportException(this, std::current_exception());
    }
}

void TKXNDBGrid::DeleteStoredField(const QString& fieldName)
{
    if (FormName.isEmpty())
        return;
    syncStore();
    if (!m_store.deleteField(fieldName))
        ShowInfoBox("隐藏字段删除过程发生错误");
}

void TKXNDBGrid::RestoreDefaultLayout()
{
    if (FormName.isEmpty() || !AskYesNo("是否恢复默认显示设置"))
        return;
    syncStore();
    if (!m_store.deleteUserRows()) {
        ShowInfoBox("恢复默认显示设置过程发生错误");
        return;
    }
    ShowInfoBox("请关闭窗口后再重新打开");
    // Otherwise SaveColumnLayout at closing would write back the rows just deleted.
    NoSaveLayout = true;
}

void TKXNDBGrid::ResetLayoutForAllUsers()
{
    if (FormName.isEmpty())
        return;
    syncStore();
    if (m_store.deleteAllUsersRows()) {
        NoSaveLayout = true;
        LayoutApplied = false;
    } else {
        ShowInfoBox("恢复默认显示设置过程发生错误");
    }
    m_store.releaseLists();
}
