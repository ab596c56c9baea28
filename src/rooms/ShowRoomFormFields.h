#pragma once
// What the room card tells its room query about the fields: the room's position first, one entry
// per definition, then the balance and the audit stamps. The captions of the room's number, name
// and text columns are kept program-wide as the definitions name them.

#include "component/kind/UserFieldDefinitions.h"
#include "framework/KXQueryTypes.h"

#include <QList>

TFieldsDataArray ShowRoomFieldsData(const QList<UserFieldDefinition>& definitions);

// Keeps the program-wide caption of ROOM_ID, CLIENT_NAME or ROOM_TEXT_FIELD1 to 12; other names
// change nothing.
void SetRoomFieldCaption(const QString& fieldName, const QString& displayName);
