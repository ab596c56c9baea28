#pragma once
// How a window's grid stands on its query: the layout it keeps under its form's name and table
// (in the main database, the grid's own default), the query shown, and the query told of its grid
// (which applies the kept layout when it opens).

#include <QString>
#include <functional>

class TKXNDBGrid;
class TKXQuery;

void BindGridToQuery(TKXNDBGrid& grid, TKXQuery& query, const QString& formName, const QString& layoutTable);
// The layout part alone, for a grid whose dataset is given elsewhere.
void NameGridLayout(TKXNDBGrid& grid, const QString& formName, const QString& layoutTable);

// A right click on the grid puts back the layout the program ships with.
void RestoreLayoutOnRightClick(TKXNDBGrid& grid);

// A double click on a row of the grid calls `opened` with that row; one outside the rows does
// nothing.
void OnRowDoubleClick(TKXNDBGrid& grid, std::function<void(int row)> opened);
