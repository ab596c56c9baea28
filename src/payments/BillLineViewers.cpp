/*
 * Holds the single set of viewer callbacks that installers and callers share.
 */
#include "payments/BillLineViewers.h"

BillLineViewers& BillLineViewer()
{
    static BillLineViewers viewers;
    return viewers;
}
