/*
 * Holds the shared cash desk hooks; both are empty until installed.
 */
#include "payments/BillSettlementHooks.h"

BillSettlementHooks& BillSettlement()
{
    static BillSettlementHooks hooks;
    return hooks;
}
