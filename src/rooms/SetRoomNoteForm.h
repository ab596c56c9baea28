#pragma once
// The note of a room: one free text per room, shown read-only until "编辑", stored as the bytes
// of its text. The step buttons move the opener's room list and show the note of the room reached.
// A save or delete holds only while the note is still the one shown; a note another user changed
// meanwhile is refused, never overwritten.

#include "framework/RightsRecord.h"

#include <QByteArray>
#include <QDialog>
#include <optional>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class TDataSet;

class TSetRoomNoteForm : public QDialog {
    Q_OBJECT
public:
    explicit TSetRoomNoteForm(QWidget* parent = nullptr);

    // Set by the opener: its room list on the current room, and its rights.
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
    void LoadRoomNote();

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    QString roomKey() const;
    void showTitle();
    void setEditing(bool editing);
    void step(int move);

    std::optional<QByteArray> m_stored;  // the note as read; none when the room has none
    bool m_editing = false;
};
