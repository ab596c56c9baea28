#pragma once
// What a money ledger is built from, as data: the source rows joined to their room, the row key
// (room, occupant name and, where the ledger has one, the month), what gathers a column, its
// caption and order, and the optional meter columns. The receivables ledger and the paid-charge
// ledger are descriptions of the same build.

#include "foundation/SqlHelpers.h"

#include <QString>

struct LedgerSource {
    QString from;                   // the FROM list, the room table under `roomAlias`
    QString roomAlias = "B";        // qualifies the project condition
    QString baseCondition;          // always applied, with its values; may be empty
    SqlParams baseValues;
    QString roomKey;                // "A.ROOM_RECORD_ID"
    QString clientName;             // "A.CLIENT_NAME"
    QString month;                  // empty: a row is room + occupant
    QString columnKey;              // gathers a column: "A.CHARGE_ITEM_NAME", "A.CHARGE_TYPE_ID"
    QString columnCaption;          // the caption of a column's key; empty: the key itself
    QString captionSuffix;          // follows every caption: "金额"
    QString columnOrder;            // orders the columns (a key's least value); empty: by key
    bool findNarrowsColumns = false; // the find also chooses the columns
    QString startReading;           // empty: the source has no meters
    QString endReading;
    QString usage;
    QString latestOrder;            // a group's latest source row has the greatest (NULL counts least)
    QString latestTie;              // and among equal orders the greatest of this
};

// The receivables of KX_CLIENT_OUGHT_MONEY_TABLE, a column per charge item.
LedgerSource ReceivableLedgerSource();
