#pragma once
// The designed-columns builder: a kind's list columns for grids, find dialogs and print fields, from
// its definition rows and the list window's own leading, owner and trailing entries.

#include "component/kind/DesignedColumns.h"
#include "component/kind/KindDescription.h"

#include <QList>
#include <functional>

struct ColumnEntry {
    TFieldsData field;
    bool print = true;
    bool master = true;
    bool detail = true;
};

struct ColumnPlan {
    QList<ColumnEntry> leading;
    // Follow the slot-1 row, or the leading entries when the design has none.
    QList<ColumnEntry> owner;
    QList<ColumnEntry> trailing;
    // Runs after each designed row's entry.
    std::function<void(ColumnSet&, const UserFieldDefinition&)> afterRow;
    // Keeps the program-wide caption of a designed column.
    std::function<void(const QString& fieldName, const QString& caption)> storeCaption;
    // "@Count" in the footer of the slot-1 number.
    bool countOnNumber = true;
    // A hidden date column after each pair, for the find dialog.
    bool findCompanions = true;
    // The window's own first sort choice; empty for none.
    QString firstSortCaption;
    QString firstSortOrder;
};

// At most this many sort choices are offered.
inline constexpr int kMaxSortChoices = 12;

ColumnSet BuildKindColumns(const KindSpec& kind, const QList<UserFieldDefinition>& rows, const ColumnPlan& plan);

// The print fields of the kind's default design, in the order of its slots: what a new database's
// lists of the kind print before anyone changes the design.
TPrintFieldsArray DefaultDesignPrintFields(const KindSpec& kind);

// A shown entry on alias "A".
TFieldsData KindColumn(const QString& name, const QString& caption, const QString& type, const QString& findKind);
// STATUS "状态" with its statuses to pick in the find dialog and "合计" in the footer.
ColumnEntry StatusColumn(const QStringList& statuses);
// "审核人员", "审核日期", "建档人员", "建档日期", "修改人员", "修改日期".
QList<ColumnEntry> AuditColumns();
