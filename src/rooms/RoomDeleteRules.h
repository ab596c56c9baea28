#pragma once
// What keeps a room from being deleted beyond what the schema catalogue declares under it: a
// finished status.

#include "component/kind/KindDescription.h"

QList<DeleteRefusal> RoomDeleteRefusals();
