/*
 * Moves a template between its stream form and a TReportTemplate, with a message box for a bad
 * format and exceptions for file trouble.
 */
#include "report/ReportTemplateFiles.h"

#include "foundation/MessageBoxes.h"
#include "report/ReportErrors.h"
#include "report/ReportStreamReader.h"
#include "report/ReportStreamWriter.h"
#include "report/ReportTemplate.h"

#include <QFile>
#include <QSaveFile>

bool LoadTemplateFromStream(TReportTemplate& model, const QByteArray& stream, qsizetype start)
{
    if (ReadReportTemplate(stream, start, model) != TReportReadStatus::Read) {
        ShowInfoBox(QString::fromUtf8(kTemplateFormatMessage));
        return false;
    }
    // Replaces whatever zoom the read left in the settings.
    model.Zoom = 100;
    return true;
}

QByteArray ReadTemplateFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EReportError(QStringLiteral("无法打开文件 %1: %2").arg(fileName, file.errorString()));
    return file.readAll();
}

bool LoadTemplateFromFile(TReportTemplate& model, const QString& fileName)
{
    return LoadTemplateFromStream(model, ReadTemplateFile(fileName));
}

void SaveTemplateToFile(TReportTemplate& model, const QString& fileName)
{
    QByteArray stream;
    SaveTemplateToStream(model, stream);
    QSaveFile file(fileName);
    // The tests run in order, so a short write stops before commit(); QSaveFile then drops its
    // temporary file and the old file stays in place.
    if (!file.open(QIODevice::WriteOnly) || file.write(stream) != stream.size() || !file.commit())
        throw EReportError(QStringLiteral("无法写入文件 %1: %2").arg(fileName, file.errorString()));
}
