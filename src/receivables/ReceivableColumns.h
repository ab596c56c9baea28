#pragma once
// The columns of the receivable lists (the list window, the per-room window): captions, kinds,
// footers, find inputs and the row colours of unaudited and owing receivables.

#include "framework/KXQueryTypes.h"

#include <QColor>
#include <QString>
#include <optional>

// `roomColumns`: the list window's join supplies the room's address and number.
TFieldsDataArray ReceivableColumns(bool roomColumns);

// "未审核" rows, and audited ones owing more than 0.05 either way.
std::optional<QColor> ReceivableRowColour(const QString& status, double owed);
