/*
 * Keeps running column totals and works out the sum cells that name them. Add puts each value into
 * the page's and the report's totals; ClearPage empties only the page's, so the grand totals run
 * on across pages. EvalSum, EvalSumPage and QuietSumText differ only in the totals they use and in
 * whether they show messages: evaluate does the parsing, adding and formatting for them. Column n
 * of a cell's text is index n - 1 in the arrays.
 */
#include "report/ReportSums.h"

#include "foundation/MessageBoxes.h"
#include "foundation/Money.h"
#include "report/NumberPicture.h"
#include "report/ReportFunctions.h"

#include <algorithm>
#include <optional>

namespace {

// The most integer digits a capital amount writes.
constexpr size_t kCapitalIntegerDigits = 12;

QString faultText(bool page)
{
    return page ? QStringLiteral("统计时发生错误，请检查`Sumpage()设置是否正确")
                : QStringLiteral("统计时发生错误，请检查`SumAll()设置是否正确");
}

QString zeroTermText(bool page)
{
    return page ? QStringLiteral("模板中`Sumpage()括号内参数不应为零") : QStringLiteral("模板中`SumAll()括号内参数不应为零");
}

// Accepts plain digits with blanks around them. Nine digits at most keep toInt within range. 0 is
// returned as a number, because evaluate reports it differently from a faulty term.
std::optional<int> columnNumber(const QString& term)
{
    const QString digits = term.trimmed();
    if (digits.isEmpty() || digits.size() > 9)
        return std::nullopt;
    for (const QChar c : digits)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    return digits.toInt();
}

}  // namespace

// Forgets the noted places as well, so they have to be noted again for the next run.
void TReportSums::Clear()
{
    SumPage.fill(Decimal());
    SumAll.fill(Decimal());
    Places.fill(0);
}

// Only ever raises the number: cells with 1 and then 2 places leave 2, in either order.
void TReportSums::NotePlaces(int position, int places)
{
    if (position >= 0 && position < kReportSumColumns)
        Places[static_cast<size_t>(position)] = std::max(Places[static_cast<size_t>(position)], places);
}

void TReportSums::Add(int position, const Decimal& value)
{
    if (position < 0 || position >= kReportSumColumns)
        return;
    SumPage[static_cast<size_t>(position)] += value;
    SumAll[static_cast<size_t>(position)] += value;
}

QString TReportSums::EvalSum(const QString& displayFormat, const QString& text) const
{
    return evaluate(displayFormat, text, false, false);
}

QString TReportSums::EvalSumPage(const QString& displayFormat, const QString& text) const
{
    return evaluate(displayFormat, text, true, false);
}

// A text that is not a page total is evaluated as a grand total.
QString TReportSums::QuietSumText(const QString& displayFormat, const QString& text) const
{
    return evaluate(displayFormat, text, IsPageTotalText(text), true);
}

QString TReportSums::evaluate(const QString& displayFormat, const QString& text, bool page, bool quiet) const
{
    const auto say = [quiet](const QString& message) {
        if (!quiet)
            ShowInfoBox(message);
    };
    // What a faulty text and, in most cases, a zero total return: empty for a page, "0" for the
    // report.
    const QString zero = page ? QString() : QStringLiteral("0");
    const auto& sums = page ? SumPage : SumAll;
    const qsizetype close = text.indexOf(u')');
    const qsizetype start = (page ? kPageTotalPrefix : kGrandTotalPrefix).size();
    // Also true when there is no ")" at all, as indexOf then gives -1. The prefix is skipped by
    // its length and not compared here.
    if (close < start) {
        say(faultText(page));
        return zero;
    }

    Decimal total;
    int places = 0;
    QChar sign = u'+';
    qsizetype from = start;
    // A sign or the ")" closes the term before it, so the loop includes `close`. "1+2-3)" adds
    // columns 1 and 2 and subtracts 3. A leading sign, as in "-1)", leaves an empty term and
    // counts as a fault.
    for (qsizetype i = start; i <= close; ++i) {
        const QChar c = text[i];
        if (c != u'+' && c != u'-' && c != u')')
            continue;
        const std::optional<int> column = columnNumber(text.mid(from, i - from));
        // A column beyond the sums is refused like a term that is no number.
        if (!column || *column > kReportSumColumns) {
            say(faultText(page));
            return zero;
        }
        if (*column == 0) {
            // Reported once for the term; it adds nothing.
            say(zeroTermText(page));
        } else {
            const Decimal& value = sums[static_cast<size_t>(*column - 1)];
            total += sign == u'-' ? -value : value;
            places = std::max(places, Places[static_cast<size_t>(*column - 1)]);
        }
        // The sign just met belongs to the next term.
        sign = c;
        from = i + 1;
    }

    // A zero page total stays empty; a zero grand total reads at its picture's places.
    if (total.isZero())
        return page || displayFormat.isEmpty() || displayFormat == QString::fromUtf8(kCapitalAmountFormat)
                   ? zero
                   : FormatNumberPicture(displayFormat, total);
    // Zero is already handled, so it gets no capital text. In the quiet check the position of the
    // point is the number of integer digits: 1234.50 gives 4.
    if (displayFormat == QString::fromUtf8(kCapitalAmountFormat)) {
        // Past twelve integer digits there is no capital text; measured quietly, it is empty
        // without the box that writing it shows.
        if (quiet && total.abs().toFixed(2).find('.') > kCapitalIntegerDigits)
            return {};
        return CapitalAmountText(QString::fromStdString(total.toString()));
    }
    // Without a format the total takes the largest number of places among the columns it names: 2
    // and 0 give 2.
    if (displayFormat.isEmpty() && places > 0)
        return QString::fromStdString(total.toFixed(places));
    return FormatNumberPicture(displayFormat, total);
}
