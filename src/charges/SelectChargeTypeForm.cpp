/*
 * Hands the charge-type tree kind and texts built from GChargeTypeCaption to TSelectCodedTreeForm,
 * which does the picking.
 */
#include "charges/SelectChargeTypeForm.h"

#include "charges/ChargeTypeTree.h"
#include "foundation/SessionCaptions.h"

TSelectChargeTypeForm::TSelectChargeTypeForm(QWidget* parent)
    : TSelectCodedTreeForm(ChargeTypeTreeKind(), GChargeTypeCaption + "选择窗口",
                           "必须选择一个" + GChargeTypeCaption + "节点", parent)
{
    setObjectName("SelectChargeTypeForm");
}
