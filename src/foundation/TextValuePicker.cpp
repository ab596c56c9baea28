/*
 * Builds a LIKE select over one value-list column, hands it to the installed pick window and
 * copies the choice back to the caller. Table and column names become part of the SQL text, so
 * they are checked against the catalogue first, while the typed value travels as a parameter. The
 * pickers for text fields and pay modes only settle the names and end in the same routine. A
 * window must be installed before a picker is called, or the call does nothing.
 */
#include "foundation/TextValuePicker.h"

#include "foundation/CatalogueNames.h"
#include "foundation/Dialect.h"
#include "foundation/LikePattern.h"
#include "foundation/MessageBoxes.h"
#include "foundation/schema/SchemaCatalogue.h"

#include <QRegularExpression>

namespace {

PickListWindow& installedWindow()
{
    static PickListWindow window;
    return window;
}

}  // namespace

PickListWindow SetPickListWindow(PickListWindow window)
{
    // Copied out before the overwrite, so the caller can put the former window back later.
    PickListWindow previous = installedWindow();
    installedWindow() = std::move(window);
    return previous;
}

void PickTextValue(const QString& table, const QString& column, QString& value, QString& id, const QString& caption)
{
    const PickListWindow& window = installedWindow();
    if (!window || !IsPlainIdentifier(table) || !IsPlainIdentifier(column) || !IsKnownColumn(table, column))
        return;
    PickListRequest request;
    request.sql = QString("SELECT %1 FROM %2 WHERE %1 LIKE ?%3 ORDER BY %4")
                      .arg(column, table, LikeEscapeClause(), SqlDialect::of(kMainDatabaseName).pinyinOrder(column));
    request.params = {"%" + EscapeLikeValue(value) + "%"};
    request.caption = caption;
    QString chosen;
    switch (window(request, chosen)) {
    case PickListAnswer::Empty:
        ShowInfoBox("不能找到符合查找条件的" + caption);
        break;
    case PickListAnswer::Chosen:
        id = "0";
        value = chosen;
        break;
    case PickListAnswer::Cancelled:
        break;
    }
}

QString ValueListTableOf(const QString& column)
{
    static const QRegularExpression textField("^[A-Z_]+_TEXT_FIELD[0-9]+$");
    const QString upper = column.toUpper();
    if (!textField.match(upper).hasMatch())
        return {};
    // "employee_text_field3" becomes KX_EMPLOYEE_TEXT_FIELD3_TABLE, which is returned only when
    // the catalogue has that table with the column.
    const QString table = "KX_" + upper + "_TABLE";
    return IsKnownColumn(table, upper) ? table : QString();
}

void PickTextFieldValue(const QString& column, QString& value, QString& id, const QString& caption)
{
    const QString table = ValueListTableOf(column);
    if (!table.isEmpty())
        PickTextValue(table, column.toUpper(), value, id, caption);
}

void PickPayModel(QString& value, QString& id)
{
    PickTextValue("KX_CLIENT_PAY_MODEL_TABLE", "CLIENT_PAY_MODEL", value, id, "付款方式");
}
