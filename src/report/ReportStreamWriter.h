#pragma once
// Writes templates and filled pages as template streams of the newest version.

#include <QByteArray>
#include <functional>
#include <vector>

class TReportCell;
class TReportLine;
class TReportTemplate;
struct TReportPageSettings;

struct TReportWriteOptions {
    // The text written for a cell, in place of its own (pages resolve page numbers and sums here).
    std::function<QByteArray(const TReportCell&)> cellText;
    // The display format written for a cell, in place of its own (a page keeps whether a cell holds
    // a text there: its figures are formatted already).
    std::function<QByteArray(const TReportCell&)> displayFormat;
};

// The stream of the settings and lines, zoom written as 100. Cell references are written as the
// places of the cells in `lines`; a reference to a cell outside them is left out.
QByteArray WriteReportStream(const TReportPageSettings& settings, const std::vector<TReportLine*>& lines,
                             const TReportWriteOptions& options = {});

// Sets the template's zoom to 100 and writes it into `stream` from `start`, over what stands there.
void SaveTemplateToStream(TReportTemplate& model, QByteArray& stream, qsizetype start = 0);
