#pragma once
// Keeps the figures of the room charge item being edited in a query in step with its fields: each
// change of the data is compared with the inputs as last seen, and what it moves (usage, loss,
// total, amount) is written back. The editors of room charge items share it.

#include "charges/ChargePricing.h"
#include "charges/RoomChargeItemFigures.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class TKXQuery;

class RoomItemFieldPricing {
public:
    explicit RoomItemFieldPricing(TKXQuery& query) : m_query(query) {}

    MoneyRounding rounding;

    // The formula of the row's item, read when an edit starts or an item is chosen; minimum and
    // coefficient are the row's own fields.
    void readFormula();
    const QString& formula() const { return m_formula; }
    // Shows the stored minimum and coefficient in the row as read, for a list that does not write
    // them: its copy may be older than the row, and a save holds only while they still stand.
    // Before the edit starts.
    void showStoredMinimumAndCoefficient();

    // After any change of the query's data.
    void fieldsChanged();
    // After the caller wrote inputs itself: the figures as though these changed.
    void recompute(const RoomItemChange& change);
    // Before a save: the row priced once more, so a typed-over amount cannot stand, and a count
    // of 0 stored as 1.
    void priceForSave();
    // Runs the query's save with the row's item held and its formula read again under the hold:
    // the figures were priced by the formula read when the edit started, so a formula another
    // workstation changed since is refused rather than stored priced the old way.
    void saveHoldingFormula(const std::function<void()>& save);
    // The inputs are looked at afresh (a new edit starts or ends).
    void forget() { m_seen.reset(); }

private:
    QStringList inputs() const;
    // The inputs, each read whole; nullopt while one is no number.
    std::optional<RoomItemFigures> read() const;
    void write(const RoomItemFigures& figures);
    const ChargeBands* bands();

    TKXQuery& m_query;
    QString m_formula;
    QString m_bandsItem;
    std::optional<ChargeBands> m_bands;
    std::optional<QStringList> m_seen;
    bool m_writing = false;
};
