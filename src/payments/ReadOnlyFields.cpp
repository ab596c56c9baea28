/*
 * Appends caption and edit pairs below the rows the grid already has and returns the edits in the
 * order of the fields.
 */
#include "payments/ReadOnlyFields.h"

#include "component/edit/KXDBEdit.h"

#include <QGridLayout>
#include <QLabel>

QList<TKXDBEdit*> PlaceReadOnlyFields(QWidget* parent, QGridLayout& grid, TDataSource* source,
                                      const ShownFields& fields, int perRow)
{
    QList<TKXDBEdit*> edits;
    const int firstRow = grid.rowCount();
    for (int i = 0; i < fields.size(); ++i) {
        auto* edit = new TKXDBEdit(parent);
        edit->setObjectName("Field_" + fields[i].second);
        edit->SetDataSource(source);
        edit->SetDataField(fields[i].second);
        edit->SetReadOnly(true);
        // perRow divides here, so it must not be 0. With perRow 3, index 4 goes one row below
        // firstRow, caption in column 2, edit in column 3.
        const int row = firstRow + i / perRow;
        const int column = (i % perRow) * 2;
        grid.addWidget(new QLabel(fields[i].first, parent), row, column);
        grid.addWidget(edit, row, column + 1);
        edits << edit;
    }
    return edits;
}
