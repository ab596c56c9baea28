/*
 * Builds room rows purely from the row number and the column list, so equal arguments give equal
 * values on every run. StoreRooms reads the columns from the table itself and hands BulkInsert a
 * callback that makes each row through RoomValues in that same order. A column's name picks the
 * kind of value, and its index varies the phrases, names and numbers between columns.
 */
#include "RoomRows.h"

#include "foundation/Errors.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <optional>

namespace {

// RoomValues indexes this with a literal 10 and kNames with a literal 8, so a changed length must
// be changed there too. No text may hold a tab, newline or backslash, which BulkInsert rules out.
const char* const kPhrases[] = {"朝南两室一厅", "精装修带车位", "业主自住", "出租中", "物业费按季度交",
                                "东区花园景观房", "临街商铺", "阳台已封闭", "水电表已更换", "待验收"};
const char* const kNames[] = {"张伟", "王芳", "李娜", "刘洋", "陈静", "杨帆", "赵磊", "黄敏"};

}  // namespace

BenchRow RoomValues(const QStringList& columns, int row)
{
    // Row 1 with salt 2 gives (7 + 6) % 10 = 3, "出租中"; since 7 shares no factor with 10, ten
    // successive rows use all ten phrases.
    auto phrase = [row](int salt) { return QByteArray(kPhrases[(row * 7 + salt * 3) % 10]); };
    auto name = [row](int salt) { return QByteArray(kNames[(row + salt) % 8]); };
    // Values run from 10 to 6259.375 in sixteenths, which four decimals hold exactly: row 1, salt
    // 2 gives 10 + 65 / 16 = 14.0625.
    auto number = [row](int salt, int scale) {
        return QByteArray::number(10 + ((row * 31 + salt * 17) % 99991) / 16.0, 'f', scale);
    };
    BenchRow values;
    for (int c = 0; c < columns.size(); ++c) {
        const QString& column = columns[c];
        std::optional<QByteArray> v;
        // The first match wins, so ROOM_TEXT_FIELD11 and 12 must come before the general
        // TEXT_FIELD test, which would make them short and sometimes null. Dates are null on every
        // third row and stop at day 28, valid in any month: row 14 gives 2007-03-15.
        if (column == "ROOM_RECORD_ID")
            v = QString("R%1").arg(row, 11, 10, QChar('0')).toUtf8();
        else if (column == "ROOM_TYPE_ID")
            v = QString("G001%1").arg(row % 40, 3, 10, QChar('0')).toUtf8();
        else if (column == "ROOM_ID")
            v = QString("%1栋%2单元%3室").arg(row % 12 + 1).arg(row % 4 + 1).arg(row % 3000 + 101).toUtf8();
        else if (column == "CLIENT_NAME" || column.endsWith("_NAME"))
            v = name(c);
        else if (column == "ROOM_ORDER")
            v = QByteArray::number(row);
        else if (column.contains("AREA") || column.contains("NUMBER_FIELD"))
            v = number(c, 4);
        else if (column == "CLIENT_PAY_SURPLUS")
            v = number(c, 2);
        else if (column.contains("DATE"))
            v = row % 3 ? std::optional<QByteArray>(QString("2007-%1-%2 00:00:00")
                                                        .arg(1 + row % 12, 2, 10, QChar('0'))
                                                        .arg(1 + row % 28, 2, 10, QChar('0'))
                                                        .toUtf8())
                        : std::nullopt;
        else if (column == "STATUS")
            v = QByteArray(row % 2 ? "已审核" : "未审核");
        else if (column == "ROOM_TEXT_FIELD11" || column == "ROOM_TEXT_FIELD12")
            v = phrase(c) + "，" + phrase(c + 1) + "，" + phrase(c + 2) + " No." + QByteArray::number(row % 977);
        else if (column == "ROOM_TEXT_NOTE")
            v = "Note " + QByteArray::number(row) + ": " + phrase(c) + "；" + phrase(c + 5) + " (checked)";
        else if (column == "ROOM_ADD")
            v = "幸福路" + QByteArray::number(row % 300 + 1) + "号" + phrase(c);
        else if (column.contains("TEXT_FIELD"))
            v = row % 5 == 0 ? std::nullopt : std::optional<QByteArray>(phrase(c) + "-" + QByteArray::number(row % 97));
        else
            v = column.left(6).toUtf8() + "-" + QByteArray::number(row % 1000);
        // Nulls are pushed too, so that each value stays at its column's index.
        values.push_back(v);
    }
    return values;
}

QStringList RoomColumns(const QSqlDatabase& db)
{
    QStringList names;
    QSqlQuery query(db);
    // The condition matches no row, yet the result still describes all columns.
    if (!query.exec("SELECT * FROM KX_ROOM_TABLE WHERE 1 = 0"))
        throw EDatabaseError(query.lastError());
    const QSqlRecord record = query.record();
    // PostgreSQL reports unquoted names in lower case, while RoomValues compares upper-case ones.
    for (int i = 0; i < record.count(); ++i)
        names.append(record.fieldName(i).toUpper());
    return names;
}

void StoreRooms(const QSqlDatabase& db, int rows)
{
    const QStringList columns = RoomColumns(db);
    BulkInsert(db, "KX_ROOM_TABLE", columns, 0, rows, [&](int row) { return RoomValues(columns, row); });
}
