#pragma once
// The repairs as a record kind with 33 slots, date-and-time pairs and a status: the engine's second
// kind in these tests, until the repairs have a subsystem of their own.

#include "component/kind/KindDescription.h"

const KindSpec& RepairKind();
