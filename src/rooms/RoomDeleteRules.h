#pragma once
// What keeps a room from being deleted (a finished status, receivables, bills, repair requests,
// complaints) and what goes with it (family members, notes, fixed charge items, and documents and
// pictures left without owner).

#include "component/kind/KindDescription.h"

QList<DeleteRefusal> RoomDeleteRefusals();
QList<DeleteCascade> RoomDeleteCascades();
