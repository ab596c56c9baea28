#pragma once
// What every window of the program shares, whether it is a module window (a top-level QWidget)
// or a pop-up (a modal QDialog): its KXChild, the rights it works under, the function keys that
// press its buttons, and the steps that ready its queries and data sources.
//
// The window's own handlers (FormCreate, FormShow, FormClose, FormKeyDown and the button
// handlers) are virtual and overridden by name; an override usually calls the base one.
// FormCreate runs once, when the window is first polished (that is, after the most derived
// constructor has built every control); FormShow runs on the first show only.

#include "framework/RightsRecord.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

class QAbstractButton;
class QEvent;
class TKXChild;
class TKXDataSource;
class TKXQuery;
class TKXSetForm;

class TKXBaseForm {
public:
    // `withSetForm`: the window carries a KXSetForm (the two pop-ups built from a plain form do not).
    TKXBaseForm(QWidget* form, bool withSetForm);
    virtual ~TKXBaseForm();
    TKXBaseForm(const TKXBaseForm&) = delete;
    TKXBaseForm& operator=(const TKXBaseForm&) = delete;

    QWidget* Form() const { return m_form; }
    TKXChild* KXChild = nullptr;
    TKXSetForm* KXSetForm = nullptr;

    QString GroupName;
    QString ProgramName;
    TRightsRecord Rights;  // every right off until the window's rights are looked up or handed in
    // Adding, changing and deleting records need the add right, whatever state the buttons are in:
    // stops silently without it.
    void RequireAddRight() const;
    bool Checking = false;
    bool Closing() const { return m_closing; }

    // Fills the query's working values: period, today, user, working date, focus colour, dialect
    // and connection. Pop-up lists leave out today and the connection.
    void PrepareQuery(TKXQuery& query, bool withTodayAndConnection = true) const;
    void PrepareDataSource(TKXDataSource& dataSource) const;

    // The buttons a window's rights enable.
    struct TRightButtons {
        QAbstractButton* add = nullptr;
        QAbstractButton* edit = nullptr;
        QAbstractButton* del = nullptr;
        QAbstractButton* print = nullptr;
        QAbstractButton* check = nullptr;
    };
    // Hands Rights to the data source and enables each button by the right it needs there.
    void EnableByRights(TKXDataSource& dataSource, const TRightButtons& buttons) const;

    // Runs FormCreate now unless it ran already; the widgets call it on their first polish.
    void EnsureCreated();

    virtual void FormCreate();
    virtual void FormShow() {}
    virtual void FormClose();
    // The window's own close check, run after KXChild's; false keeps the window open.
    virtual bool FormCloseQuery() { return true; }
    // Presses the button bound to the key when it is enabled and visible; the key is then consumed.
    virtual void FormKeyDown(int& key, Qt::KeyboardModifiers modifiers);
    // Runs an action of this window so that a refusal (the silent abort) or an error ends in the
    // program's one error report; controls that act for the window outside its buttons use it.
    void RunGuarded(const std::function<void()>& action) const;

protected:
    // Looks up Rights when both names are set; false when they are not (Rights then stay as they are).
    bool LookUpRights();
    void BindKey(int key, QAbstractButton* button);
    // A button runs its handler through this, so that a refusal (the silent abort) or an error ends
    // in the program's one error report instead of leaving the event handler.
    void ConnectButton(QAbstractButton* button, std::function<void()> handler);
    // The event hook of the window class: first polish runs FormCreate.
    void HandleFormEvent(QEvent* event);

private:
    QWidget* m_form;
    bool m_created = false;
    bool m_closing = false;
    std::vector<std::pair<int, QPointer<QAbstractButton>>> m_keys;
};
