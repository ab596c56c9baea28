#pragma once
// The steps the attachment windows share: choosing a new file for the header being edited, and
// viewing or exporting the stored one.

#include "component/kind/AttachmentKind.h"

#include <QByteArray>

class TKXQuery;
class QWidget;

// A chosen file not yet stored. It belongs to the header being added or edited and is dropped
// when that record is cancelled or left; saving the header stores it in the same transaction.
struct TPendingAttachmentBody {
    bool held = false;
    bool saving = false;  // set while SaveAttachmentHeader runs
    QByteArray bytes;
    void drop()
    {
        held = false;
        bytes.clear();
    }
};

// While the header is being added or edited: asks before replacing a stored title, asks for the
// file, checks it (pictures: BMP or JPEG) and takes its name as the title and its bytes as the
// pending body. Nothing is written.
void ChooseAttachmentFile(const AttachmentSpec& spec, TKXQuery& headers, TPendingAttachmentBody& pending,
                          QWidget* parent);

// Offers the choice's two options for the current header and runs the chosen one.
void ViewOrExportAttachment(const AttachmentSpec& spec, TKXQuery& headers, const TAttachmentChoice& choice,
                            QWidget* parent);

// Views the current header's stored file at once: a document through the desktop, a picture in
// the program's viewer.
void BrowseAttachment(const AttachmentSpec& spec, TKXQuery& headers);

// Makes the header query write the pending body just before the header while
// SaveAttachmentHeader runs. Set before the query first opens; the kind and the pending body
// outlive the query.
void InstallAttachmentBodyWriter(const AttachmentSpec& spec, TKXQuery& headers, TPendingAttachmentBody& pending);

// Saves the header being added or edited with its pending body in one transaction, so a failure of
// either leaves both tables as they were and the record still in edit. Returns whether the header
// was stored.
bool SaveAttachmentHeader(TKXQuery& headers, TPendingAttachmentBody& pending);
