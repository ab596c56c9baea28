#pragma once
// The documents of a maintenance work: their tables, captions, key prefix and layout store, and
// the list of the current work's documents that both works lists open.

#include "component/kind/AttachmentKind.h"

class QAbstractButton;
class QWidget;
class TKXQuery;

AttachmentSpec WorksDocumentSpec();

// The documents of the current work, headed by its name; the list steps through `works`, whose
// list moves with it. `mayEdit` is the opener's add right.
void ShowWorkDocuments(TKXQuery& works, bool mayEdit, QAbstractButton* button, QWidget* parent);
