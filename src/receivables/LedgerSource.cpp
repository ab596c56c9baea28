#include "receivables/LedgerSource.h"

LedgerSource ReceivableLedgerSource()
{
    LedgerSource source;
    source.from = "KX_CLIENT_OUGHT_MONEY_TABLE A JOIN KX_ROOM_TABLE B ON A.ROOM_RECORD_ID = B.ROOM_RECORD_ID";
    source.roomKey = "A.ROOM_RECORD_ID";
    source.clientName = "A.CLIENT_NAME";
    source.month = "A.CHARGE_MONTH";
    source.columnKey = "A.CHARGE_ITEM_NAME";
    source.startReading = "A.CHARGE_START_DATA";
    source.endReading = "A.CHARGE_END_DATA";
    source.usage = "A.CHARGE_MOVE_DATA";
    // A receivable without an end date is the latest only when no other has one.
    source.latestOrder = "A.CHARGE_END_DATE";
    source.latestTie = "A.CHARGE_OUGHT_ID";
    return source;
}
