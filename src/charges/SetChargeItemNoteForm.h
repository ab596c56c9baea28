#pragma once
// The note of a catalogue charge item, opened for the charge-items window's current item.

#include "component/kind/OwnerNoteForm.h"

class TSetChargeItemNoteForm : public TOwnerNoteForm {
    Q_OBJECT
public:
    explicit TSetChargeItemNoteForm(QWidget* owner = nullptr);
};
