/*
 * Sets up the shared coded-tree window for the income and expense types, adding no behaviour.
 */
#include "cashbook/MoneyIntoOutTypeForm.h"

#include "cashbook/MoneyTypeTree.h"

TMoneyIntoOutTypeForm::TMoneyIntoOutTypeForm(QWidget* owner)
    : TCodedTreeForm(MoneyTypeTreeKind(),
                     {kMoneyIntoOutTypeFormKey, "单位收支类别资料录入编辑窗口", "基本数据录入编辑", "单位收支类别录入编辑"},
                     owner)
{
}
