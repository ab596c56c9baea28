#pragma once
// An SQL result held in memory with a cursor: the states inactive, opening, browse, edit and
// insert; fields with current and stored values; bookmarks; the dataset events; and cached
// updates written through the window's insert, modify and delete statements.

#include "foundation/SqlHelpers.h"
#include "framework/dataset/Field.h"
#include "framework/dataset/FieldDef.h"
#include "framework/dataset/RowStore.h"
#include "framework/dataset/UpdateSql.h"

#include <QMap>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

class EDatabaseError;

enum class DataSetState { Inactive, Opening, Browse, Edit, Insert };
enum class UpdateAction { Fail, Abort, Skip, Applied };

// A place in the rows that survives edits of other rows; invalid once its row is gone.
struct TBookmark {
    RowHandle row = nullptr;
    int hint = -1;
    bool isNull() const { return row == nullptr; }
};

// Lets a view follow the rows without the dataset knowing the view.
class DataSetObserver {
public:
    virtual ~DataSetObserver() = default;
    virtual void resetBegins() {}
    virtual void resetEnds() {}
    virtual void rowInsertBegins(int) {}
    virtual void rowInsertEnds() {}
    virtual void rowRemoveBegins(int) {}
    virtual void rowRemoveEnds() {}
    virtual void rowChanged(int) {}
    virtual void stateChanged() {}
    virtual void cursorMoved() {}
    // The dataset is going away; the observer must forget it (removeObserver is not needed).
    virtual void dataSetDestroyed() {}
};

// Display attributes a window or the query component gives a field.
struct FieldDisplay {
    QString label;
    int displayWidth = 0;
    bool visible = true;
    int tag = 0;
    QString displayFormat;
};

class TDataSet {
public:
    explicit TDataSet(QString connectionName = kMainDatabaseName);
    virtual ~TDataSet();
    TDataSet(const TDataSet&) = delete;
    TDataSet& operator=(const TDataSet&) = delete;

    // --- the select ---
    QString connectionName;
    void setSql(const QString& sql) { m_sql = sql; }
    const QString& sql() const { return m_sql; }
    // ":NAME" parameters by name; "?" parameters in order.
    void setParamValue(const QString& name, const QVariant& value) { m_namedParams[name.toUpper()] = value; }
    QVariant paramValue(const QString& name) const { return m_namedParams.value(name.toUpper()); }
    void setPositionalParams(const SqlParams& values) { m_positionalParams = values; }
    void clearParams();
    // The select's text with "?" placeholders and the values bound to them, as open() runs them.
    QString positionalSql() const;
    SqlParams boundValues() const;

    void open();
    void close();
    DataSetState state() const { return m_state; }
    bool isActive() const { return m_state != DataSetState::Inactive && m_state != DataSetState::Opening; }
    bool isEditing() const { return m_state == DataSetState::Edit || m_state == DataSetState::Insert; }

    // --- cursor ---
    int recordCount() const { return static_cast<int>(m_rows.size()); }
    bool isEmpty() const { return m_rows.empty() && m_state != DataSetState::Insert; }
    int recNo() const { return m_cursor; }  // 0-based; -1 when there is no row
    bool bof() const { return m_bof; }
    bool eof() const { return m_eof; }
    void first();
    void last();
    void next();
    void prior();
    void moveTo(int row);

    TBookmark bookmark() const;
    bool bookmarkValid(const TBookmark& mark) const { return findRow(mark) >= 0; }
    void gotoBookmark(const TBookmark& mark);

    // --- fields ---
    int fieldCount() const { return static_cast<int>(m_fields.size()); }
    const FieldDef& fieldDef(int index) const { return m_fields.at(static_cast<size_t>(index)); }
    FieldDisplay& fieldDisplay(int index) { return m_display.at(static_cast<size_t>(index)); }
    int fieldIndex(const QString& name) const;  // -1 when absent; names compare case-insensitively
    // The statement the save of the current state writes through (the other one where the window
    // gives none); empty without statements.
    QString writeStatement() const;
    // The GBK bytes a text field may hold in that write (WrittenTextWidth); 0 for a field that is
    // no text or has no limit.
    int textWidth(int index) const;
    std::optional<TField> findField(const QString& name);
    TField fieldByName(const QString& name);  // throws EDatabaseError when absent
    TField field(int index) { return TField(this, index); }

    // The name a refusal gives the field: its label, else what `captionOf` finds for a field
    // without a label of its own, else its name.
    QString spokenName(int index) const;
    std::function<QString(const QString& field)> captionOf;

    // The typed value of a cell of any row, for views.
    QVariant cellValue(int row, int column) const;
    // The stored bytes of a cell, for readers that decode a whole column themselves. The record
    // being edited is not among them: read it through cellValue.
    CellView storedCell(int row, int column) const { return RowStore::cell(m_rows.at(static_cast<size_t>(row)), column); }
    // The row's first `count` stored cells at once, fewer walks over its bytes than cell by cell.
    void storedRow(int row, CellView* out, int count) const
    {
        RowStore::cells(m_rows.at(static_cast<size_t>(row)), out, std::min(count, fieldCount()));
    }

    // --- editing ---
    void append();
    void edit();
    void post();
    void cancel();
    void deleteRecord();
    // Posts without queueing a write: the row is already stored by other means.
    void postAsStored();
    // Removes the current record without queueing a write: its row was deleted by other means.
    void deleteAsStored();
    // Shows values another write stored in the current record, as read and, while it is edited,
    // as edited too: they count as unchanged, so this edit neither writes nor compares them.
    // Not for a record with a queued change.
    void showStoredValues(const std::vector<std::pair<QString, QVariant>>& values);

    // --- cached updates ---
    bool cachedUpdates = true;
    const TUpdateSql* updateObject = nullptr;
    bool updatesPending() const { return !m_pending.empty(); }
    // True when the current record is a new one whose insert is still queued: it is not stored yet.
    bool currentIsQueuedInsert() const;
    // Posts the record being edited, then writes the queued changes.
    void applyUpdates();
    // Writes the queued changes and leaves the record being edited in edit.
    void applyQueuedUpdates();
    void cancelUpdates();

    // --- events ---
    using DataSetEvent = std::function<void(TDataSet&)>;
    DataSetEvent beforeInsert, beforeEdit, afterOpen, beforePost, afterScroll;
    std::function<void(TDataSet&, const EDatabaseError&, UpdateKind, UpdateAction&)> onUpdateError;

    void addObserver(DataSetObserver* observer);
    void removeObserver(DataSetObserver* observer);

private:
    friend class TField;
    struct PendingChange {
        UpdateKind kind;
        RowHandle original;
        RowHandle current;
        int position;
        bool failed = false;  // its write was refused; cancelling the edit that follows drops it
    };

    QVariant currentValue(int field) const;
    QVariant storedValue(int field) const;
    void setCurrentValue(int field, const QVariant& value);
    RowHandle currentRow() const;
    RowHandle encodeBuffer();
    void refuseUnencodableTexts() const;
    int findRow(const TBookmark& mark) const;
    int findRow(RowHandle row) const;
    PendingChange* pendingFor(RowHandle current);
    void writeNow(const PendingChange& change);
    void setState(DataSetState state);
    void setCursor(int row, bool scrolled);
    void appendPostedRow(const RowHandle& row);
    void removeRow(int position);
    void leaveEditing(DataSetState previous);
    void dropFailedChange();
    void requireActive() const;
    template <typename F>
    void notify(F f)
    {
        for (DataSetObserver* observer : m_observers)
            f(*observer);
    }

    QString m_sql;
    QMap<QString, QVariant> m_namedParams;
    SqlParams m_positionalParams;

    DataSetState m_state = DataSetState::Inactive;
    std::vector<FieldDef> m_fields;
    std::vector<FieldDisplay> m_display;
    RowStore m_store;
    std::vector<RowHandle> m_rows;
    int m_cursor = -1;
    int m_cursorBeforeInsert = -1;
    bool m_bof = true;
    bool m_eof = true;

    std::vector<QVariant> m_buffer;  // the record being edited or inserted
    std::vector<PendingChange> m_pending;
    std::vector<DataSetObserver*> m_observers;
};
