#pragma once
// One per window: looks up the user's rights for the window's program group and program, and hooks
// the window's keys, close check, first show and state changes.
//
// Messages to the main window are the three signals below; each carries the module window. The
// child-window manager connects them:
//   formShown  - the window was shown from the menu, restored or maximised;
//   formHidden - the window was minimised;
//   formClosed - the window's close was accepted; sent once per window.
// No signal is sent before Init() or after formClosed (the bill windows call ForgetWindow() to send
// none at all).
//
// The window's own handlers go into the On... slots below rather than into event overrides, so that
// they run at the point the hooks give them.

#include "foundation/SessionTypes.h"
#include "framework/RightsRecord.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QKeyEvent;
class QWidget;

enum TMoveOption : unsigned { moEnter = 1, moUpDn = 2 };

// Index order of the right columns for GetRightValue and SetRightValue.
inline constexpr const char* kRightColumns[] = {"ADD_RIGHT",   "EDIT_RIGHT",   "DELETE_RIGHT",  "BROWSE_RIGHT",
                                                "PRINT_RIGHT", "VERIFY_RIGHT", "CURRENCY_RIGHT"};
inline constexpr int kRightColumnCount = 7;

// A grid that keeps the user's column layout implements this; FormDestroy saves it.
class IKXSavesLayout {
public:
    virtual ~IKXSavesLayout() = default;
    virtual void saveUserLayout() = 0;
};

class TKXChild : public QObject {
    Q_OBJECT
public:
    // Throws EInvalidOperation when the window already has one.
    explicit TKXChild(QWidget* owner);
    ~TKXChild() override;

    // --- properties ---
    bool EnterMove = true;
    unsigned Options = moEnter | moUpDn;
    bool EditNoBeep = true;
    bool NotTopShow = false;
    bool MainMenuChange = false;
    QString DataBaseName;
    TColor Color = 0;
    TColor LabelColor = 0;
    TColor EditColor = 0;
    TColor ColorOnFocus = 0;
    QString Language;
    TSqlType SqlType = urStandard;
    int RestoreTop = 0;

    // --- rights ---
    void GetRights(const QString& groupName, const QString& programName, TRightsRecord& rights,
                   const QString& userId) const;
    void GetRightValue(const QString& userId, const QString& groupIdText, const QString& programIdText, int rightIndex,
                       QString& value) const;
    // False when nothing was written.
    bool SetRightValue(const QString& userId, const QString& groupIdText, const QString& programIdText, int rightIndex,
                       const QString& value) const;

    // --- window hooks ---
    void Init();
    void ApplyFormSettings();
    // Places and shows a module window; mode 1 never keeps it on top.
    QWidget* ShowChildForm(int mode);
    // Closes the window's datasets and saves its grids' layouts; the window's destructor calls it.
    void FormDestroy();
    void ForgetWindow() { m_windowRecorded = false; }
    bool WindowRecorded() const { return m_windowRecorded; }
    bool Minimized() const { return m_minimized; }
    QWidget* Owner() const { return m_owner; }

    // The window's own handlers. A key handler that sets the key to 0 consumes it.
    std::function<void(int& key, Qt::KeyboardModifiers modifiers)> OnKeyDown;
    std::function<void(bool& canClose)> OnCloseQuery;
    std::function<void()> OnShow;
    std::function<void()> OnDestroy;

signals:
    void formShown(QWidget* window);
    void formHidden(QWidget* window);
    void formClosed(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool FormKeyDown(QKeyEvent* event);
    bool FormCloseQuery();
    void FormShow();
    void FormStateChange(Qt::WindowStates oldState);
    void ShowMainToolBars();
    QWidget* MainWindow() const;

    QWidget* m_owner;
    bool m_initialised = false;
    bool m_windowRecorded = false;
    bool m_minimized = false;
    bool m_shownOnce = false;
};
