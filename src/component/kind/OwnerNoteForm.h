#pragma once
// The free note of one owner record (a charge item, a room), modal: one memo over the window,
// the header names the owner, "首条" to "末条" step the owner in the opener's list. Editing an
// owner without a note starts its row; delete removes it. There is no add, find, print or OK.

#include "framework/KXBasePopForm.h"

#include <functional>

class TDataSet;
class TKX3DLabel;
class TKXDBMemo;

struct OwnerNoteSpec {
    QString table;       // one row per owner
    QString keyColumn;   // the owner's key, named alike in the opener's data set
    QString noteColumn;  // the note's bytes, kept as text
    QString formName;
    QString caption;
};

class TOwnerNoteForm : public TKXBasePopForm {
    Q_OBJECT
public:
    // `heading` makes the header from the owner's current row.
    TOwnerNoteForm(OwnerNoteSpec spec, std::function<QString(TDataSet&)> heading, QWidget* owner = nullptr);

    // Set by the opener before showing: the owners' list, standing on the owner to show.
    TDataSet* OwnerDataSet = nullptr;

    TKX3DLabel* Label24;
    TKXDBMemo* KXDBMemo1;
    QPushButton* button1_first;
    QPushButton* button1_prior;
    QPushButton* button1_next;
    QPushButton* button1_last;

    void FormCreate() override;
    void FormShow() override;
    void button_editClick() override;
    QString OwnerKey() const;
    void OpenNote();

private:
    void StepOwner(int move);

    OwnerNoteSpec m_spec;
    std::function<QString(TDataSet&)> m_heading;
};
