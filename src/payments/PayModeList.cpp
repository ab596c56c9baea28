/*
 * Binds the shared code-value picker to the pay-mode table and passes its result straight back.
 */
#include "payments/PayModeList.h"

#include "component/pick/SelectEditForm.h"

bool PickListedPayMode(QString& mode, bool mayEdit)
{
    return PickCodeValue("CLIENT_PAY_MODEL", "付款方式", "KX_CLIENT_PAY_MODEL_TABLE", mode, mayEdit);
}
