#pragma once
// Answers a modal dialog by showing it and letting the test act on it as a user would; the answer
// is whatever result the dialog's own buttons and keys gave it.

#include "foundation/ModalRunner.h"

#include <QDialog>
#include <functional>

template <typename Form>
ModalHandler Acting(std::function<void(Form&)> act)
{
    return [act](QDialog& dialog) {
        dialog.setResult(0);
        dialog.show();
        act(dynamic_cast<Form&>(dialog));
        dialog.hide();
        return dialog.result();
    };
}
