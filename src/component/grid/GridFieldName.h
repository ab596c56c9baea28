#pragma once
// Field names as the grids match them: a description, a stored layout row and the dataset may
// spell one name in different cases.

#include <QString>

inline bool SameFieldName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }
