#pragma once
// The report engine's template in the designer: the engine's own design operation, and the edit
// that a preview offers to callers that allow it, after which the engine reads the template as the
// designer left it.

class QWidget;
class TReportRunTime;

// The designer, modal, with the engine's printable fields; it opens the engine's template file
// first when the engine names one.
void EditReport(TReportRunTime& report, QWidget* owner = nullptr);

// The designer on the template behind the engine's pages, without its own preview: the engine's
// template file when it names one, else the template it read last, as a stream the designer's save
// writes into. Afterwards the engine reads the file again, or the stream when it was saved
// changed. False, after the message, when the template could not be opened or read again.
bool EditPreviewTemplate(TReportRunTime& report, QWidget* owner);
