#pragma once
// The functions that template cells name with a leading back-quote, and the tests on cell texts
// that the engine makes. Names compare without regard to case.

#include <QString>

inline const QString kPageNumberFunction = QStringLiteral("`PAGENUM");
inline const QString kPageOfCountFunction = QStringLiteral("`PAGENUM/");
inline const QString kCountThenPageFunction = QStringLiteral("`PAGENUM-");
inline const QString kGrandTotalPrefix = QStringLiteral("`SUM(");
inline const QString kPageTotalPrefix = QStringLiteral("`SUMPAGE(");
inline const QString kDateFunction = QStringLiteral("`DATE");
inline const QString kTimeFunction = QStringLiteral("`TIME");
inline const QString kDateTimeFunction = QStringLiteral("`DATETIME");
inline const QString kSerialNumberFunction = QStringLiteral("`序号");

inline bool StartsWithNoCase(const QString& text, const QString& prefix)
{
    return text.startsWith(prefix, Qt::CaseInsensitive);
}
inline bool IsGrandTotalText(const QString& text) { return StartsWithNoCase(text, kGrandTotalPrefix); }
inline bool IsPageTotalText(const QString& text) { return StartsWithNoCase(text, kPageTotalPrefix); }
// Texts that only the page writer resolves: page numbers and sums.
inline bool IsResolvedWhenStored(const QString& text)
{
    return StartsWithNoCase(text, kPageNumberFunction) || IsGrandTotalText(text) || IsPageTotalText(text);
}
inline bool IsDetailFieldText(const QString& text) { return text.startsWith(u'#'); }
inline bool IsMasterFieldText(const QString& text) { return text.startsWith(u'@'); }

// "第 2 页", "第 2/5 页", "第 5-2 页"; an empty text for any other text.
QString PageNumberText(const QString& text, int pageNo, int pageCount);
