/*
 * Binds the "@" and "#" texts of a report's cells to data sets and fields, and stores the report's
 * variables. Script lines go through the same SetVarValue and AddDataSet that a caller can use
 * directly, and the lookups then read the two lists these fill. Registration has to come first: a
 * data set name not yet registered sends FindMasterField to the default data set.
 */
#include "report/ReportBindings.h"

#include "framework/dataset/DataSet.h"

namespace {

QString withoutBlanks(QString text)
{
    text.remove(u' ');
    text.remove(u'\t');
    return text;
}

bool isFieldText(const QString& text) { return text.startsWith(u'@') || text.startsWith(u'#'); }

// The parts of an "@" or "#" text before and after its first ".", blanks and tabs dropped.
std::pair<QString, QString> fieldTextParts(const QString& cellText)
{
    const qsizetype dot = cellText.indexOf(u'.');
    if (!isFieldText(cellText) || dot < 0)
        return {};
    // Splits at the first dot, leaving out the mark: "@ M.Room No" gives "M" and "RoomNo".
    return {withoutBlanks(cellText.mid(1, dot - 1)), withoutBlanks(cellText.mid(dot + 1))};
}

}  // namespace

void TReportBindings::SetVarValue(const QString& name, const QString& value)
{
    if (name.isEmpty())
        return;
    const QString key = name.toUpper();
    bool found = false;
    // Runs through the whole list, as VarList is public and may hold a name twice; VarValue
    // returns the first match.
    for (TVarTableItem& item : VarList)
        if (item.Name == key) {
            item.Value = value;
            found = true;
        }
    if (!found)
        VarList.push_back({key, value});
}

std::optional<QString> TReportBindings::VarValue(const QString& name) const
{
    const QString key = name.toUpper();
    for (const TVarTableItem& item : VarList)
        if (item.Name == key)
            return item.Value;
    return std::nullopt;
}

void TReportBindings::AddDataSet(const QString& name, TDataSet* dataSet)
{
    if (!dataSet)
        return;
    if (!dataSet->isActive())
        dataSet->open();
    DataSetList.push_back({dataSet, name.toUpper()});
}

TDataSet* TReportBindings::FindDataSetByName(const QString& name) const
{
    const QString key = name.toUpper();
    // AddDataSet appends without replacing, so the search starts at the end.
    for (auto it = DataSetList.rbegin(); it != DataSetList.rend(); ++it)
        if (it->Name == key)
            return it->DataSet;
    return nullptr;
}


QString TReportBindings::DataSetNameOf(const QString& cellText) { return fieldTextParts(cellText).first.toUpper(); }

// Further dots are dropped too: "@D.A.B" names the field "AB" of D.
QString TReportBindings::FieldNameOf(const QString& cellText) { return fieldTextParts(cellText).second.remove(u'.'); }

std::optional<TField> TReportBindings::FindMasterField(const QString& cellText) const
{
    TDataSet* dataSet = FindDataSet(cellText);
    if (!dataSet)
        dataSet = DefaultDataSet;
    if (!dataSet)
        return std::nullopt;
    return dataSet->fieldByName(FieldNameOf(cellText));
}

void TReportBindings::ExecScriptLine(bool registerMode, const QString& line)
{
    try {
        const qsizetype open = line.indexOf(u'(');
        // In "SetDataSet(M,bill)" the marks stand at 10, 12 and 17, which gives "M" and "bill".
        // Blanks are kept, and the second part ends at the first ")" after the comma.
        const qsizetype comma = line.indexOf(u',', open + 1);
        const qsizetype close = line.indexOf(u')', comma + 1);
        if (open < 0 || comma < 0 || close < 0)
            return;
        const QString command = line.left(open);
        const QString first = line.mid(open + 1, comma - open - 1);
        const QString second = line.mid(comma + 1, close - comma - 1);
        if (command.compare(QStringLiteral("SetDataSet"), Qt::CaseInsensitive) == 0) {
            // Without registerMode a line is parsed but changes nothing.
            if (registerMode && DataSetOfPath)
                AddDataSet(first, DataSetOfPath(second));
        } else if (command.compare(QStringLiteral("SETVARVALUE"), Qt::CaseInsensitive) == 0) {
            if (registerMode)
                SetVarValue(first, second);
        }
    } catch (...) {
        // A line that fails binds nothing; the report goes on without it.
    }
}

void TReportBindings::ExecScript(const QStringList& lines, bool registerMode)
{
    for (const QString& line : lines)
        ExecScriptLine(registerMode, line);
}
