#include "foundation/Money.h"

// Placeholder reader until the exact-decimal money routines land.
double MoneyTextToFloat(const QString& text)
{
    QString t = text;
    const int sign = t.indexOf(QStringLiteral("￥"));
    if (sign >= 0)
        t = t.mid(sign + 1);
    t.remove(',');
    t = t.trimmed();
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok ? v : 0.0;
}
