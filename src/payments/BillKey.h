#pragma once
// One bill: its key and room, as stored.

#include <QString>

struct BillKey {
    QString payRecordId;
    QString roomRecordId;
};
