#pragma once
// A text that takes part in a key, a duplicate check or a lookup is stored and compared without
// its outer blanks. The program and the SQL it sends trim one set of blanks, so a row stored with
// a blank at an end meets its twin on both engines: what a clerk types at a desk, a tab or a
// line end pasted from a workbook, the full-width space of an input method, a no-break space.

#include <QString>
#include <QStringView>

// The blanks, the space first.
inline constexpr char16_t kKeyBlanks[] = u" \t\r\n\u00A0\u3000";

// The typed text as it is stored and compared: without the key blanks at either end.
QString StoredKeyText(const QString& typed);

// The column (or expression) without the key blanks at either end, in SQL that reads the same
// on both engines: TRIM(x, chars). The unique keys and the lookups that compare trimmed use this
// one text, so each engine's planner can match a lookup to its key's index.
QString TrimmedKeySql(const QString& column);
