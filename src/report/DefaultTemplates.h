#pragma once
// The templates a new database starts with: one plain list per print index of the program's
// windows, made here with the program's own stream writer and loaded by the first-run setup.

#include "component/kind/DesignedColumns.h"
#include "component/kind/KindDescription.h"
#include "report/TemplateLayout.h"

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
    // A slip of the record the window stands on: each field's caption beside its value, two to a
    // line, instead of a list.
    bool Card = false;
    // A template of a shape of its own (a receipt), made from the template's name.
    QByteArray (*Body)(const QString& name) = nullptr;
    // Captions of the columns whose grand totals a last line "合计" prints.
    QStringList Totals = {};
    // A line under the title naming the record the list belongs to ("物业地址：{物业地址}").
    QString Heading = {};
};

const std::vector<TDefaultTemplate>& DefaultTemplates();


// The captions of the print fields a window lists by default, registered by its subsystem's
// install routine; the default templates of its print index print them as their columns. Of
// print fields, those offered for the detail line. Without weights the columns share alike.
void RegisterDefaultTemplateColumns(const QString& printIndex, const QList<TDefaultColumn>& columns);
void RegisterDefaultTemplateColumns(const QString& printIndex, const QStringList& captions);
void RegisterDefaultTemplateColumns(const QString& printIndex, const TPrintFieldsArray& fields);
// The kind's default design as the columns of the print indexes of these of its windows (by their
// place in the kind's windows): the lists that print the design's fields, each sharing the width
// as its list column does, within bounds, so that long fields leave room to the others.
void RegisterKindTemplateColumns(const KindSpec& kind, const QList<int>& windows);
// The same for a print index of the kind that is no list's (an editor's slip).
void RegisterKindIndexTemplateColumns(const KindSpec& kind, const QString& printIndex);
// The columns a statistics window of the kind (by its place in the kind's windows) prints over its
// default design: the owner's address, the count and the summed fields.
void RegisterKindStatisticsTemplateColumns(const KindSpec& kind, int window);
QList<TDefaultColumn> DefaultTemplateLayout(const TDefaultTemplate& entry);
QStringList DefaultTemplateColumns(const TDefaultTemplate& entry);

// Title lines with the office and the template's name (and the heading), a line of column heads,
// the detail line, the totals and a footer with the page number; a list of more than eight columns lies on a landscape page, and
// so does one whose amounts, numbers and dates leave its texts no room upright. The heads and values
// take the largest type at which they keep a line each. A card has the title lines and a line of
// two captions and values after the other.
QByteArray DefaultTemplateBody(const TDefaultTemplate& entry);
// Writes every default template and its body in one transaction; false after "报表建立过程发生错误".
bool LoadDefaultTemplates();
