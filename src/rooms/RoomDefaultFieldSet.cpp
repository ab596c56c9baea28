#include "rooms/RoomDefaultFieldSet.h"

#include "foundation/Dialect.h"
#include "foundation/Errors.h"

#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

UserFieldDefinition row(int order, const char* name, const char* caption, const char* type, const char* findType,
                        int width, int displayWidth)
{
    UserFieldDefinition d;
    d.fieldName = QString::fromLatin1(name);
    d.displayName = QString::fromUtf8(caption);
    d.fieldType = QString::fromLatin1(type);
    d.findType = QString::fromLatin1(findType);
    d.fieldWidth = width;
    d.displayWidth = displayWidth;
    d.order = QString::number(order);
    return d;
}

}  // namespace

const QList<UserFieldDefinition>& DefaultRoomFields()
{
    static const QList<UserFieldDefinition> rows{
        row(1, "ROOM_ID", "房号", "String", "T", 50, 10),
        row(2, "CLIENT_NAME", "租户名称", "String", "T", 50, 20),
        row(4, "ROOM_TEXT_FIELD1", "物业类型", "String", "DT", 10, 10),
        row(5, "ROOM_BUILD_AREA", "建筑面积", "Float", "T", 0, 10),
        row(6, "ROOM_INSIDE_AREA", "套内面积", "Float", "T", 0, 10),
        row(7, "ROOM_PUBLIC_AREA", "公摊面积", "Float", "T", 0, 10),
        row(8, "ROOM_TEXT_FIELD2", "租金", "String", "DT", 10, 10),
        row(9, "ROOM_TEXT_FIELD3", "合同编号", "String", "T", 50, 20),
        row(10, "ROOM_DATE_FIELD1", "合同起日", "Date", "D", 0, 10),
        row(11, "ROOM_DATE_FIELD2", "合同止日", "Date", "D", 0, 10),
        row(12, "ROOM_TEXT_FIELD4", "联系电话", "String", "T", 50, 20),
        row(13, "ROOM_TEXT_FIELD11", "联系地址", "String", "T", 160, 80),
        row(21, "ROOM_TEXT_NOTE", "备注", "String", "T", 160, 80),
    };
    return rows;
}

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
