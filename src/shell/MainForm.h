#pragma once
// The application's main window: created after the connection and before anybody logs on, it loads
// the session's start-up settings, carries the main menu, the tool bar, the function panels and the
// status bar, opens every module window through one procedure and refuses to close while module
// windows are open.

#include "shell/MainMenu.h"

#include <QMainWindow>

class QLabel;
class QTimer;
class TFunctionPanels;
class TKXMain;

class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainForm(QWidget* parent = nullptr);
    ~TMainForm() override;

    // The single-instance check, taking over the program entry's claim when there is one; false
    // when another copy runs: termination has been requested.
    bool StartSingleInstance();
    // Runs the handler of a menu item, as the panels and the tool bar do.
    void ClickMenuItem(const QString& item);

    TKXMain* KXMain() const { return m_main; }
    const MainMenu& Menu() const { return m_menu; }
    TFunctionPanels* Panels() const { return m_panels; }

public slots:
    void TimerTimer();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
    void FormShow();
    void FormDestroy();
    void BuildToolBar();
    void BuildStatusBar();
    void ConnectMenuHandlers();
    void UpdateModuleAvailability();

    void OpenModule(const QString& item);
    void N3Click();   // backup
    void N54Click();  // restore
    void N6Click();   // deletion of old data
    void N19Click();  // numbering options
    void N57Click();  // connection settings
    void F11Click();  // help
    void N2Click();   // about

    MainMenu m_menu;
    TKXMain* m_main = nullptr;
    TFunctionPanels* m_panels = nullptr;
    QLabel* m_statusText = nullptr;
    QLabel* m_statusDate = nullptr;
    QTimer* m_timer = nullptr;
    bool m_shown = false;
};
