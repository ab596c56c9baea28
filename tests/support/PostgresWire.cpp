/*
 * Moves exact byte counts through a file descriptor, looping because read and write may handle
 * fewer bytes than asked.
 */
#include "support/PostgresWire.h"

#include <QtEndian>
#include <unistd.h>

bool ReadAllBytes(int fd, char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t got = ::read(fd, data, size);
        // Zero means the other end closed early, so a partial read is a failure.
        if (got <= 0)
            return false;
        data += got;
        size -= static_cast<std::size_t>(got);
    }
    return true;
}

bool WriteAllBytes(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t put = ::write(fd, data, size);
        if (put <= 0)
            return false;
        data += put;
        size -= static_cast<std::size_t>(put);
    }
    return true;
}

QByteArray ReadStartPacket(int fd)
{
    char head[4];
    if (!ReadAllBytes(fd, head, 4))
        return {};
    const qint32 length = qFromBigEndian<qint32>(head);
    // The length counts its own four bytes; the upper bound keeps a bogus one from driving the
    // resize.
    if (length < 8 || length > 10000)
        return {};
    QByteArray packet(head, 4);
    packet.resize(length);
    return ReadAllBytes(fd, packet.data() + 4, static_cast<std::size_t>(length - 4)) ? packet : QByteArray();
}
