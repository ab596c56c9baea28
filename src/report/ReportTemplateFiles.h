#pragma once
// Loading and saving a designer's template from and to streams and files. A stream that is not a
// whole template is refused with "格式不正确" and the template stays as it was.

#include <QByteArray>
#include <QString>

class TReportTemplate;

inline constexpr const char* kTemplateFormatMessage = "格式不正确";

// True when the template was replaced; it is then shown at 100 %.
bool LoadTemplateFromStream(TReportTemplate& model, const QByteArray& stream, qsizetype start = 0);
// A file that cannot be opened raises EReportError; nothing is read.
bool LoadTemplateFromFile(TReportTemplate& model, const QString& fileName);
// Writes the whole file or, on failure, raises EReportError and leaves the file as it was.
void SaveTemplateToFile(TReportTemplate& model, const QString& fileName);

// The file's bytes; EReportError when it cannot be read.
QByteArray ReadTemplateFile(const QString& fileName);
