#pragma once
// The edifices as a record kind: the buildings of each first-level project, named in slot 1 and
// numbered within their project, 33 slots with four dates and eight numbers, a status, pictures
// and documents. An edifice that still has maintenance works stays.

#include "component/kind/KindDescription.h"

const KindSpec& EdificeKind();

// The refusal to delete an edifice that maintenance works still name (declared under the
// edifices' table).
inline constexpr const char* kEdificeHasWorksText = "该建筑物有维修工程记录，不能删除";
