#pragma once
// The security events as a record kind: events per first-level project with the employee who
// handled them, 33 slots with the start and end of the event as date-and-time pairs, a status, a
// yearly number while the numbering option is on, and documents.

#include "component/kind/KindDescription.h"

const KindSpec& SecurityKind();
