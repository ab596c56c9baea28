/*
 * Builds a window whose grid and query are linked and share one list of field descriptions, so
 * that a test can alter a description, open the window and read the resulting header. The calls go
 * in that order: field() before open(), then the header helpers, then closeWindow() if the layout
 * is to be saved. Tests that want no stored layout clear the grid's FormName before opening.
 */
#pragma once
// A small list window for the grid tests: a query over GRID_TEST with described fields and a
// TKXNDBGrid named DBGrid1 keeping its layout in SYS_EMPLOYEE_DBGRID_TABLE.

#include "component/grid/GridTableView.h"
#include "component/grid/KXNDBGrid.h"
#include "framework/KXChild.h"
#include "framework/KXQuery.h"
#include "support/TestDatabase.h"

#include <QHeaderView>
#include <QWidget>

inline QString GridTestTableSql(Engine engine)
{
    return QString("CREATE TABLE GRID_TEST (ID VARCHAR(10), NAME VARCHAR(20), AMOUNT NUMERIC(20,2), RATE %1, NOTE TEXT)")
        .arg(engine == Engine::SQLite ? "DOUBLE" : "DOUBLE PRECISION");
}

// Sets just the three members that the tests need for a column; the others keep the defaults of
// TFieldsData.
inline TFieldsData GridField(const QString& name, const QString& caption, const QString& type)
{
    TFieldsData d;
    d.FieldName = name;
    d.Caption = caption;
    d.FieldType = type;
    return d;
}

class GridTestWindow : public QWidget {
public:
    explicit GridTestWindow(const QString& user, const QString& gridName = "DBGrid1")
    {
        setObjectName("GridTestForm");
        resize(900, 400);
        grid = new TKXNDBGrid(this);
        grid->setObjectName(gridName);
        grid->setGeometry(0, 0, 900, 400);
        query = new TKXQuery(this);
        query->setObjectName("Query");
        query->setSql("SELECT ID, NAME, AMOUNT, RATE, NOTE FROM GRID_TEST ORDER BY ID");
        fields = std::make_shared<std::vector<TFieldsData>>();
        fields->push_back(GridField("ID", "编号", "C"));
        fields->push_back(GridField("NAME", "名称", "C"));
        fields->push_back(GridField("AMOUNT", "金额", "N"));
        fields->push_back(GridField("RATE", "比率", "N"));
        fields->push_back(GridField("NOTE", "备注", "C"));
        grid->FormName = "GridTestForm";
        grid->UserId = user;
        grid->LayoutTable = "SYS_EMPLOYEE_DBGRID_TABLE";
        grid->UseFieldOrder = true;
        query->DBNGride = grid;
        grid->SetDataSet(query);
        child = new TKXChild(this);
    }
    // Returns a reference into the shared vector, so a change acts on the list itself. Adding to
    // or clearing the vector invalidates it.
    TFieldsData& field(const QString& name)
    {
        for (TFieldsData& d : *fields)
            if (d.FieldName == name)
                return d;
        throw std::out_of_range("no such field");
    }
    void open()
    {
        // The query and the grid get the same list, and both get it before OpenData, so the
        // descriptions are in place when the rows arrive.
        query->SetFieldsData(fields);
        grid->SetFieldsData(fields);
        query->OpenData();
    }
    // What the window does as it is destroyed.
    void closeWindow() { child->FormDestroy(); }

    QHeaderView* header() const { return grid->view()->horizontalHeader(); }
    // Columns are logical indexes, which stay the same when the user drags a column; position()
    // gives the place on screen.
    int column(const QString& field) const { return grid->columnOfField(field); }
    // Qt reports 0 for a hidden section as well, so a column of width 0 needs hidden() to tell the
    // two apart.
    int width(const QString& field) const { return header()->sectionSize(column(field)); }
    int position(const QString& field) const { return header()->visualIndex(column(field)); }
    bool hidden(const QString& field) const { return header()->isSectionHidden(column(field)); }

    // Created with the window as parent, which deletes them; a test may delete one earlier, since
    // Qt then takes it off the parent's list.
    TKXNDBGrid* grid;
    TKXQuery* query;
    TKXChild* child;
    TFieldsDataArray fields;
};
