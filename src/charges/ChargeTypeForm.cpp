/*
 * Sets up the shared coded-tree window for charge types, passing its tree kind, form key, captions
 * and program name.
 */
#include "charges/ChargeTypeForm.h"

#include "charges/ChargeTypeTree.h"
#include "foundation/SessionCaptions.h"

TChargeTypeForm::TChargeTypeForm(QWidget* owner)
    : TCodedTreeForm(ChargeTypeTreeKind(),
                     {kChargeTypeFormKey, GChargeTypeCaption + "资料录入编辑窗口", "基本数据录入编辑",
                      GChargeTypeProgramName},
                     owner)
{
}
