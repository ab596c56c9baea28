#pragma once
// The body of a module list over the project tree: the project tree at the left and, at the right,
// the find label over the grid of the window's query. The grid keeps each user's column layout,
// and a right click offers the default one back. Callers add their buttons under the grid.

#include <QList>
#include <QString>

class QHBoxLayout;
class QVBoxLayout;
class QWidget;
class TKX3DLabel;
class TKXNDBGrid;
class TKXQuery;
class TKXTreeView;

struct ProjectListPanel {
    TKXTreeView* tree = nullptr;
    TKX3DLabel* findLabel = nullptr;  // "查找条件："
    TKXNDBGrid* grid = nullptr;
    QVBoxLayout* right = nullptr;     // the label and the grid; room for a row under it
};

ProjectListPanel BuildProjectListPanel(QWidget* panel, TKXQuery* query, const QString& formName,
                                       const QString& layoutTable);

// A centred row of widgets under the grid; more may be inserted before its last stretch.
QHBoxLayout* AddCentredRow(const ProjectListPanel& panel, const QList<QWidget*>& widgets);
