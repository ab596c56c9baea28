#pragma once
// Font records from the fonts the designer's tool bar and font dialog choose, and back.

#include "report/ReportLogFont.h"

#include <QFont>
#include <QString>

// A record of the face, a size in points at 96 dpi, and the three styles.
TLogFont LogFontOf(const QString& face, int points, bool bold, bool italic, bool underline);
TLogFont LogFontOf(const QFont& font);
// The size in whole points of a record's character height.
int PointSizeOf(const TLogFont& font);
// The number a size text starts with; 9 when it is below 1.
int LeadingPointSize(const QString& text);
