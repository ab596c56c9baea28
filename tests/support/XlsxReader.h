#pragma once
// Reads the cells of the first worksheet of an .xlsx file back, for checking written workbooks.

#include <QMap>
#include <QString>

struct XlsxCell {
    QString text;             // the string, or the number as stored
    bool isNumber = false;
    bool textFormat = false;  // the cell carries the text number format "@"
    QString numberFormat;     // the cell's number format code ("0.00", "@"); empty for General
};

struct XlsxSheet {
    bool valid = false;
    QString name;
    QMap<QString, XlsxCell> cells;  // by reference, "A1"
    QString text(const QString& ref) const { return cells.value(ref).text; }
};

XlsxSheet ReadFirstSheet(const QString& file);
