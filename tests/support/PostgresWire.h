#pragma once
// The bytes of the PostgreSQL protocol that the test servers in front of libpq read and write.

#include <QByteArray>
#include <cstddef>

bool ReadAllBytes(int fd, char* data, std::size_t size);
bool WriteAllBytes(int fd, const char* data, std::size_t size);
inline bool WriteAllBytes(int fd, const QByteArray& bytes)
{
    return WriteAllBytes(fd, bytes.constData(), static_cast<std::size_t>(bytes.size()));
}
// A session's start packet: its length (included) and the rest; empty when it cannot be one.
QByteArray ReadStartPacket(int fd);
