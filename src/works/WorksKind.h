#pragma once
// The maintenance works as a record kind: the works done on an edifice, named in slot 1, with the
// start and end as date-and-time pairs, a status and documents; listed under their edifice and its
// project, in the order they started.

#include "component/kind/KindDescription.h"

const KindSpec& WorksKind();

// The works' windows among the kind's windows.
inline constexpr int kWorksPageWindow = 0;
inline constexpr int kEdificeWorksWindow = 1;
