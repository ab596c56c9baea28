#pragma once
// The documents of a security event: their tables, captions, key prefix and layout store.

#include "component/kind/AttachmentKind.h"

AttachmentSpec SecurityDocumentSpec();
