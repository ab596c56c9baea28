#pragma once
// A list window's grid and move buttons used as a user uses them: a row double-clicked, and the
// four move buttons pressed, each of which must be shown and enabled.

#include "component/grid/GridTableView.h"
#include "component/grid/KXNDBGrid.h"
#include "framework/KXAppForm.h"
#include "framework/dataset/DataSet.h"
#include "support/UserReach.h"

#include <QAbstractItemView>
#include <QStringList>
#include <QTest>
#include <QToolButton>

// Double-clicks the row in its first shown column.
inline void DoubleClickRow(TKXNDBGrid& grid, int row)
{
    QAbstractItemView* view = grid.view();
    QRect cell;
    for (int column = 0; cell.isEmpty() && column < view->model()->columnCount(); ++column)
        cell = view->visualRect(view->model()->index(row, column));
    ASSERT_TRUE(UserCanReach(view->viewport()));
    ASSERT_FALSE(cell.isEmpty()) << "row " << row << " is not shown";
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, cell.center());
}

// Presses "末一条", "前一条", "头一条" and "下一条" in that order; the current record's value of
// `column` after each press, or the name of a button that is hidden or disabled in its place.
inline QStringList PressMoveButtons(TKXAppForm& window, TDataSet& records, const QString& column)
{
    QStringList values;
    for (QToolButton* button : {window.button_Last, window.button_Prior, window.button_First, window.button_next}) {
        if (!UserCanReach(button)) {
            values << "unusable " + button->objectName();
            continue;
        }
        QTest::mouseClick(button, Qt::LeftButton);
        values << records.fieldByName(column).asString();
    }
    return values;
}
