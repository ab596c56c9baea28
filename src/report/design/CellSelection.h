#pragma once
// The cells a designer has selected, in the order they were selected, without duplicates; the one
// selected last is kept with a copy of its font for the tool bar and the dialogs.

#include "report/ReportLogFont.h"

#include <vector>

class TReportCell;

class TCellSelection {
public:
    // False for none or a cell already selected.
    bool Select(TReportCell* cell);
    void Unselect(TReportCell* cell);
    void Clear();
    bool Contains(const TReportCell* cell) const;
    int Count() const { return static_cast<int>(m_cells.size()); }
    bool Empty() const { return m_cells.empty(); }
    const std::vector<TReportCell*>& Cells() const { return m_cells; }
    TReportCell* First() const { return m_cells.empty() ? nullptr : m_cells.front(); }

    // The last selected cell stays known after it is unselected; a destroyed cell must be forgotten.
    TReportCell* LastSelectedCell = nullptr;
    TLogFont LastSelectedFont = TLogFont::Default();
    void Forget(const TReportCell* cell);

private:
    std::vector<TReportCell*> m_cells;
};
