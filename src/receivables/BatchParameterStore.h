#pragma once
// The batch window's parameters, kept from one run to the next in the one row "A001" of
// KX_CLIENT_BATCH_OUGHT_MONEY_TABLE. A save writes only the columns this user changed.

#include "receivables/BatchGeneration.h"

struct StoredBatchParameters {
    BatchParameters values;
    QString chargeTypeId;
    QString note;
    bool operator==(const StoredBatchParameters&) const = default;
};

StoredBatchParameters ReadBatchParameters(const QString& connectionName);
// Adds the row when there is none; otherwise writes the columns that differ from `read`. Values
// that BatchValueProblem refuses, or a note too long, write nothing: the refusal is returned,
// naming the field. For a user deleted or stopped meanwhile nothing is written, quietly (empty).
QString WriteBatchParameters(const StoredBatchParameters& read, const StoredBatchParameters& edited,
                             const QString& connectionName);
