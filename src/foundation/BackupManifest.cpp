/*
 * Appends a JSON manifest and a fixed-size trailer to a finished data file, and later verifies and
 * removes them. Writing hashes the data first and then the manifest text; checking works backwards
 * from the end of the file, through mark, length and manifest, and hashes the data last because
 * that reads the whole of it. Both directions share the trailer constants and the JSON keys, so a
 * change on one side needs its match on the other.
 */
#include "foundation/BackupManifest.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtEndian>
#include <optional>

namespace {

// The file ends in: manifest text, its SHA-256, its length (8 bytes, little-endian), this mark.
constexpr char kMark[] = "TNMBKUP1";
constexpr qint64 kMarkSize = 8;
constexpr qint64 kDigestSize = 32;
// 32 + 8 + 8 = 48 bytes. The size is fixed so that the trailer can be found from the end of the
// file before anything else is known.
constexpr qint64 kTrailerSize = kDigestSize + 8 + kMarkSize;
constexpr qint64 kMaxManifestSize = 16 * 1024 * 1024;
constexpr qint64 kChunk = 1 << 20;

// Hashes only the first `size` bytes, since in a finished backup the manifest follows them. A read
// that comes back empty before `size` is reached, by error or a shorter file, gives no digest
// rather than one of partial data.
std::optional<QByteArray> digestOf(QFile& file, qint64 size)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!file.seek(0))
        return std::nullopt;
    for (qint64 left = size; left > 0;) {
        const QByteArray chunk = file.read(std::min(left, kChunk));
        if (chunk.isEmpty())
            return std::nullopt;
        hash.addData(chunk);
        left -= chunk.size();
    }
    return hash.result().toHex();
}

QByteArray toJson(const TBackupManifest& m)
{
    QJsonObject rows;
    // JSON numbers are doubles, which hold whole numbers exactly up to 2^53.
    for (auto it = m.rowCounts.cbegin(); it != m.rowCounts.cend(); ++it)
        rows.insert(it.key(), static_cast<double>(it.value()));
    QJsonObject o{{"format", m.formatVersion},
                  {"schemaVersion", m.schemaVersion},
                  {"engine", m.engine},
                  {"rows", rows},
                  {"dataSize", static_cast<double>(m.dataSize)},
                  {"dataSha256", QString::fromLatin1(m.dataSha256)},
                  {"writtenAt", m.writtenAt}};
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// A missing field does not fail here: an absent data size reads as -1 and an absent format as 0,
// neither of which passes the checks in CheckAndStripManifest.
std::optional<TBackupManifest> fromJson(const QByteArray& text)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    const QJsonObject o = doc.object();
    TBackupManifest m;
    m.formatVersion = o.value("format").toInt();
    m.schemaVersion = o.value("schemaVersion").toInt();
    m.engine = o.value("engine").toString();
    m.dataSize = static_cast<qint64>(o.value("dataSize").toDouble(-1));
    m.dataSha256 = o.value("dataSha256").toString().toLatin1();
    m.writtenAt = o.value("writtenAt").toString();
    const QJsonObject rows = o.value("rows").toObject();
    for (auto it = rows.constBegin(); it != rows.constEnd(); ++it)
        m.rowCounts.insert(it.key(), static_cast<qint64>(it.value().toDouble(-1)));
    return m;
}

}  // namespace

QString EngineTag(SqlEngine engine) { return engine == SqlEngine::SQLite ? "sqlite" : "postgresql"; }

bool AppendBackupManifest(const QString& file, TBackupManifest manifest)
{
    QFile data(file);
    if (!data.open(QIODevice::ReadWrite))
        return false;
    manifest.dataSize = data.size();
    const std::optional<QByteArray> digest = digestOf(data, manifest.dataSize);
    if (!digest)
        return false;
    manifest.dataSha256 = *digest;
    if (manifest.writtenAt.isEmpty())
        manifest.writtenAt = QDateTime::currentDateTime().toString(Qt::ISODate);
    const QByteArray text = toJson(manifest);
    QByteArray length(8, '\0');
    qToLittleEndian<quint64>(static_cast<quint64>(text.size()), length.data());
    const QByteArray trailer =
        text + QCryptographicHash::hash(text, QCryptographicHash::Sha256) + length + QByteArray(kMark, kMarkSize);
    if (!data.seek(manifest.dataSize) || data.write(trailer) != trailer.size() || !data.flush())
        return false;
    // Closing can fail on its own, so the error state is read only afterwards.
    data.close();
    return data.error() == QFile::NoError;
}

BackupCheck CheckAndStripManifest(const QString& file, TBackupManifest& manifest)
{
    QFile data(file);
    if (!data.open(QIODevice::ReadWrite))
        return BackupCheck::NotABackup;
    const qint64 size = data.size();
    if (size < kTrailerSize || !data.seek(size - kTrailerSize))
        return BackupCheck::NotABackup;
    const QByteArray trailer = data.read(kTrailerSize);
    // Without the mark the file is no backup; once the mark is found, a mismatch counts as damage
    // instead.
    if (trailer.size() != kTrailerSize || trailer.right(kMarkSize) != QByteArray(kMark, kMarkSize))
        return BackupCheck::NotABackup;
    const QByteArray digest = trailer.left(kDigestSize);
    const qint64 length = static_cast<qint64>(qFromLittleEndian<quint64>(trailer.constData() + kDigestSize));
    // A stored length of 2^63 or more turns negative in the cast and is refused here, before it
    // can size a read or move the data boundary.
    if (length <= 0 || length > kMaxManifestSize || length > size - kTrailerSize)
        return BackupCheck::Damaged;
    // A 1000-byte file with a 200-byte manifest holds 1000 - 48 - 200 = 752 bytes of data.
    const qint64 dataSize = size - kTrailerSize - length;
    if (!data.seek(dataSize))
        return BackupCheck::Damaged;
    const QByteArray text = data.read(length);
    if (text.size() != length || QCryptographicHash::hash(text, QCryptographicHash::Sha256) != digest)
        return BackupCheck::Damaged;
    const std::optional<TBackupManifest> read = fromJson(text);
    if (!read)
        return BackupCheck::Damaged;
    // Tested ahead of the data size and digest, so a later format is reported as newer and not as
    // damaged.
    if (read->formatVersion > TBackupManifest::kFormatVersion)
        return BackupCheck::NewerFormat;
    if (read->formatVersion != TBackupManifest::kFormatVersion || read->dataSize != dataSize)
        return BackupCheck::Damaged;
    const std::optional<QByteArray> dataDigest = digestOf(data, dataSize);
    if (!dataDigest || *dataDigest != read->dataSha256)
        return BackupCheck::Damaged;
    // The first change to the file; `manifest` is filled only after it succeeds.
    if (!data.resize(dataSize))
        return BackupCheck::Damaged;
    manifest = *read;
    return BackupCheck::Intact;
}
