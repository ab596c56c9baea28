#include "receivables/BatchParameterStore.h"

#include "foundation/DecimalText.h"
#include "foundation/Dialect.h"
#include "foundation/SqlHelpers.h"
#include "foundation/StoredValueText.h"
#include "foundation/UserStanding.h"
#include "foundation/ValueCheck.h"
#include "foundation/schema/UniqueKeys.h"

#include <QSqlQuery>

namespace {

constexpr const char* kTable = "KX_CLIENT_BATCH_OUGHT_MONEY_TABLE";
constexpr const char* kRowId = "A001";

struct Column {
    const char* name;
    QString StoredBatchParameters::*text = nullptr;
    QString BatchParameters::*value = nullptr;
    bool date = false;
    bool number = false;
    bool key = false;  // looked up by the run: kept without outer blanks
};

const Column kColumns[] = {
    {"CHARGE_MONTH", nullptr, &BatchParameters::month, false, false, true},
    {"CHARGE_TYPE_ID", &StoredBatchParameters::chargeTypeId},
    {"CHARGE_ITEM_NAME", nullptr, &BatchParameters::chargeItemName, false, false, true},
    {"CHARGE_START_DATE", nullptr, &BatchParameters::startDate, true},
    {"CHARGE_END_DATE", nullptr, &BatchParameters::endDate, true},
    {"CHARGE_MONTH_NUMBER", nullptr, &BatchParameters::count, false, true},
    {"CHARGE_LIMIT_DATE", nullptr, &BatchParameters::limitDate, true},
    {"CHARGE_PRICE", nullptr, &BatchParameters::price, false, true},
    {"CHARGE_EXPLAIN", nullptr, &BatchParameters::explain},
    {"CHARGE_MODULUS", nullptr, &BatchParameters::modulus, false, true},
    {"CHARGE_WEAR", nullptr, &BatchParameters::loss, false, true},
    {"NOTE", &StoredBatchParameters::note},
};

QString& field(StoredBatchParameters& p, const Column& c) { return c.text ? p.*c.text : p.values.*c.value; }
const QString& field(const StoredBatchParameters& p, const Column& c) { return c.text ? p.*c.text : p.values.*c.value; }

QVariant stored(const Column& c, const QString& text)
{
    if (text.trimmed().isEmpty())
        // The two columns that may not be null hold an empty text.
        return c.name == QString("CHARGE_TYPE_ID") || c.name == QString("CHARGE_MONTH") ? QVariant(QString(""))
                                                                                        : QVariant();
    // The values were checked (BatchValueProblem): a real date in its one stored form, a number as
    // the run reads it.
    if (c.date)
        return StoredDateText(QDateTime(ReadDateText(text).date(), QTime(0, 0)));
    if (c.number)
        return QString::fromStdString(BatchNumber(text, c.name).toString());
    return c.key ? StoredKeyText(text) : text;
}

}  // namespace

StoredBatchParameters ReadBatchParameters(const QString& connectionName)
{
    StoredBatchParameters p;
    QStringList names;
    for (const Column& c : kColumns)
        names << c.name;
    QSqlQuery row = ExecBound(connectionName,
                              "SELECT " + names.join(", ") + " FROM KX_CLIENT_BATCH_OUGHT_MONEY_TABLE WHERE CHARGE_MONTH_ID = ?",
                              {kRowId});
    if (!row.next())
        return p;
    for (int i = 0; i < static_cast<int>(std::size(kColumns)); ++i) {
        const Column& c = kColumns[i];
        const QVariant value = row.value(i);
        QString text = value.isNull() ? QString() : value.toString();
        if (c.date)
            text = text.left(10);
        else if (c.number && !value.isNull())
            // A stored text that is no figure is shown as it is, for the run to refuse by name,
            // never as a 0 that would override.
            if (const std::optional<Decimal> figure = ReadDecimalText(text))
                text = QString::fromStdString(figure->toString());
        field(p, c) = text;
    }
    return p;
}

QString WriteBatchParameters(const StoredBatchParameters& read, const StoredBatchParameters& edited,
                             const QString& connectionName)
{
    if (QString problem = BatchValueProblem(edited.values); !problem.isEmpty())
        return problem;
    if (QString problem = TextRefusal(edited.note, KnownColumn(kTable, "NOTE").width, "备注"); !problem.isEmpty())
        return problem;
    SqlTransaction transaction(connectionName);
    // Kept for the next run only while the user stands, his row held to the commit; the window's
    // close keeps them unasked, so a refusal keeps nothing and says nothing (his next action will).
    if (!SessionUserRefusal(connectionName).isEmpty())
        return {};
    if (!SelectRowExists(connectionName, "SELECT CHARGE_MONTH_ID FROM KX_CLIENT_BATCH_OUGHT_MONEY_TABLE WHERE CHARGE_MONTH_ID = ?",
                         {kRowId})) {
        QStringList names{"CHARGE_MONTH_ID"}, marks{"?"};
        SqlParams values{kRowId};
        for (const Column& c : kColumns) {
            names << c.name;
            marks << "?";
            values << stored(c, field(edited, c));
        }
        ExecBound(connectionName,
                  "INSERT INTO KX_CLIENT_BATCH_OUGHT_MONEY_TABLE (" + names.join(", ") + ") VALUES (" + marks.join(", ") + ")",
                  values);
    } else {
        QStringList sets;
        SqlParams values;
        for (const Column& c : kColumns) {
            if (field(edited, c) == field(read, c))
                continue;
            sets << QString(c.name) + " = ?";
            values << stored(c, field(edited, c));
        }
        if (!sets.isEmpty())
            ExecBound(connectionName,
                      "UPDATE KX_CLIENT_BATCH_OUGHT_MONEY_TABLE SET " + sets.join(", ") + " WHERE CHARGE_MONTH_ID = ?",
                      values << kRowId);
    }
    transaction.commit();
    return {};
}
