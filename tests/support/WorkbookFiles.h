#pragma once
// Small workbooks written by the tests themselves: .xlsx as zipped XML and .xls as a BIFF8
// workbook stream in a compound file, both with shared strings, numbers and date-formatted serial
// numbers. A cell text says what the cell holds: "#12.5" a number, "@2024-03-05" a date (stored as
// its serial number with a date format; "@2024-03-05 08:30:00" with a time, "@08:30:00" a time of
// day alone with a time format), "?1" a boolean, "!text" an inline string (.xlsx only), anything
// else a shared string; an empty text leaves the cell out.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

struct TestSheet {
    QString name;
    QList<QStringList> rows;
};

void WriteTestXlsx(const QString& file, const QList<TestSheet>& sheets);
// The entries of that .xlsx by their names in the archive.
QMap<QString, QByteArray> TestXlsxEntries(const QList<TestSheet>& sheets);
// A workbook of two sheets with texts, numbers, dates, an empty row and an empty cell.
const QList<TestSheet>& TestSampleBook();
void WriteTestXls(const QString& file, const QList<TestSheet>& sheets);
// An archive of these entries as they are, for damaged or odd workbooks.
void WriteZipEntries(const QString& file, const QMap<QString, QByteArray>& entries);
// An entry that unpacks far larger than it is: `head`, then `unit` `count` times, then `tail`,
// made as the archive is written.
struct RepeatedEntry {
    QByteArray head;
    QByteArray unit;
    qint64 count = 0;
    QByteArray tail;
};
// An archive of these entries and one repeated entry named `name`, at the fastest compression.
void WriteZipEntries(const QString& file, const QMap<QString, QByteArray>& entries, const QString& name,
                     const RepeatedEntry& repeated);
// A compound file holding one stream of this name, such as the "EncryptedPackage" of a
// password-protected .xlsx.
void WriteTestCompoundFile(const QString& file, const QString& streamName, const QByteArray& stream);
// The 1900-system serial number of a date, a date and time, or a time of day.
double TestSerialOf(const QString& isoDate);
