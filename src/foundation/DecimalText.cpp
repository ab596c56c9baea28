#include "foundation/DecimalText.h"

#include <string_view>

namespace {

constexpr char16_t kCurrencySign = u'￥';

}  // namespace

std::optional<Decimal> ReadDecimalText(const QString& text)
{
    QString plain = text;
    const qsizetype sign = plain.indexOf(kCurrencySign);
    if (sign >= 0)
        plain = plain.mid(sign + 1);
    plain.remove(u',');
    plain = plain.trimmed();
    if (plain.isEmpty())
        return std::nullopt;
    for (QChar c : plain)
        if (c.unicode() > 0x7f)
            return std::nullopt;
    const QByteArray latin = plain.toLatin1();
    return Decimal::fromText(std::string_view(latin.constData(), static_cast<std::size_t>(latin.size())));
}
