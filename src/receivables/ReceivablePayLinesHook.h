#pragma once
// The bill lines that paid one receivable, a window of the payments, which build later: the
// receivables' windows open it through this hook, which the payments install.

#include "framework/RightsRecord.h"

#include <functional>

class QWidget;
class TDataSet;

// `room` stands on the room (ROOM_ADD, ROOM_ID); `ought` on the receivable (CHARGE_OUGHT_ID,
// CLIENT_NAME, CHARGE_ITEM_NAME) and is stepped by the window.
using ReceivablePayLinesOpener =
    std::function<void(QWidget* owner, TDataSet* room, TDataSet* ought, const TRightsRecord& rights)>;

void SetReceivablePayLinesOpener(ReceivablePayLinesOpener opener);
// False when nothing is installed.
bool OpenReceivablePayLines(QWidget* owner, TDataSet* room, TDataSet* ought, const TRightsRecord& rights);
