#pragma once
// Record ids of rooms made many at a time (copies, imports): "E" + a free second + a number of up
// to three digits, so at most 16 characters. A second whose ids are in use already is passed, and
// a new one is drawn when the numbers run out.

#include <QString>

class RoomKeySeries {
public:
    explicit RoomKeySeries(const QString& connectionName, int firstNumber = 1);
    QString next();

private:
    void drawBase();

    QString m_connectionName;
    int m_firstNumber;
    QString m_base;
    int m_number = 0;
};
