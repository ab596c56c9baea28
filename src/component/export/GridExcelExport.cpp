/*
 * Turns the visible columns of a grid into the column and footer lists of an export and runs it on
 * the grid's dataset. Both lists walk VisibleColumns in the same order, so footer k belongs to
 * column k.
 */
#include "component/export/GridExcelExport.h"

#include "component/grid/KXNDBGrid.h"

#include <cmath>

namespace {

// About the pixels of one digit in the sheet's default font.
constexpr double kPixelsPerCharacter = 7.0;

}  // namespace

TExcelFieldArray ExcelColumnsOfGrid(const TKXNDBGrid& grid)
{
    TExcelFieldArray columns;
    // A column 105 pixels wide gets 105 / 7 = 15 characters.
    for (const TGridColumn& c : grid.VisibleColumns())
        columns.append({c.fieldName, c.caption, static_cast<int>(std::lround(c.width / kPixelsPerCharacter)), c.places});
    return columns;
}

TExcelFieldArray ExcelFootersOfGrid(const TKXNDBGrid& grid)
{
    TExcelFieldArray footers;
    bool any = false;
    for (const TGridColumn& c : grid.VisibleColumns()) {
        // An empty footer still takes its place, or the later ones would move under the wrong
        // columns.
        footers.append({c.footerText, QString(), 0, c.places});
        any = any || !c.footerText.isEmpty();
    }
    return any ? footers : TExcelFieldArray();
}

void ExportGridToExcel(TKXExcel& excel, const TKXNDBGrid& grid, const TExcelFieldArray& titles)
{
    excel.DataSet = grid.DataSet();
    excel.Export(ExcelColumnsOfGrid(grid), titles, ExcelFootersOfGrid(grid));
}
