#pragma once
// The documents of a maintenance work: their tables, captions, key prefix and layout store.

#include "component/kind/AttachmentKind.h"

AttachmentSpec WorksDocumentSpec();
