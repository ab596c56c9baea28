#pragma once
// The documents of a repair request: their tables and windows.

#include "component/kind/AttachmentKind.h"

#include <QString>

// Built when used: the keys carry this workstation's number, the captions the module title.
AttachmentSpec RepairDocumentSpec();
