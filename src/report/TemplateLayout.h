#pragma once
// Building blocks of the templates the program makes itself: lines of cells side by side, the type
// size of a line, and column widths shared out over a page's width by the columns' heads.

#include "report/ReportTemplate.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// Papers lying across, as their printer codes and their pages in page pixels (3.6095238 across
// and 3.49158249158 down per millimetre): A4, and A5, half an A4 sheet.
inline constexpr int kA4PaperCode = 9;
inline constexpr int kA5PaperCode = 11;
inline constexpr int kA4AcrossWidth = 1072;
inline constexpr int kA4AcrossHeight = 733;
inline constexpr int kA5AcrossWidth = 758;
inline constexpr int kA5AcrossHeight = 517;

// Money prints at two places.
inline constexpr const char* kTemplateMoneyFormat = "0.00";

// A column of a made template: its head, and its share of the width against the other columns'.
struct TDefaultColumn {
    QString caption;
    int weight = 1;
    bool money = false;  // printed at two places
    // The widest value the column holds that must stand whole on one line (an amount, a record
    // number, a date); empty for a text that may wrap.
    QString widest = {};
};

// The widest value that must read whole in a column, by its head: an amount at 13 integer digits
// with its sign, a record number or code of 12 digits, a date, a month, a status; empty for a text
// that may wrap.
QString WidestColumnValue(const QString& caption, bool money);

// The cells' type size in points.
void SetLinePoints(TReportLine& line, int points);
// A line of cells with the texts and widths, from the left margin; with `borders` framed and the
// texts centred.
TReportLine* AppendTemplateLine(TReportTemplate& model, const QStringList& texts, const std::vector<int>& widths,
                                bool borders);

struct ListLayout {
    int points = 12;
    std::vector<int> widths;
    bool whole = true;  // every column's widest value stands on one line
    bool roomy = true;  // and every column holds a date's or a month's width
};
// The largest type at which every head, every column's widest value and a date's or a month's
// width fit on one line; failing that, at which the heads and widest values do; failing that, the
// widest values alone; failing that, the smallest type with the widths by share alone, not whole.
// The widths fill `width` exactly.
ListLayout ChooseListLayout(const QList<TDefaultColumn>& layout, int width);
// The widths at the size at which every head and widest value stands on one line, the rest of
// `width` shared by weight; none when they do not fit.
std::optional<std::vector<int>> WholeColumnWidths(const QList<TDefaultColumn>& layout, int points, int width);
