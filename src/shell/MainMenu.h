#pragma once
// The main window's menu bar: nine top-level menus in their fixed order (the window list stays at
// index 8), every item an action named after its item so that the panels, the tool bar and tests
// can find and trigger it.

#include <QHash>
#include <QString>

class QAction;
class QMenu;
class QMenuBar;

struct MainMenu {
    QHash<QString, QAction*> items;  // by item name, e.g. "N27"
    QHash<QString, QMenu*> menus;    // by top-level name, e.g. "N23"
    QMenu* windowList = nullptr;     // "N7", index 8

    QAction* item(const QString& name) const { return items.value(name); }
};

MainMenu BuildMainMenu(QMenuBar* bar);

// The captions that follow the module titles (N74 to N83).
void ApplyModuleTitleCaptions(const MainMenu& menu);
