#pragma once
// The documents of a parking space: their tables, captions, key prefix and layout store.

#include "component/kind/AttachmentKind.h"

AttachmentSpec ParkingDocumentSpec();
