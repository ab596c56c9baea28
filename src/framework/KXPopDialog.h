#pragma once
// What the modal pop-up bases share: the row of buttons at the bottom with their function keys,
// and one close path. Every way out (the buttons, Esc, the close box, accept and reject) closes
// through the window's close checks, so no way out leaves unsaved changes behind. Pop-ups are
// hidden, not freed, when they close; their creator reads the result and frees them.

#include "framework/KXBaseForm.h"

#include <QDialog>
#include <optional>

class QHBoxLayout;
class QPushButton;
class QVBoxLayout;
class TKXDataSource;
class TKXQuery;

class TKXPopDialog : public QDialog, public TKXBaseForm {
    Q_OBJECT
public:
    TKXPopDialog(QWidget* owner, bool withSetForm);

    QWidget* ClientArea;   // where the window's own controls go
    QWidget* ButtonPanel;  // the row of buttons at the bottom

    // Shown modally through the program's modal runner.
    int ShowModal();

    // Closes with the result when the close checks allow it.
    void done(int result) override;

    virtual void FormActivate() {}

protected:
    // The record buttons' shared steps. `strict`: stop silently unless the query is open, and
    // refresh the working date before a record is added or edited.
    void RecordAdd(TKXQuery* query, bool strict);
    void RecordEdit(TKXQuery* query, bool strict);
    void RecordDelete(TKXQuery* query, bool strict);
    void RecordSave(TKXQuery* query, bool strict);
    void RecordCancel(TKXQuery* query, bool strict);
    // OK: closes with the OK result when the query holds a record.
    void RecordOk(TKXQuery* query);

    // The record buttons a data source enables by state and rights (null: the window has none).
    struct TRecordButtons {
        QPushButton* add = nullptr;
        QPushButton* edit = nullptr;
        QPushButton* del = nullptr;
        QPushButton* save = nullptr;
        QPushButton* cancel = nullptr;
        QPushButton* find = nullptr;
        QPushButton* print = nullptr;
        QPushButton* close = nullptr;
    };
    static void LinkRecordButtons(TKXDataSource& source, const TRecordButtons& buttons);

    QPushButton* AddButton(const char* name, const char* caption, int key, std::function<void()> handler);
    // Keys that only some pop-ups bind (F3 means confirm in one and a new bill in another).
    using TKXBaseForm::BindKey;

    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool HasRecordFor(TKXQuery* query, bool strict);
    QHBoxLayout* m_buttons;
    std::optional<int> m_pendingResult;
};
