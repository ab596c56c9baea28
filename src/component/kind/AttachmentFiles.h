#pragma once
// The files behind attachments: reading and writing the stored body, the picture-type check, and
// the copies written for viewing into the program's private temporary folder.

#include "component/kind/AttachmentKind.h"

#include <QByteArray>
#include <QString>
#include <functional>

// The stored bytes of the attachment; empty when it has no body row. A failing read throws.
QByteArray ReadAttachmentBody(const AttachmentSpec& spec, const QString& recordId);

// Replaces the attachment's body row with `bytes`; throws EDatabaseError when the engine refuses.
void WriteAttachmentBody(const AttachmentSpec& spec, const QString& recordId, const QByteArray& bytes);

// The file-name part of a chosen path (after the last "/" or "\").
QString AttachmentFileName(const QString& path);

// Whether the path's extension is ".BMP", ".JPG" or ".JPEG" in any letter case.
bool IsPictureFileName(const QString& path);

// Writes the bytes for viewing as <private temporary folder>/<record id>/<safe title>, readable and
// writable by the owner only, so that no attachment is ever executable and one title cannot
// overwrite another record's copy. Empty when the folder or the file cannot be written.
QString WriteAttachmentViewCopy(const QString& recordId, const QString& title, const QByteArray& bytes);

// Writes the bytes to the file the user named; false when it cannot be written completely.
bool WriteAttachmentFile(const QString& path, const QByteArray& bytes);

// Hands a written copy to the desktop's viewer for its type. Tests replace the opener; the previous
// one is returned, and an empty one restores the desktop's.
using AttachmentOpener = std::function<bool(const QString& path)>;
AttachmentOpener SetAttachmentOpener(AttachmentOpener opener);
bool OpenAttachmentCopy(const QString& path);
