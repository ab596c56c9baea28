#pragma once
// The documents and pictures of an edifice: their tables, captions, key prefixes and layout stores.

#include "component/kind/AttachmentKind.h"

AttachmentSpec EdificeDocumentSpec();
AttachmentSpec EdificePictureSpec();
