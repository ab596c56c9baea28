#pragma once
// What keeps a room from being deleted beyond what the schema catalogue declares under it (a
// finished status), and the clean-up of documents and pictures that earlier deletes left without
// an owner.

#include "component/kind/KindDescription.h"

QList<DeleteRefusal> RoomDeleteRefusals();
QList<DeleteCascade> RoomOrphanCleanUps();
