#pragma once
// The charge-types window: the tree of charge types on the left (at most four levels below the
// root), the selected type's name, note, order and stamps on the right. A type is added under the
// selected node with the next id and order among its siblings; a type with sub-types or with
// records that name it is not deleted.

#include "component/tree/CodedTreeForm.h"

inline constexpr const char* kChargeTypeFormKey = "ChargeTypeForm";

class TChargeTypeForm : public TCodedTreeForm {
    Q_OBJECT
public:
    explicit TChargeTypeForm(QWidget* owner = nullptr);
};
