/*
 * Turns a kind's definition rows and a list's plan into one ColumnSet: the fields, the print
 * fields and the sort choices, filled together in a single pass. Fields stand in the order they
 * are appended: leading entries, designed rows in the order given, trailing entries, with the
 * owner's entries let in behind the leader row. The small factories make the fixed entries that
 * callers put into a plan before BuildKindColumns runs.
 */
#include "component/kind/KindColumns.h"

#include "framework/FieldDescriptions.h"

#include <algorithm>

namespace {

// An entry with print off still becomes a field, so it can be shown or searched without being
// printed.
void append(ColumnSet& set, const ColumnEntry& entry)
{
    set.fields->push_back(entry.field);
    if (entry.print)
        set.printFields.push_back(PrintFieldOf(entry.field, entry.master, entry.detail));
}

void appendAll(ColumnSet& set, const QList<ColumnEntry>& entries)
{
    for (const ColumnEntry& e : entries)
        append(set, e);
}

QString recordNumberColumn(const KindSpec& kind)
{
    for (const FixedSlot& f : kind.fixedSlots) {
        if (f.role == FixedRole::NumberBox)
            return f.column;
    }
    return {};
}

// The owner's entries follow the row of the column fixed in slot 1: the number, or a name.
QString leaderColumn(const KindSpec& kind)
{
    const FixedSlot* f = kind.fixedSlot(1);
    return f ? QString(f->column) : QString();
}

}  // namespace

TFieldsData KindColumn(const QString& name, const QString& caption, const QString& type, const QString& findKind)
{
    TFieldsData d = DescribedField(name, caption, type);
    d.FindKind = findKind;
    d.Alias = "A";
    return d;
}

ColumnEntry StatusColumn(const QStringList& statuses)
{
    TFieldsData status = KindColumn("STATUS", "状态", "C", "B");
    status.DisplayWidth = 8;
    status.SecondName = statuses.join(';');
    status.Footer = "合计";
    return {status};
}

QList<ColumnEntry> AuditColumns()
{
    QList<ColumnEntry> entries;
    const std::pair<const char*, const char*> stamps[] = {{"VERIFY_NAME", "审核人员"}, {"VERIFY_DATE", "审核日期"},
                                                          {"CREATE_NAME", "建档人员"}, {"CREATE_DATE", "建档日期"},
                                                          {"EDIT_NAME", "修改人员"},   {"EDIT_DATE", "修改日期"}};
    for (const auto& [name, caption] : stamps) {
        // The name's ending decides both codes: VERIFY_DATE gets "D" and "D", VERIFY_NAME gets "C"
        // and "T".
        const bool date = QString(name).endsWith("_DATE");
        entries.append({KindColumn(name, caption, date ? "D" : "C", date ? "D" : "T")});
    }
    return entries;
}

ColumnSet BuildKindColumns(const KindSpec& kind, const QList<UserFieldDefinition>& rows, const ColumnPlan& plan)
{
    ColumnSet set;
    // Taken before the rows add theirs, so it is the first choice and uses one of the
    // kMaxSortChoices places.
    if (!plan.firstSortCaption.isEmpty()) {
        set.sortCaptions << plan.firstSortCaption;
        set.sortOrders << plan.firstSortOrder;
    }
    appendAll(set, plan.leading);
    const QString number = recordNumberColumn(kind);
    const QString counted = kind.countedColumn.isEmpty() ? number : kind.countedColumn;
    const QString leader = leaderColumn(kind);
    // Guards the owner's entries against a second append; without a leader row they go in ahead of
    // all designed rows.
    bool ownerPlaced = plan.owner.isEmpty();
    const bool leaderDesigned =
        std::any_of(rows.begin(), rows.end(), [&](const UserFieldDefinition& r) { return r.fieldName == leader; });
    if (!leaderDesigned) {
        appendAll(set, plan.owner);
        ownerPlaced = true;
    }
    for (const UserFieldDefinition& row : rows) {
        // Names outside the pool are no column of the kind's lists, unless the kind lists them.
        const PoolEntry* e = kind.entry(row.fieldName);
        if (!e) {
            if (!kind.listOnlyColumns.contains(row.fieldName))
                continue;
            // No record column to find by.
            TFieldsData listed = DesignedColumn(row);
            listed.FindKind.clear();
            append(set, {listed});
            if (plan.storeCaption)
                plan.storeCaption(row.fieldName, row.displayName);
            if (plan.afterRow)
                plan.afterRow(set, row);
            // The count footer, date companion and sort choice are passed over; both callbacks
            // have already run.
            continue;
        }
        TFieldsData d = DesignedColumn(row);
        if (e->isPair())
            d.FindKind.clear();
        if (plan.countOnNumber && row.fieldName == counted)
            d.Footer = "@Count";
        append(set, {d});
        if (e->isPair() && plan.findCompanions) {
            TFieldsData companion = KindColumn(e->dateColumn, row.displayName, "D", "D");
            // Pushed straight into the fields, past append, so the hidden date never gets a print
            // field.
            companion.Visible = false;
            set.fields->push_back(companion);
        }
        if (plan.storeCaption)
            plan.storeCaption(row.fieldName, row.displayName);
        // Captions and orders grow together, index by index. A pair sorts by its date, then by the
        // number: date column D1 and number N give "A.D1,A.N". Past the limit a row keeps its
        // column but offers no sort.
        if (row.orderType == "是" && set.sortCaptions.size() < kMaxSortChoices) {
            set.sortCaptions << row.displayName;
            set.sortOrders << (e->isPair() ? "A." + e->dateColumn + (number.isEmpty() ? QString() : ",A." + number)
                                           : "A." + row.fieldName);
        }
        // Runs before the owner's entries, so columns added here for the leader row stay next to
        // it.
        if (plan.afterRow)
            plan.afterRow(set, row);
        if (!ownerPlaced && row.fieldName == leader) {
            appendAll(set, plan.owner);
            ownerPlaced = true;
        }
    }
    appendAll(set, plan.trailing);
    return set;
}

TPrintFieldsArray DefaultDesignPrintFields(const KindSpec& kind)
{
    QList<UserFieldDefinition> rows = kind.defaultDesign;
    // Compared as numbers, so "10" follows "9"; equal orders keep their design sequence, and text
    // that is no number counts as 0.
    std::stable_sort(rows.begin(), rows.end(), [](const UserFieldDefinition& a, const UserFieldDefinition& b) {
        return a.order.toInt() < b.order.toInt();
    });
    return BuildKindColumns(kind, rows, {}).printFields;
}
