#pragma once
// The rows of a result, held compactly: each row is one run of bytes in a chunked arena, every cell
// a short length header followed by its bytes (text as UTF-8, blobs raw). A row is addressed by a
// pointer that stays valid for the life of the store, so it also serves as the row's identity.

#include <QByteArray>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

struct CellView {
    const char* data = nullptr;
    int size = 0;
    bool null = true;
    QByteArray bytes() const { return null ? QByteArray() : QByteArray(data, size); }
};

using RowHandle = const char*;

// Builds one row cell by cell, then hands it to the store.
class RowWriter {
public:
    void clear() { m_buffer.clear(); }
    void addNull() { m_buffer.push_back('\0'); }
    void addBytes(const char* data, std::size_t size);
    const std::string& encoded() const { return m_buffer; }

private:
    std::string m_buffer;
};

class RowStore {
public:
    RowHandle store(const RowWriter& row);
    void clear();

    static CellView cell(RowHandle row, int column);
    // The first `count` cells of a row in one pass, for readers of a whole row.
    static void cells(RowHandle row, CellView* out, int count);

    // Bytes held by the arena and the row index, for the memory report.
    std::size_t bytesHeld() const { return m_chunkBytes; }

private:
    char* reserve(std::size_t size);

    std::vector<std::unique_ptr<char[]>> m_chunks;
    char* m_free = nullptr;
    std::size_t m_left = 0;
    std::size_t m_chunkBytes = 0;
};
