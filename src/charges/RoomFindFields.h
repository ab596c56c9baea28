#pragma once
// The fields of a find over the rooms table itself (no alias): the room's place, its designed
// fields and the stamps; the designed fields' captions become the program-wide room captions.

#include "framework/KXQueryTypes.h"

TFieldsDataArray RoomFindFields();
