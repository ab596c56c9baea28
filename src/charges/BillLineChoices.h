#pragma once
// The lists the bill and receivable editors take a new line's values from: a room's fixed charge
// items, and the room's open receivables of the bill's client that are not yet on the bill. The
// room, client and bill are bound values; the columns come in the order the pickers show them.

#include "framework/KXQueryTypes.h"

#include <QString>

class TKXAppPopForm;
class TKXQuery;

inline constexpr const char* kLinePickerLayoutTable = "SYS_SELECT_ROOM_CHARGE_ITEM_TABLE";

// The pickers' column descriptions; the lists select the columns they name, so a query is given
// them before it is opened.
TFieldsDataArray RoomItemChoiceFields();
TFieldsDataArray ReceivableChoiceFields();

// The room's fixed charge items, in item order, then by name.
void OpenRoomItemChoices(TKXQuery& query, const QString& roomRecordId);
// The room's receivables of the client still owed (a null counts as 0), not yet named by a line of
// the bill, by period, then by item.
void OpenReceivableChoices(TKXQuery& query, const QString& roomRecordId, const QString& clientName,
                           const QString& payRecordId);

// A picker's shared look: only "确认[F3]" and "关闭[F12]", its grid's layout kept per user under
// the key, the default layout offered on the right mouse button.
void SetUpLinePicker(TKXAppPopForm& picker, const char* layoutKey);
