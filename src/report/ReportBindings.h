#pragma once
// What a report is filled from: the data sets the caller hands in under their names ("M" the
// window's master, "D" its detail), the named variables, and the binding script that registers
// both. Names compare in upper case; the last registration of a data set name wins.

#include "framework/dataset/Field.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

class TDataSet;

struct TDatasetItem {
    TDataSet* DataSet = nullptr;  // not owned
    QString Name;                 // upper case
};

struct TVarTableItem {
    QString Name;  // upper case
    QString Value;
};

class TReportBindings {
public:
    std::vector<TDatasetItem> DataSetList;
    std::vector<TVarTableItem> VarList;
    TDataSet* DefaultDataSet = nullptr;  // for field texts that name no registered data set
    // The caller's data sets by the path that a script's SetDataSet line names; none: the line is
    // skipped. The engine looks up nothing by itself.
    std::function<TDataSet*(const QString& path)> DataSetOfPath;

    void SetVarValue(const QString& name, const QString& value);
    std::optional<QString> VarValue(const QString& name) const;

    // Opens a closed data set, then registers it.
    void AddDataSet(const QString& name, TDataSet* dataSet);
    void ClearDataSets() { DataSetList.clear(); }
    TDataSet* FindDataSetByName(const QString& name) const;
    TDataSet* FindDataSet(const QString& cellText) const { return FindDataSetByName(DataSetNameOf(cellText)); }

    // For "@" and "#" texts: the data set's name (upper case, blanks dropped) and the field's name.
    static QString DataSetNameOf(const QString& cellText);
    static QString FieldNameOf(const QString& cellText);

    // The master field of an "@" text, in its data set or else the default one; none without a data
    // set. A field the data set does not have raises EDatabaseError.
    std::optional<TField> FindMasterField(const QString& cellText) const;

    // "SetDataSet(name,path)" and "SETVARVALUE(name,value)"; other lines and any failure are skipped.
    void ExecScriptLine(bool registerMode, const QString& line);
    void ExecScript(const QStringList& lines, bool registerMode);
};
