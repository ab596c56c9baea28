/*
 * Encodes cells into a row buffer, copies the finished row into arena chunks and decodes cells by
 * walking headers from the row's start. A row records no column count, so readers must not ask for
 * more cells than were written.
 */
#include "framework/dataset/RowStore.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr std::size_t kChunkSize = 256 * 1024;

// Header: 0 for null, else the size plus one, seven bits a byte, low bits first.
void appendHeader(std::string& out, std::size_t value)
{
    // A 300-byte cell has header 301, written as 0xAD 0x02.
    while (value >= 0x80) {
        out.push_back(static_cast<char>((value & 0x7F) | 0x80));
        value >>= 7;
    }
    out.push_back(static_cast<char>(value));
}

std::size_t readHeader(const char*& p)
{
    std::size_t value = 0;
    int shift = 0;
    unsigned char byte;
    do {
        byte = static_cast<unsigned char>(*p++);
        value |= static_cast<std::size_t>(byte & 0x7F) << shift;
        shift += 7;
    } while (byte & 0x80);
    return value;
}
}  // namespace

void RowWriter::addBytes(const char* data, std::size_t size)
{
    // The plus one keeps an empty value (header 1) apart from null (header 0).
    appendHeader(m_buffer, size + 1);
    m_buffer.append(data, size);
}

char* RowStore::reserve(std::size_t size)
{
    // Chunks never grow or move, which keeps earlier handles valid; the old chunk's tail stays
    // unused, and a row over 256 KiB gets a chunk of exactly its size.
    if (size > m_left) {
        const std::size_t chunk = std::max(kChunkSize, size);
        m_chunks.push_back(std::make_unique<char[]>(chunk));
        m_free = m_chunks.back().get();
        m_left = chunk;
        m_chunkBytes += chunk;
    }
    char* place = m_free;
    m_free += size;
    m_left -= size;
    return place;
}

RowHandle RowStore::store(const RowWriter& row)
{
    const std::string& bytes = row.encoded();
    // At least one byte, so that even a row without cells has its own address.
    char* place = reserve(std::max<std::size_t>(bytes.size(), 1));
    std::memcpy(place, bytes.data(), bytes.size());
    return place;
}

void RowStore::clear()
{
    // Frees the memory behind every handle and view given out so far.
    m_chunks.clear();
    m_free = nullptr;
    m_left = 0;
    m_chunkBytes = 0;
}

CellView RowStore::cell(RowHandle row, int column)
{
    const char* p = row;
    for (int i = 0; i < column; ++i) {
        const std::size_t header = readHeader(p);
        if (header)
            p += header - 1;
    }
    const std::size_t header = readHeader(p);
    if (!header)
        return {};
    return {p, static_cast<int>(header - 1), false};
}

void RowStore::cells(RowHandle row, CellView* out, int count)
{
    const char* p = row;
    for (int i = 0; i < count; ++i) {
        const std::size_t header = readHeader(p);
        out[i] = header ? CellView{p, static_cast<int>(header - 1), false} : CellView{};
        if (header)
            p += header - 1;
    }
}
