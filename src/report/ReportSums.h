#pragma once
// Column sums of the detail rows, per page and over the whole report, and the sum cells that
// name them: the prefix, column numbers 1 to 41 joined by "+" and "-", then ")". Sums are exact
// decimals.

#include "foundation/Decimal.h"

#include <QString>
#include <array>

inline constexpr int kReportSumColumns = 41;

class TReportSums {
public:
    std::array<Decimal, kReportSumColumns> SumPage{};
    std::array<Decimal, kReportSumColumns> SumAll{};
    // The most places the detail cells of each position show: a total without a format of its
    // own reads at them ("297.80" of areas "85.50").
    std::array<int, kReportSumColumns> Places{};

    void Clear();
    void ClearPage() { SumPage.fill(Decimal()); }
    // Positions from 0; positions beyond the sums are left out.
    void Add(int position, const Decimal& value);
    void Subtract(int position, const Decimal& value) { Add(position, -value); }
    void NotePlaces(int position, int places);

    // The whole-report and the page total of a sum cell's text, formatted with the cell's format.
    // A total of 0 gives "0" and an empty text; a faulty text is reported in a message box and gives
    // the same. A capital amount that cannot be written (more than twelve integer digits) is empty.
    QString EvalSum(const QString& displayFormat, const QString& text) const;
    QString EvalSumPage(const QString& displayFormat, const QString& text) const;
    // The same for a cell of either kind, without any message: the text a page is measured with
    // before it is stored.
    QString QuietSumText(const QString& displayFormat, const QString& text) const;

private:
    QString evaluate(const QString& displayFormat, const QString& text, bool page, bool quiet) const;
};
