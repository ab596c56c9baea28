#pragma once
// One user's stored column layout of one grid: the rows of a layout table keyed by user, window,
// grid and field, read into two parallel sets of lists (as the user changes them, and as they were
// read), and written back for the entries that changed. Widths are pixels; a change counts in
// characters of 6.25 pixels.

#include <QString>
#include <QStringList>

class TGridLayoutStore {
public:
    static constexpr double kCharsPerPixel = 0.16;
    static int PixelsToChars(double pixels);
    // A stored width or order read as a number; unreadable texts give 0.
    static QString NormalizedNumber(const QString& text);

    QString UserId;
    QString FormName;
    QString GridName;
    QString DatabaseName;
    QString LayoutTable;
    bool UseFieldOrder = false;

    // The current set, changed by resizes and moves, and the set as read; entry i of each list
    // belongs to the same field.
    QStringList StoredWidths, StoredNames, StoredOrders;
    QStringList LoadedWidths, LoadedNames, LoadedOrders;

    bool listsExist() const { return m_exist; }
    void createLists() { m_exist = true; }
    void releaseLists();

    // Clears the lists and reads the user's rows, at most `maxRows` of them (negative: all), in
    // field order when `byOrder` and orders are kept, else by field name. A failing select throws.
    void read(int maxRows, bool byOrder);

    // The column was resized to `pixels`: records it when the change is 2 characters or more or the
    // column is 10 characters or narrower; an unknown field gets a new entry.
    void recordWidth(const QString& fieldName, int pixels, int position);
    // The column now stands at `position`.
    void recordOrder(const QString& fieldName, int pixels, int position);

    // Writes the entries that changed. A failing statement throws EDatabaseError; the lists are
    // released in any case.
    void save();

    // Deletes rows; false when the statement failed.
    bool deleteField(const QString& fieldName);
    bool deleteUserRows();
    bool deleteAllUsersRows();

private:
    int entryOf(const QString& fieldName) const { return StoredNames.indexOf(fieldName); }
    void append(const QString& fieldName, int pixels, int position);
    bool entryChanged(int j) const;
    void saveEntry(int j);
    QString where() const;
    QString table() const;

    bool m_exist = true;
};
