/*
 * Loads a grid's layout rows into lists, takes resizes and moves into the stored lists, and writes
 * the differences back. The path is read, then recordWidth and recordOrder, then save, which
 * compares the stored lists with the loaded ones and checks each candidate again against its
 * database row. save ends by releasing the lists, after which records are ignored until read or
 * createLists is called.
 */
#include "component/grid/GridLayoutStore.h"

#include "foundation/Errors.h"
#include "foundation/Money.h"
#include "foundation/SqlHelpers.h"
#include "foundation/schema/SchemaCatalogue.h"

#include <QSqlQuery>
#include <cmath>
#include <stdexcept>

int TGridLayoutStore::PixelsToChars(double pixels) { return static_cast<int>(std::lround(pixels * kCharsPerPixel)); }

QString TGridLayoutStore::NormalizedNumber(const QString& text)
{
    return QString::fromStdString(MoneyTextToDecimal(text).toString());
}

void TGridLayoutStore::releaseLists()
{
    for (QStringList* list : {&StoredWidths, &StoredNames, &StoredOrders, &LoadedWidths, &LoadedNames, &LoadedOrders})
        list->clear();
    m_exist = false;
}

QString TGridLayoutStore::table() const
{
    // The table name is the only identifier not bound; it must be one of the layout tables.
    if (!IsKnownTable(LayoutTable))
        throw std::invalid_argument("unknown layout table " + LayoutTable.toStdString());
    return LayoutTable;
}

QString TGridLayoutStore::where() const { return " WHERE USE_ID = ? AND FORM_NAME = ? AND DBGRID_NAME = ?"; }

void TGridLayoutStore::read(int maxRows, bool byOrder)
{
    releaseLists();
    // The lists count as existing before the select runs, so after an empty or failed one, changes
    // can still be recorded into empty lists.
    m_exist = true;
    const QString columns = UseFieldOrder ? "FIELD_WIDTH, FIELD_NAME, FIELD_ORDER" : "FIELD_WIDTH, FIELD_NAME";
    const QString order = UseFieldOrder && byOrder ? " ORDER BY FIELD_ORDER" : " ORDER BY FIELD_NAME";
    auto query = OpenSelectQuery(DatabaseName, "SELECT " + columns + " FROM " + table() + where() + order,
                                 {UserId, FormName, GridName});
    // The query arrives standing on its first row, hence the loop that calls next() last; an
    // invalid position means there are no rows.
    if (!query->isValid())
        return;
    int rows = 0;
    do {
        if (maxRows >= 0 && rows >= maxRows)
            break;
        ++rows;
        const QString name = query->value(1).toString();
        if (name.isEmpty())
            continue;
        const QString width = query->value(0).toString();
        StoredWidths.append(width);
        LoadedWidths.append(width);
        StoredNames.append(name);
        LoadedNames.append(name);
        if (UseFieldOrder) {
            // entryChanged compares orders as text, and recordOrder writes plain integers, so the
            // database's spelling is normalised before it is kept.
            const QString position = NormalizedNumber(query->value(2).toString());
            StoredOrders.append(position);
            LoadedOrders.append(position);
        }
    } while (query->next());
}

void TGridLayoutStore::append(const QString& fieldName, int pixels, int position)
{
    StoredWidths.append(QString::number(pixels));
    StoredNames.append(fieldName);
    // The "1" entries are placeholders that keep the loaded lists aligned with the stored ones.
    // The field's real name stays missing from LoadedNames, which is how entryChanged sees the
    // entry as new.
    LoadedWidths.append("1");
    LoadedNames.append("1");
    if (UseFieldOrder) {
        StoredOrders.append(QString::number(position));
        LoadedOrders.append("1");
    }
}

void TGridLayoutStore::recordWidth(const QString& fieldName, int pixels, int position)
{
    if (!m_exist)
        return;
    const int j = entryOf(fieldName);
    if (j < 0) {
        append(fieldName, pixels, position);
        return;
    }
    const int before = PixelsToChars(MoneyTextToFloat(StoredWidths[j]));
    const int after = PixelsToChars(pixels);
    // The stored width stays the base until a change is recorded, so small steps add up: from 100
    // pixels (16 characters) a resize to 106 (17) is dropped, and one to 110 (18) is kept. At 60
    // pixels (10 characters) the new width is kept however small the step.
    if (std::abs(after - before) >= 2 || after <= 10)
        StoredWidths[j] = QString::number(pixels);
}

void TGridLayoutStore::recordOrder(const QString& fieldName, int pixels, int position)
{
    if (!m_exist || !UseFieldOrder)
        return;
    const int j = entryOf(fieldName);
    if (j < 0)
        append(fieldName, pixels, position);
    else
        StoredOrders[j] = QString::number(position);
}

bool TGridLayoutStore::entryChanged(int j) const
{
    // With fewer than two loaded names nothing is compared here; the entry goes to saveEntry,
    // which looks at the database row itself.
    if (LoadedNames.size() < 2)
        return true;
    const int k = LoadedNames.indexOf(StoredNames[j]);
    if (k < 0)
        return true;
    const int before = PixelsToChars(MoneyTextToFloat(LoadedWidths[k]));
    const int after = PixelsToChars(MoneyTextToFloat(StoredWidths[j]));
    // The comparison is with the width as read, not the last one recorded: 100, then 120, then 104
    // pixels ends at 17 characters against 16, so the width counts as unchanged. A column of 10
    // characters or fewer is passed on to saveEntry to decide.
    const bool sameWidth = std::abs(after - before) <= 1 && after > 10;
    const bool sameOrder = !UseFieldOrder || StoredOrders.value(j) == LoadedOrders.value(k);
    return !(sameWidth && sameOrder);
}

void TGridLayoutStore::saveEntry(int j)
{
    const QString name = StoredNames[j];
    const QVariant width = static_cast<qlonglong>(std::lround(MoneyTextToFloat(StoredWidths[j])));
    const QVariant position = static_cast<qlonglong>(std::lround(MoneyTextToFloat(StoredOrders.value(j))));
    // These values follow the order of the WHERE placeholders and of the first four INSERT
    // columns; the UPDATE binds them after its SET values.
    const SqlParams key{UserId, FormName, GridName, name};
    const QString columns = UseFieldOrder ? "FIELD_WIDTH, FIELD_ORDER" : "FIELD_WIDTH";
    auto query = OpenSelectQuery(DatabaseName, "SELECT " + columns + " FROM " + table() + where() + " AND FIELD_NAME = ?",
                                 key);
    QSqlQuery change(QSqlDatabase::database(DatabaseName, false));
    QString sql;
    SqlParams values;
    if (!query->isValid()) {
        sql = UseFieldOrder ? "INSERT INTO " + table() +
                                  " (USE_ID, FORM_NAME, DBGRID_NAME, FIELD_NAME, FIELD_WIDTH, FIELD_ORDER)"
                                  " VALUES (?, ?, ?, ?, ?, ?)"
                            : "INSERT INTO " + table() +
                                  " (USE_ID, FORM_NAME, DBGRID_NAME, FIELD_NAME, FIELD_WIDTH) VALUES (?, ?, ?, ?, ?)";
        values = key;
        values.append(width);
        if (UseFieldOrder)
            values.append(position);
    } else {
        const bool sameWidth = query->value(0).toString() == width.toString();
        const bool sameOrder = !UseFieldOrder || query->value(1).toString() == position.toString();
        if (sameWidth && sameOrder)
            return;
        sql = "UPDATE " + table() + (UseFieldOrder ? " SET FIELD_WIDTH = ?, FIELD_ORDER = ?" : " SET FIELD_WIDTH = ?") +
              where() + " AND FIELD_NAME = ?";
        values.append(width);
        if (UseFieldOrder)
            values.append(position);
        values += key;
    }
    // The select is released before the write runs, as some database drivers allow only one open
    // result per connection.
    query.reset();
    change.prepare(sql);
    for (const QVariant& value : values)
        change.addBindValue(value);
    if (!change.exec())
        throw EDatabaseError(change.lastError(), sql);
}

void TGridLayoutStore::save()
{
    if (!m_exist)
        return;
    // The destructor clears the lists on every way out from here, including an exception from
    // saveEntry.
    struct Release {
        TGridLayoutStore& store;
        ~Release() { store.releaseLists(); }
    } release{*this};
    // A list with a single entry is dropped without being written, even if that entry changed.
    if (StoredNames.size() < 2)
        return;
    for (int j = 0; j < StoredNames.size(); ++j)
        if (!StoredNames[j].isEmpty() && entryChanged(j))
            saveEntry(j);
}

bool TGridLayoutStore::deleteField(const QString& fieldName)
{
    // An unknown layout table throws from table() before the statement runs, so callers of the
    // delete methods can get an exception as well as false.
    return ExecSqlText(DatabaseName, "DELETE FROM " + table() + where() + " AND FIELD_NAME = ?",
                       {UserId, FormName, GridName, fieldName});
}

bool TGridLayoutStore::deleteUserRows()
{
    return ExecSqlText(DatabaseName, "DELETE FROM " + table() + where(), {UserId, FormName, GridName});
}

bool TGridLayoutStore::deleteAllUsersRows()
{
    return ExecSqlText(DatabaseName, "DELETE FROM " + table() + " WHERE FORM_NAME = ? AND DBGRID_NAME = ?",
                       {FormName, GridName});
}
