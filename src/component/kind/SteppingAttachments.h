#pragma once
// The documents or pictures of a list's current record in a list that steps through the list's
// records ("首条" … "末条"), leaving the list on the record shown last.

#include "component/kind/AttachmentKind.h"

#include <QString>
#include <functional>

class QAbstractButton;
class QWidget;
class TDataSet;
class TKXQuery;

struct SteppingAttachmentsRequest {
    // The title line made from the current record.
    std::function<QString(TDataSet&)> headerText;
    // Shown instead on an empty list.
    QString emptyMessage;
    // The owner's edit right: adding, changing and deleting attachments.
    bool mayEdit = false;
    // Held while the list shows.
    QAbstractButton* button = nullptr;
    QWidget* parent = nullptr;
};

// Nothing while a record is being added or changed.
void ShowSteppingAttachments(const AttachmentSpec& spec, TKXQuery& records, const SteppingAttachmentsRequest& request);
