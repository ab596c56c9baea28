/*
 * Draws the ROOM_ORDER of rooms entering a project, singly or as a counted series. Both use one
 * locked draw, which ties the counter's lock to the caller's transaction, so the rooms have to be
 * written in that same transaction. An empty draw means a full project: the single draw turns it
 * into an exception, the series into an empty result.
 */
#include "rooms/RoomOrder.h"

#include "foundation/CodedTree.h"
#include "foundation/Dialect.h"
#include "foundation/Errors.h"

namespace {

// Has to stay the largest number that kRoomOrderDigits digits can hold.
constexpr int kLastRoomOrder = 999;

std::optional<QString> drawLocked(SqlTransaction& transaction, const QString& projectId, TDrawnKey& drawn,
                                  const QString& connectionName)
{
    const std::optional<QString> order =
        DrawCounter({connectionName, "KX_ROOM_TABLE", "ROOM_ORDER"}, RoomOrderRequest(projectId), drawn);
    // The counter's lock is held until the rooms are written.
    if (order)
        transaction.lockName(drawn.lockName);
    return order;
}

}  // namespace

TCounterRequest RoomOrderRequest(const QString& projectId)
{
    QString orderKey;
    RoomTypeOrderKey(projectId, orderKey);
    return {orderKey, {}, 0, kRoomOrderDigits, "ROOM_TYPE_ID = ?", {projectId}};
}

QString DrawRoomOrder(SqlTransaction& transaction, const QString& projectId, TDrawnKey& drawn,
                      const QString& connectionName)
{
    const std::optional<QString> order = drawLocked(transaction, projectId, drawn, connectionName);
    if (!order)
        throw ERefused(kRoomOrderRefusal);
    return *order;
}

bool RoomProjectIsFull(const QString& projectId, const QString& connectionName)
{
    TDrawnKey drawn;
    const std::optional<QString> order =
        DrawCounter({connectionName, "KX_ROOM_TABLE", "ROOM_ORDER"}, RoomOrderRequest(projectId), drawn);
    // The draw was only a question, so its number goes back; without a lock, the answer may be
    // outdated by the time a room is written.
    if (order)
        ReleaseDrawnKey(drawn);
    return !order;
}

RoomOrderSeries::RoomOrderSeries(SqlTransaction& transaction, const QString& projectId, const QString& connectionName)
{
    TDrawnKey drawn;
    if (const std::optional<QString> first = drawLocked(transaction, projectId, drawn, connectionName)) {
        // With "A01007" drawn, the prefix is "A01" and the number 7, so next() gives "A01007"
        // first and "A01008" after it.
        m_prefix = first->left(first->size() - kRoomOrderDigits);
        m_number = first->right(kRoomOrderDigits).toInt();
    }
}

std::optional<QString> RoomOrderSeries::next()
{
    // Covers both ends: 0 left by a failed draw, and 1000 after 999 was handed out.
    if (m_number <= 0 || m_number > kLastRoomOrder)
        return std::nullopt;
    return m_prefix + QString::number(m_number++).rightJustified(kRoomOrderDigits, u'0');
}
