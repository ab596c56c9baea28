#pragma once
// Writes one cached change through the window's statement: binds ":FIELD" and ":OLD_FIELD", adds
// the original values of the changed fields, and of the computed columns and inputs they move, to a
// modify's condition, refuses over-long texts, and treats a modify or delete that finds no row as a
// row changed by another user.

#include "framework/dataset/FieldDef.h"
#include "framework/dataset/RowStore.h"
#include "framework/dataset/UpdateSql.h"

#include <QSqlDatabase>
#include <functional>
#include <set>
#include <vector>

struct RowChange {
    UpdateKind kind;
    RowHandle original = nullptr;  // as read from the database; null for an insert
    RowHandle current = nullptr;   // as the user left it; null for a delete
};

// The fields, by index, a change must still find as read beside those it changed: each computed
// column it recomputed (one it changed, one with an input it changed, or one computed from such a
// column in turn) with all its inputs. `indexOf` finds a field by name, -1 when absent.
std::set<int> RecomputedFields(const std::vector<ComputedColumn>& computed,
                               const std::function<int(const QString&)>& indexOf, const std::function<bool(int)>& changed);

// The GBK bytes a text field may hold when `statement` writes it: its column's width as the
// schema catalogue knows it, else the width the result declared; 0 for none. A save refuses a
// longer text, and a bound edit stops typing there.
int WrittenTextWidth(const QString& statement, const FieldDef& def);

// A refusal names a field by its caption; `spokenName` names one that has none (by its name).
using SpokenName = std::function<QString(const QString& field)>;
void WriteRowChange(const QSqlDatabase& db, const TUpdateSql& statements, const std::vector<FieldDef>& fields,
                    const RowChange& change, const SpokenName& spokenName = {});
