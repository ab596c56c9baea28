#pragma once
// The income and expense types window: the type tree on the left, the selected type's name,
// order, note and stamps on the right.

#include "component/tree/CodedTreeForm.h"

inline constexpr const char* kMoneyIntoOutTypeFormKey = "MoneyIntoOutTypeForm";

class TMoneyIntoOutTypeForm : public TCodedTreeForm {
    Q_OBJECT
public:
    explicit TMoneyIntoOutTypeForm(QWidget* owner = nullptr);
};
