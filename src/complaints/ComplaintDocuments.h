#pragma once
// The documents of a complaint: their tables and windows.

#include "component/kind/AttachmentKind.h"

// Built when used: the keys carry this workstation's number, the captions the module title.
AttachmentSpec ComplaintDocumentSpec();
