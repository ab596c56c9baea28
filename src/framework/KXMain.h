#pragma once
// The main window's list of open module windows: opens a window once per key and brings an open
// one to the front, checks the browse right before a window is opened, lists the open windows
// under the menu entry "打开的窗口", guards the main window's close, keeps one copy of the program
// running, and keeps the path of the main window's background picture.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <list>

class QAction;
class QMenuBar;
class TSingleInstance;

class TKXMain : public QObject {
    Q_OBJECT
public:
    // One per main window; throws EInvalidOperation("TKXMain") for a second.
    explicit TKXMain(QWidget* mainWindow);
    ~TKXMain() override;

    // --- properties ---
    QString DataBaseName;
    QMenuBar* MainMenu = nullptr;
    int MainMenuIndex = 8;
    QString ImageFile;  // settings value that holds the background picture's path

    // One entry of the window list.
    struct TChildForm {
        QPointer<QWidget> Handle;
        bool Shown = true;
        QString FormName;
        QPointer<QAction> MenuItem;  // owned by the entry
    };

    // Runs the single-instance check with the program's title. False when another copy runs: it
    // was told "程序已经运行" and brought forward, and this copy must end. A claim the program entry
    // made already is taken over instead: from then on a second start brings this window forward.
    bool Start(const QString& title, TSingleInstance* claimed = nullptr);
    // The lock and socket folder of the single-instance check; tests use their own.
    void SetInstanceFolder(const QString& folder) { m_instanceFolder = folder; }

    bool HasBrowseRight(const QString& groupName, const QString& programName, const QString& userId) const;
    bool ActivateChild(const QString& formName);
    void AddChildWindow(const QString& formName, QWidget* window, std::function<void()> onClick,
                        const QString& caption);

    QString GetBackgroundPicture() const;
    QString ChooseBackgroundPicture();
    void ClearBackgroundPicture();

    const TChildForm* FindChildByHandle(const QWidget* window) const;
    const TChildForm* FindChildByName(const QString& formName) const;
    bool AnyChildShown() const;
    int ChildCount() const { return static_cast<int>(m_children.size()); }

    // The three reports of a module window.
    void ChildShown(QWidget* window);
    void ChildHidden(QWidget* window);
    void ChildClosed(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using Entry = std::list<TChildForm>::iterator;
    Entry Find(const QWidget* window);
    void RemoveEntry(Entry entry);
    void RemoveDestroyed(QObject* window);
    QAction* WindowListEntry() const;
    bool MainFormClose();
    void BringMainWindowForward();

    QWidget* m_mainWindow;
    std::list<TChildForm> m_children;  // newest first
    TSingleInstance* m_instance = nullptr;
    QString m_instanceFolder;
};
