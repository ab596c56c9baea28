/*
 * Turns a page-number function into its printed text; the whole text is compared, so a longer name
 * does not match the plain one.
 */
#include "report/ReportFunctions.h"

QString PageNumberText(const QString& text, int pageNo, int pageCount)
{
    if (text.compare(kPageNumberFunction, Qt::CaseInsensitive) == 0)
        return QStringLiteral("第 %1 页").arg(pageNo);
    if (text.compare(kPageOfCountFunction, Qt::CaseInsensitive) == 0)
        return QStringLiteral("第 %1/%2 页").arg(pageNo).arg(pageCount);
    if (text.compare(kCountThenPageFunction, Qt::CaseInsensitive) == 0)
        return QStringLiteral("第 %1-%2 页").arg(pageCount).arg(pageNo);
    return {};
}
