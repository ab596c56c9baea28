#include "cashbook/SelectMoneyTypeForm.h"

#include "cashbook/MoneyTypeTree.h"

TSelectMoneyTypeForm::TSelectMoneyTypeForm(QWidget* parent)
    : TSelectCodedTreeForm(MoneyTypePickerTreeKind(), "单位帐款类别选择窗口", "必须选择一个帐款类别节点", parent)
{
    setObjectName("SelectMoneyTypeForm");
    // A record is filed under a type; the root "帐款类别" is none.
    RootIsAChoice = false;
}
