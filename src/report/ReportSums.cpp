#include "report/ReportSums.h"

#include "foundation/MessageBoxes.h"
#include "foundation/Money.h"
#include "report/NumberPicture.h"
#include "report/ReportFunctions.h"

#include <optional>

namespace {

QString faultText(bool page)
{
    return page ? QStringLiteral("统计时发生错误，请检查`Sumpage()设置是否正确")
                : QStringLiteral("统计时发生错误，请检查`SumAll()设置是否正确");
}

QString zeroTermText(bool page)
{
    return page ? QStringLiteral("模板中`Sumpage()括号内参数不应为零") : QStringLiteral("模板中`SumAll()括号内参数不应为零");
}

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

void TReportSums::Clear()
{
    SumPage.fill(Decimal());
    SumAll.fill(Decimal());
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
    return evaluate(displayFormat, text, false);
}

QString TReportSums::EvalSumPage(const QString& displayFormat, const QString& text) const
{
    return evaluate(displayFormat, text, true);
}

QString TReportSums::evaluate(const QString& displayFormat, const QString& text, bool page) const
{
    const QString zero = page ? QString() : QStringLiteral("0");
    const auto& sums = page ? SumPage : SumAll;
    const qsizetype close = text.indexOf(u')');
    const qsizetype start = (page ? kPageTotalPrefix : kGrandTotalPrefix).size();
    if (close < start) {
        ShowInfoBox(faultText(page));
        return zero;
    }

    Decimal total;
    QChar sign = u'+';
    qsizetype from = start;
    for (qsizetype i = start; i <= close; ++i) {
        const QChar c = text[i];
        if (c != u'+' && c != u'-' && c != u')')
            continue;
        const std::optional<int> column = columnNumber(text.mid(from, i - from));
        // A column beyond the sums is refused like a term that is no number.
        if (!column || *column > kReportSumColumns) {
            ShowInfoBox(faultText(page));
            return zero;
        }
        if (*column == 0) {
            // Reported once for the term; it adds nothing.
            ShowInfoBox(zeroTermText(page));
        } else {
            const Decimal& value = sums[static_cast<size_t>(*column - 1)];
            total += sign == u'-' ? -value : value;
        }
        sign = c;
        from = i + 1;
    }

    if (total.isZero())
        return zero;
    if (displayFormat == QString::fromUtf8(kCapitalAmountFormat))
        return CapitalAmountText(QString::fromStdString(total.toString()));
    return FormatNumberPicture(displayFormat, total);
}
