#include "component/import/WorkbookReader.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <cmath>

std::unique_ptr<WorkbookReader> OpenXlsxWorkbook(const QString& fileName);
std::unique_ptr<WorkbookReader> OpenXlsWorkbook(const QString& fileName);

QString WorkbookNumberText(double value)
{
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15)
        return QString::number(static_cast<qint64>(value));
    return QString::number(value, 'g', 15);
}

QString WorkbookDateText(double serial, bool from1904)
{
    double days = std::floor(serial);
    int seconds = static_cast<int>(std::lround((serial - days) * 86400.0));
    if (seconds >= 86400) {
        days += 1;
        seconds -= 86400;
    }
    // The 1900 system counts a 29 February 1900 that never was: days from 1899-12-30 hold from
    // 1 March 1900 on.
    const QDate base = from1904 ? QDate(1904, 1, 1) : (days < 61 ? QDate(1899, 12, 31) : QDate(1899, 12, 30));
    const QDate date = base.addDays(static_cast<qint64>(days));
    const QString text = date.toString("yyyy-MM-dd");
    if (seconds == 0)
        return text;
    return text + " " + QTime(0, 0).addSecs(seconds).toString("hh:mm:ss");
}

std::unique_ptr<WorkbookReader> OpenWorkbook(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EWorkbookError("文件不存在或不能读取");
    const QByteArray head = file.read(8);
    file.close();
    if (head.startsWith("PK\x03\x04"))
        return OpenXlsxWorkbook(fileName);
    if (head == QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8))
        return OpenXlsWorkbook(fileName);
    if (head.isEmpty())
        throw EWorkbookError("文件是空的");
    throw EWorkbookError("文件不是Excel文件");
}
