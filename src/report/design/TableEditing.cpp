/*
 * Changes the lines and cells of a template on behalf of the designer's commands. A command checks
 * its condition, edits the lists of lines and cells, and then has the model lay itself out, which
 * brings positions up to date. Lines own their cells and the model owns its lines, while merges
 * and the selection hold plain pointers to cells. Whatever destroys a cell therefore first takes
 * it out of its merges and out of the selection.
 */
#include "report/design/TableEditing.h"

#include "foundation/MessageBoxes.h"
#include "report/ReportTemplate.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

int lineIndexOf(const TReportTemplate& model, const TReportLine* line)
{
    for (int i = 0; i < model.LineCount(); ++i)
        if (model.Line(i) == line)
            return i;
    return -1;
}

int cellIndexOf(const TReportLine& line, const TReportCell* cell)
{
    for (int i = 0; i < line.CellCount(); ++i)
        if (line.Cell(i) == cell)
            return i;
    return -1;
}

// The line owns the new cell and the returned pointer stays good when the list grows. An index
// equal to the cell count appends. The cell has no format until the caller copies one into it.
TReportCell* insertCell(TReportLine& line, int at)
{
    auto cell = std::make_unique<TReportCell>(&line);
    TReportCell* made = cell.get();
    line.Cells.insert(line.Cells.begin() + at, std::move(cell));
    return made;
}

// Takes the cell out of every merge it is part of: out of its owner's list, and its own cells
// released as plain cells.
void releaseMerges(TReportCell* cell)
{
    if (cell->OwnerCell)
        cell->OwnerCell->RemoveOwnedCell(cell);
    cell->ClearOwnedCells();
}

// Removes the cell from its line and destroys it; the selection forgets it.
void destroyCell(TReportCell* cell, TCellSelection& selection)
{
    // Both steps must precede the erase, which frees the cell; otherwise the owner, the covered
    // cells or the selection would keep a pointer to it.
    releaseMerges(cell);
    selection.Forget(cell);
    TReportLine* line = cell->OwnerLine;
    const int at = cellIndexOf(*line, cell);
    if (at >= 0)
        line->Cells.erase(line->Cells.begin() + at);
}

void removeEmptyLines(TReportTemplate& model)
{
    // Runs backwards so that an erase does not shift the indexes still to be visited.
    for (int i = model.LineCount() - 1; i >= 0; --i)
        if (model.Line(i)->CellCount() == 0)
            model.Lines.erase(model.Lines.begin() + i);
}

}  // namespace

// Builds just the first line cell by cell and lets AddLine copy it for the rest: 4 rows mean one
// CreateLine and three copies.
bool NewTable(TReportTemplate& model, int columns, int rows)
{
    if (model.LineCount() > 0) {
        ShowWarningBox(kCloseBeforeNewTable);
        return false;
    }
    // Impossible sizes are refused without a message.
    if (columns < 1 || rows < 1)
        return false;
    TReportLine* first = model.AppendLine();
    first->LineTop = model.TopMargin;
    // The page's width, not the window's: a zoomed window would make a table narrower than the page.
    first->CreateLine(model.LeftMargin, columns, model.PageWidth - model.LeftMargin - model.RightMargin);
    // The cells get their minimum heights before the layout, and the line added next starts at the
    // height of this one.
    for (const auto& cell : first->Cells)
        cell->CalcMinHeight();
    model.UpdateLines();
    // An empty selection meets AddLine's condition of at most one selected cell.
    const TCellSelection none;
    for (int i = 1; i < rows; ++i)
        AddLine(model, none);
    return true;
}

bool CanAddLine(const TCellSelection& selection) { return selection.Count() <= 1; }
bool HasSelection(const TCellSelection& selection) { return !selection.Empty(); }
bool CanSplitCell(const TCellSelection& selection)
{
    // The count is tested first, so First is asked only when there is a cell.
    return selection.Count() == 1 && selection.First()->IsOwner();
}

// An empty template is refused, since there is no last line to copy.
bool AddLine(TReportTemplate& model, const TCellSelection& selection)
{
    if (!CanAddLine(selection) || model.LineCount() == 0)
        return false;
    const TReportLine& last = *model.Lines.back();
    auto line = std::make_unique<TReportLine>(&model);
    line->LineTop = last.LineTop + last.LineHeight();
    line->CopyLine(last, false);
    // The count before the push is the new line's own index.
    line->LineIndex = model.LineCount();
    model.Lines.push_back(std::move(line));
    model.UpdateLines();
    return true;
}

// The copy takes over the index and top of the source line, which moves one place down in the
// list.
bool InsertLine(TReportTemplate& model, const TCellSelection& selection)
{
    if (!HasSelection(selection))
        return false;
    TReportLine* source = selection.First()->OwnerLine;
    const int at = lineIndexOf(model, source);
    if (at < 0)
        return false;
    auto line = std::make_unique<TReportLine>(&model);
    line->LineTop = source->LineTop;
    line->CopyLine(*source, true);
    line->LineIndex = at;
    model.Lines.insert(model.Lines.begin() + at, std::move(line));
    model.UpdateLines();
    return true;
}

// A selected merged cell marks the line its owner stands in; the lines it merely covers stay
// unless another selected cell marks them.
bool DeleteLine(TReportTemplate& model, TCellSelection& selection)
{
    if (!HasSelection(selection))
        return false;
    // A set, so that several selected cells in one line delete it once.
    std::set<const TReportLine*> marked;
    for (const TReportCell* cell : selection.Cells())
        marked.insert(cell->OwnerLine);
    // Emptied before any line is destroyed; the marked lines are known by now.
    selection.Clear();
    for (int i = model.LineCount() - 1; i >= 0; --i) {
        TReportLine* line = model.Line(i);
        if (!marked.contains(line))
            continue;
        for (const auto& cell : line->Cells) {
            releaseMerges(cell.get());
            selection.Forget(cell.get());
        }
        model.Lines.erase(model.Lines.begin() + i);
    }
    model.UpdateLines();
    return true;
}

bool AddCell(TReportTemplate& model, const TCellSelection& selection)
{
    if (selection.Count() != 1)
        return false;
    TReportLine& line = *selection.First()->OwnerLine;
    // The reference stays valid through the insertion, because the list moves its pointers and not
    // the cells.
    const TReportCell& last = *line.Cells.back();
    TReportCell* cell = insertCell(line, line.CellCount());
    cell->CopyCell(last, false);
    // Starts where the former last cell ends: left 300 and width 80 give 380.
    cell->SetCellLeft(last.CellLeft + last.CellWidth);
    model.UpdateLines();
    return true;
}

bool InsertCell(TReportTemplate& model, const TCellSelection& selection)
{
    if (selection.Count() != 1)
        return false;
    TReportCell* selected = selection.First();
    TReportLine& line = *selected->OwnerLine;
    const int at = cellIndexOf(line, selected);
    if (at < 0)
        return false;
    // The copy goes in at the selected cell's index, so that cell and those after it move one
    // place on.
    insertCell(line, at)->CopyCell(*selected, false);
    model.UpdateLines();
    return true;
}

bool DeleteCell(TReportTemplate& model, TCellSelection& selection)
{
    if (!HasSelection(selection))
        return false;
    // A copy, since destroying a cell also removes it from the selection.
    std::vector<TReportCell*> doomed = selection.Cells();
    // A cell destroyed as part of a merge is taken off the list before the loop reaches it.
    while (!doomed.empty()) {
        TReportCell* cell = doomed.back();
        doomed.pop_back();
        // Copied before the merge is released, because releasing empties the owner's list. Should
        // a covered cell come up before its owner, destroyCell takes it off that list, so the
        // owner does not reach it again.
        const std::vector<TReportCell*> covered = cell->OwnedCells;
        cell->ClearOwnedCells();
        for (TReportCell* inner : covered) {
            std::erase(doomed, inner);
            destroyCell(inner, selection);
        }
        destroyCell(cell, selection);
    }
    selection.Clear();
    removeEmptyLines(model);
    model.UpdateLines();
    return true;
}

// Works in three steps: measure the selection in each line and refuse uneven edges, join each
// line's chosen cells into its first one, then put the first cells of the lower lines under the
// topmost. Nothing is changed before the refusal.
bool CombineCells(TReportTemplate& model, TCellSelection& selection)
{
    if (selection.Count() < 2)
        return false;
    // Covered cells count as chosen too, so an already merged cell brings in all the lines it
    // spans.
    std::set<TReportCell*> chosen(selection.Cells().begin(), selection.Cells().end());
    for (TReportCell* cell : selection.Cells())
        chosen.insert(cell->OwnedCells.begin(), cell->OwnedCells.end());

    // Starts inside out, so the first cell measured sets both edges.
    struct Extent {
        int left = 65535;
        int right = 0;
    };
    std::map<int, Extent> extents;  // by line index, from the top
    for (int i = 0; i < model.LineCount(); ++i)
        for (const auto& cell : model.Line(i)->Cells)
            if (chosen.contains(cell.get())) {
                Extent& extent = extents[i];
                extent.left = std::min(extent.left, cell->CellLeft);
                extent.right = std::max(extent.right, cell->CellRect.right);
            }
    // The map is sorted by line index, so its first entry is the topmost line, with which the
    // others are compared. Lines spanning 100 to 300 pass together; one spanning 100 to 280
    // refuses the merge.
    for (const auto& [index, extent] : extents)
        if (extent.left != extents.begin()->second.left || extent.right != extents.begin()->second.right)
            return false;

    std::vector<TReportCell*> kept;
    for (const auto& [index, extent] : extents) {
        TReportLine* line = model.Line(index);
        TReportCell* first = nullptr;
        // Collected first and destroyed afterwards, because destroying removes cells from the list
        // this loop walks.
        std::vector<TReportCell*> others;
        for (const auto& cell : line->Cells)
            if (!chosen.contains(cell.get()))
                continue;
            else if (!first)
                first = cell.get();
            else
                others.push_back(cell.get());
        for (TReportCell* other : others) {
            // The first cell takes over the width before its neighbour goes: 60, 40 and 50 end as
            // one cell of 150.
            first->SetCellWidth(first->CellWidth + other->CellWidth);
            destroyCell(other, selection);
        }
        kept.push_back(first);
    }
    // The topmost line's cell becomes the owner. With cells chosen in a single line the loop has
    // nothing to add, and the result is one wider cell that SplitCell cannot divide again.
    TReportCell* owner = kept.front();
    for (size_t i = 1; i < kept.size(); ++i) {
        // A cell still listed by an owner outside the selection leaves that merge first.
        if (kept[i]->OwnerCell && kept[i]->OwnerCell != owner)
            kept[i]->OwnerCell->RemoveOwnedCell(kept[i]);
        owner->AddOwnedCell(kept[i]);
    }
    selection.Clear();
    selection.Select(owner);
    model.UpdateLines();
    return true;
}

bool SplitCell(TReportTemplate& model, const TCellSelection& selection)
{
    if (!CanSplitCell(selection))
        return false;
    // The covered cells become plain again at the width they have now; cells that were joined
    // sideways were destroyed and do not come back.
    selection.First()->ClearOwnedCells();
    model.UpdateLines();
    return true;
}

bool VSplitCell(TReportTemplate& model, const TCellSelection& selection, int parts)
{
    if (selection.Count() != 1)
        return false;
    TReportCell* cell = selection.First();
    const int width = cell->CellRect.right - cell->CellRect.left;
    // The width limits the number of parts, rounded to the nearest: 100 pixels allow 8 (100 / 12 +
    // 0.5 = 8.83, cut), so a wish for 10 gives 8 and a wish for 3 gives 3. A width below 6 gives 0
    // and is refused.
    const int count = std::min(parts, static_cast<int>(width / 12.0 + 0.5));
    if (count < 1)
        return false;
    const int part = width / count;
    const int rest = width % count;
    // The original cell stays as the first part and the cells it covers are narrowed with it, so
    // the merge keeps common edges.
    cell->SetCellWidth(part);
    const std::vector<TReportCell*> covered = cell->OwnedCells;
    for (TReportCell* inner : covered)
        inner->SetCellWidth(part);
    for (int k = 2; k <= count; ++k) {
        TReportLine& line = *cell->OwnerLine;
        // Each new part goes in directly after the original and so before the parts made earlier.
        // The last one made carries the remainder: 100 pixels in 3 parts stand as 33, 34, 33.
        TReportCell* made = insertCell(line, cellIndexOf(line, cell) + 1);
        made->CopyCell(*cell, false);
        made->SetCellWidth(k == count ? part + rest : part);
        // Each part gets its own vertical merge: every covered line receives a copy at the
        // matching place, owned by the new part.
        for (TReportCell* inner : covered) {
            TReportLine& below = *inner->OwnerLine;
            TReportCell* copy = insertCell(below, cellIndexOf(below, inner) + 1);
            copy->CopyCell(*made, false);
            made->AddOwnedCell(copy);
        }
    }
    model.UpdateLines();
    return true;
}
