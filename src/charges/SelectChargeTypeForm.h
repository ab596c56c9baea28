#pragma once
// The charge-type picker: the charge-type tree; "确定" (or a double click) takes the selected
// node, "关闭" cancels. Callers keep one picker while they live, so that the tree keeps its
// expanded nodes and selection between uses.

#include "component/tree/SelectCodedTreeForm.h"

class TSelectChargeTypeForm : public TSelectCodedTreeForm {
    Q_OBJECT
public:
    explicit TSelectChargeTypeForm(QWidget* parent = nullptr);
};
