/*
 * Builds the printable outline in memory. The target data set is opened on a select for null ids,
 * which gives it its columns, and rows fetched by separate queries are then appended depth-first.
 * The recursion carries the indent down as a growing prefix, and the order of appending is the
 * order of the list.
 */
#include "employees/DeptPrintList.h"

#include "employees/DeptRecords.h"
#include "foundation/CodedTree.h"
#include "foundation/SqlHelpers.h"
#include "framework/dataset/DataSet.h"

#include <vector>

namespace {

// read() picks these up by position, 0 to 4, so a change of order here must be matched there.
constexpr const char* kColumns = "COMPANY_ID, COMPANY_NAME, COMPANY_PHONE, NOTE, ORDER_ID";
constexpr const char* kIndent = "  ";

struct Dept {
    QString id;
    QString name;
    QString phone;
    QString note;
    QVariant order;
};

// `condition` is a column name put into the statement as text, so it must stay a literal of this
// code; only `value` is bound. The query comes back already standing on its first row, which is
// why the loop tests isValid() before it calls next().
std::vector<Dept> read(const QString& condition, const QString& value)
{
    std::vector<Dept> found;
    auto query = OpenSelectQuery(kMainDatabaseName,
                                 QString("SELECT %1 FROM %2 WHERE %3 = ? ORDER BY ORDER_ID").arg(kColumns, kCompanyTable,
                                                                                              condition),
                                 {value});
    for (bool row = query->isValid(); row; row = query->next())
        found.push_back({query->value(0).toString(), query->value(1).toString(), query->value(2).toString(),
                         query->value(3).toString(), query->value(4)});
    return found;
}

void append(TDataSet& rows, const Dept& dept, const QString& name)
{
    rows.append();
    rows.fieldByName("COMPANY_ID").setAsString(dept.id);
    rows.fieldByName("COMPANY_NAME").setAsString(name);
    rows.fieldByName("COMPANY_PHONE").setAsString(dept.phone);
    rows.fieldByName("NOTE").setAsString(dept.note);
    rows.fieldByName("ORDER_ID").setValue(dept.order);
    rows.postAsStored();
}

void appendChildren(TDataSet& rows, const QString& parentId, const QString& prefix, bool outlineNumbers)
{
    // Read whole before going down, so that one statement is open at a time.
    const std::vector<Dept> children = read("PRIOR_ID", parentId);
    const int count = static_cast<int>(children.size());
    for (int i = 0; i < count; ++i) {
        const Dept& child = children[static_cast<size_t>(i)];
        const QString number = outlineNumbers ? QString::number(i + 1) + "." + OutlinePad(i + 1, count) : QString();
        append(rows, child, prefix + number + child.name);
        // The child's number is not passed on; its own children get just the parent's prefix and
        // two more spaces. A department without children ends the descent.
        appendChildren(rows, child.id, prefix + kIndent, outlineNumbers);
    }
}

}  // namespace

QString OutlinePad(int position, int siblingCount)
{
    // With 12 siblings, position 3 gets 2 - 1 = 1 space and position 12 gets none, so "3. " and
    // "12." are equally long. From 1000 siblings on nothing is padded.
    const int siblingDigits = QString::number(siblingCount).size();
    const int digits = QString::number(position).size();
    return siblingCount < 1000 ? QString(siblingDigits - digits, u' ') : QString();
}

void FillDeptPrintList(TDataSet& rows, const QString& selectedId, bool outlineNumbers)
{
    rows.close();
    rows.connectionName = kMainDatabaseName;
    rows.cachedUpdates = true;
    rows.updateObject = nullptr;
    rows.setSql(QString("SELECT %1 FROM %2 WHERE COMPANY_ID IS NULL").arg(kColumns, kCompanyTable));
    rows.open();
    // The root has no row of its own in the list, so its children start without an indent.
    if (selectedId == kTreeRootId) {
        appendChildren(rows, selectedId, QString(), outlineNumbers);
        return;
    }
    const std::vector<Dept> selected = read("COMPANY_ID", selectedId);
    // A department that is no longer stored leaves the data set open and empty.
    if (selected.empty())
        return;
    append(rows, selected.front(), selected.front().name);
    appendChildren(rows, selectedId, kIndent, outlineNumbers);
}
