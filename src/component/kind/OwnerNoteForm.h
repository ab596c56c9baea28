#pragma once
// The free note of one owner record (a room, a charge item): one text per owner, shown read-only
// until "编辑", stored as the bytes of its text. Editing an owner without a note starts its row;
// delete removes it. The step buttons move the opener's list and show the note of the owner
// reached. A save or delete holds only while the note is still the one shown; a note another user
// changed or started meanwhile is refused, never overwritten.

#include "framework/RightsRecord.h"
#include "framework/dataset/UpdateSql.h"

#include <QByteArray>
#include <QDialog>
#include <QVariantList>
#include <functional>
#include <optional>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class TDataSet;

struct OwnerNoteSpec {
    QString table;       // one row per owner
    QString keyColumn;   // the owner's key, named alike in the opener's data set
    QString noteColumn;  // the note's bytes
    QString formName;
    QString caption;
    // The owner a new note is written under, held for its insert; none when its table is empty.
    OwnerHoldSpec owner{};
};

class TOwnerNoteForm : public QDialog {
    Q_OBJECT
public:
    // `heading` makes the header from the owner's current row.
    TOwnerNoteForm(OwnerNoteSpec spec, std::function<QString(TDataSet&)> heading, QWidget* parent = nullptr);

    // Set by the opener: its list on the current owner, and its rights.
    TDataSet* OwnerDataSet = nullptr;
    TRightsRecord Rights;

    QLabel* Label24;
    QPlainTextEdit* KXDBMemo1;
    QPushButton* button_edit;
    QPushButton* button_delete;
    QPushButton* button_save;
    QPushButton* button_cancel;
    QPushButton* button_close;
    QPushButton* button1_first;
    QPushButton* button1_prior;
    QPushButton* button1_next;
    QPushButton* button1_last;

    bool Editing() const { return m_editing; }

    void button_editClick();
    void button_deleteClick();
    void button_saveClick();
    void button_cancelClick();
    void button1_firstClick();
    void button1_priorClick();
    void button1_nextClick();
    void button1_lastClick();
    void LoadNote();

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    QString ownerKey() const;
    void showTitle();
    void setEditing(bool editing);
    void step(int move);
    // The condition that the stored note is still the one read; its value joins `values`.
    QString stillStored(QVariantList& values) const;

    OwnerNoteSpec m_spec;
    std::function<QString(TDataSet&)> m_heading;
    std::optional<QByteArray> m_stored;  // the note as read; none when the owner has none
    bool m_editing = false;
};
