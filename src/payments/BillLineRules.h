#pragma once
// Keeps the line being edited in step with its fields: readings give the usage; a line that does
// not pay a receivable is priced by the charging core from usage, minimum, loss, count and price
// (the remembered item's loss code and bands too), and its amount becomes what is owed and paid
// now; every line's 合计应交 and 实际应交 follow what is paid, the late fee and the reduction. A
// figure is worked out only from texts that read whole as numbers; while one does not, what
// follows from it stands blank.

#include "charges/ChargePricing.h"

#include <QString>
#include <optional>

class TKXQuery;

class BillLineRules {
public:
    explicit BillLineRules(TKXQuery& lines) : m_lines(lines) {}

    MoneyRounding rounding;

    // The charge item last chosen from a fixed or one-off source: its formula and coefficient.
    void remember(const QString& formula, const QString& coefficient);
    void forget();
    const QString& formula() const { return m_formula; }
    const QString& coefficient() const { return m_coefficient; }

    // After the field of the line being edited changed: the fields it moves.
    void fieldChanged(const QString& field);
    // Prices a line that pays no receivable from its usage on, then its payment.
    void priceItem();
    // 合计应交 and 实际应交 from what is paid now, the late fee and the reduction.
    void pricePayment();
    // Before the line is stored: priced once more, and a count of 0 stored as 1.
    void prepareForSave();

    bool paysReceivable() const;

    // A figure of the line as its box holds it, read whole: a text that does not read as a number
    // is none, and so is a blank left for a figure worked out from one; any other blank counts 0.
    std::optional<Decimal> figure(const char* field) const;

private:
    QString text(const char* field) const;
    void set(const char* field, const QString& value);
    // Writes a figure worked out, blank for none.
    void setFigure(const char* field, const std::optional<Decimal>& value);
    // Whether usage, minimum, loss, count and price all read.
    bool itemReads() const;
    // A blank the rules left for a figure they could not work out (its inputs do not read).
    bool leftBlank(const char* field) const;
    bool lossFollowsUsage() const;
    const ChargeBands* bands();

    TKXQuery& m_lines;
    QString m_formula;
    QString m_coefficient = "0";
    QString m_bandsItem;
    std::optional<ChargeBands> m_bands;
};
