#pragma once
// The templates a new database starts with: one plain list per print index of the program's
// windows, made here with the program's own stream writer and loaded by the first-run setup.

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
    QStringList Columns;  // display names of the detail columns after the serial number
};

const std::vector<TDefaultTemplate>& DefaultTemplates();
// A title line with the office and the template's name, a line of column heads, the detail line
// and a footer with the page number.
QByteArray DefaultTemplateBody(const TDefaultTemplate& entry);
// Writes every default template and its body in one transaction; false after "报表建立过程发生错误".
bool LoadDefaultTemplates();
