#pragma once
// The note of a room, opened for the current room of a window of rooms.

#include "component/kind/OwnerNoteForm.h"

class TSetRoomNoteForm : public TOwnerNoteForm {
    Q_OBJECT
public:
    explicit TSetRoomNoteForm(QWidget* parent = nullptr);
};
