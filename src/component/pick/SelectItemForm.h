#pragma once
// The option window without a close button: the user must choose.

#include "component/pick/SelectItemBaseForm.h"

class TSelectItemForm : public SelectItemBaseForm {
    Q_OBJECT
public:
    explicit TSelectItemForm(QWidget* parent = nullptr);
};
