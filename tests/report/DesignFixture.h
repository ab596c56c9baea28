#pragma once
// A template made as the designer makes it (a new table on a page with margins of 72 and 36
// pixels), the cells picked by place, and the layout rules every editing command must leave.

#include "FixedTextMeasure.h"
#include "report/ReportTemplate.h"
#include "report/design/CellSelection.h"
#include "support/ScriptedPresenter.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

struct DesignTable {
    DesignTable(int columns, int rows);
    TReportCell* at(int line, int cell) const { return model.Line(line)->Cell(cell); }
    void select(std::initializer_list<std::pair<int, int>> places);
    std::vector<int> widths(int line) const;
    QStringList texts(int line) const;
    // Texts "r<line>c<cell>" in every cell.
    void nameCells();

    ScopedFixedTextMeasure measure;
    ScopedPresenter boxes;
    TReportTemplate model;
    TCellSelection selection;
};

// Indexes, contiguous cells and lines, at least one cell per line, merges one level deep and
// symmetric, owned cells below their owners.
void ExpectLaidOut(const TReportTemplate& model);
