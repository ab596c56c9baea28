#include "report/ColumnWidthWriteBack.h"

#include "foundation/MessageBoxes.h"
#include "report/ReportStreamReader.h"
#include "report/ReportStreamWriter.h"
#include "report/ReportTemplate.h"
#include "report/ReportTemplateFiles.h"
#include "report/design/CellSelection.h"
#include "report/design/TableDrags.h"

bool ApplyColumnEdgeMove(TReportTemplate& model, const TColumnEdgeMove& move)
{
    if (move.from == move.to)
        return false;
    for (const auto& line : model.Lines)
        for (const auto& cell : line->Cells)
            if (cell->CellRect.right == move.from && !cell->OwnerCell) {
                // As a drag with nothing selected: the edge moves in every line that shares it.
                const TColumnDrag drag = StartColumnDrag(model, TCellSelection(), cell.get(), model.PageWidth);
                return FinishColumnDrag(model, drag, drag.Clamp(move.to));
            }
    return false;
}

std::optional<QByteArray> ApplyColumnWidthsToStream(const QByteArray& stream, const TColumnEdgeMove& move)
{
    // Read as the designer reads it, with the zoom it was stored at.
    TReportTemplate model;
    if (ReadReportTemplate(stream, 0, model) != TReportReadStatus::Read) {
        ShowInfoBox(QString::fromUtf8(kTemplateFormatMessage));
        return std::nullopt;
    }
    if (!ApplyColumnEdgeMove(model, move))
        return stream;
    return WriteReportStream(model, model.LineList());
}

bool WriteBackColumnWidths(const TPrintTemplateStore& store, const QString& id, const TColumnEdgeMove& move,
                           std::optional<QByteArray>& readBefore)
{
    if (!readBefore) {
        ShowInfoBox(kTemplateSaveError);
        return false;
    }
    const std::optional<QByteArray> written = ApplyColumnWidthsToStream(*readBefore, move);
    if (!written)
        return false;
    if (*written == *readBefore)
        return false;  // the edge could not move in the template: the page shows it unmoved
    if (!SaveTemplateBody(store, id, *written, readBefore))
        return false;
    readBefore = written;
    return true;
}
