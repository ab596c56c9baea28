#pragma once
// The templates a new database starts with: one plain list per print index of the program's
// windows, made here with the program's own stream writer and loaded by the first-run setup.

#include "component/kind/DesignedColumns.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

struct TDefaultTemplate {
    QString Table;
    QString Id;
    QString Index;
    QString Name;
    QString Type;
    // Captions of the detail columns after the serial number; when empty, those the window of the
    // print index registered.
    QStringList Columns;
};

const std::vector<TDefaultTemplate>& DefaultTemplates();

// The captions of the print fields a window lists by default, registered by its subsystem's
// install routine; the default templates of its print index print them as their columns. Of
// print fields, those offered for the detail line.
void RegisterDefaultTemplateColumns(const QString& printIndex, const QStringList& captions);
void RegisterDefaultTemplateColumns(const QString& printIndex, const TPrintFieldsArray& fields);
QStringList DefaultTemplateColumns(const TDefaultTemplate& entry);

// Title lines with the office and the template's name, a line of column heads, the detail line
// and a footer with the page number; a list of more than eight columns lies on a landscape page.
QByteArray DefaultTemplateBody(const TDefaultTemplate& entry);
// Writes every default template and its body in one transaction; false after "报表建立过程发生错误".
bool LoadDefaultTemplates();
