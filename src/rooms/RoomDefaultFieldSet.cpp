#include "rooms/RoomDefaultFieldSet.h"

#include "foundation/Dialect.h"
#include "rooms/RoomKind.h"
#include "foundation/Errors.h"

#include <QSqlDatabase>
#include <QSqlQuery>

const QList<UserFieldDefinition>& DefaultRoomFields() { return RoomKind().defaultDesign; }

bool WriteDefaultRoomFields(const QString& databaseName)
{
    // The emptiness test runs inside the transaction, so that two workstations opening at the
    // same moment do not both write the set.
    SqlTransaction transaction(databaseName);
    transaction.lockName("SYS_ROOM_FIELD_TABLE");
    if (SelectRowExists(databaseName, "SELECT FIELD_NAME FROM SYS_ROOM_FIELD_TABLE"))
        return false;
    const QString insert = "INSERT INTO SYS_ROOM_FIELD_TABLE (FIELD_NAME, FIELD_DISPLAY_NAME, FIELD_TYPE, "
                           "FIELD_FIND_TYPE, FIELD_WIDTH, FIELD_DISPLAY_WIDTH, FIELD_ORDER) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?)";
    QSqlQuery query(QSqlDatabase::database(databaseName, false));
    if (!query.prepare(insert))
        throw EDatabaseError(query.lastError(), insert);
    for (const UserFieldDefinition& d : DefaultRoomFields()) {
        for (const QVariant& value : {QVariant(d.fieldName), QVariant(d.displayName), QVariant(d.fieldType),
                                      QVariant(d.findType), QVariant(d.fieldWidth), QVariant(d.displayWidth),
                                      QVariant(d.order.toInt())})
            query.addBindValue(value);
        if (!query.exec())
            throw EDatabaseError(query.lastError(), insert);
    }
    transaction.commit();
    return true;
}
