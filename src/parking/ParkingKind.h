#pragma once
// The parking spaces as a record kind: spaces per first-level project with the address of the
// owner's room, 33 slots with the start and end as date-and-time pairs, a status, and documents.

#include "component/kind/KindDescription.h"

const KindSpec& ParkingKind();
