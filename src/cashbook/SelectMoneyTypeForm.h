#pragma once
// The income and expense type picker "单位帐款类别选择窗口"; the root is "G001" "帐款类别".

#include "component/tree/SelectCodedTreeForm.h"

class TSelectMoneyTypeForm : public TSelectCodedTreeForm {
    Q_OBJECT
public:
    explicit TSelectMoneyTypeForm(QWidget* parent = nullptr);
};
