/*
 * Hands out record ids by counting up from a base drawn from the clock, and draws a new base when
 * there is none yet or the numbers are spent.
 */
#include "rooms/RoomKeySeries.h"

#include "foundation/SqlHelpers.h"
#include "framework/RecordKeyDraw.h"

#include <QDateTime>

namespace {
constexpr int kLastNumber = 999;
}

RoomKeySeries::RoomKeySeries(const QString& connectionName, int firstNumber)
    : m_connectionName(connectionName), m_firstNumber(firstNumber)
{
}

void RoomKeySeries::drawBase()
{
    for (;;) {
        TDrawnKey drawn;
        m_base = DrawTimeKey({m_connectionName, "KX_ROOM_TABLE", "ROOM_RECORD_ID"}, "E", QDateTime::currentDateTime(),
                             drawn);
        m_number = m_firstNumber;
        // Another series of the same second would give the same ids.
        if (SelectFirstNumber(m_connectionName, "SELECT COUNT(*) FROM KX_ROOM_TABLE WHERE ROOM_RECORD_ID LIKE ?",
                              {m_base + "%"})
                .toInt() == 0)
            return;
    }
}

QString RoomKeySeries::next()
{
    // After number 999 the counter stands at 1000, so this call draws a new base and starts again
    // at m_firstNumber.
    if (m_base.isEmpty() || m_number > kLastNumber)
        drawBase();
    return m_base + QString::number(m_number++);
}
