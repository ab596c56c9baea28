#pragma once
// A column edge dragged on a filled page of a preview, carried back into the stored template: the
// page's cells stand where the template's do, so the edge moves in the template as it moved on
// the page, in every line that shares it, also in the lines this page does not show (the tail's
// on another page). The store is written only over the body this workstation read.

#include "report/ReportCatalogue.h"

#include <QByteArray>
#include <functional>
#include <optional>

class TReportTemplate;

// The right edge of a column at `from` moved to `to`, in page pixels.
struct TColumnEdgeMove {
    int from = 0;
    int to = 0;
};

// Stores an edge moved on a preview's page in the template behind it; false when it was not stored.
using TWidthWriteBack = std::function<bool(const TColumnEdgeMove&)>;

// Moves the edge in every line with a cell ending at `from`, within the designer's bounds; false,
// with nothing changed, when no cell ends there or the move would cut a merge.
bool ApplyColumnEdgeMove(TReportTemplate& model, const TColumnEdgeMove& move);
// The stream with the edge moved; none, after "格式不正确", when it is not a template, and the
// stream as it was when the edge cannot move in it.
std::optional<QByteArray> ApplyColumnWidthsToStream(const QByteArray& stream, const TColumnEdgeMove& move);

// Writes the moved edge into the stored body of the id, over `readBefore` (the body read when the
// template was loaded), which becomes the body written. A body that another workstation changed
// meanwhile stays as it is: false after the message, nothing written.
bool WriteBackColumnWidths(const TPrintTemplateStore& store, const QString& id, const TColumnEdgeMove& move,
                           std::optional<QByteArray>& readBefore);
