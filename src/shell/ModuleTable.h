#pragma once
// The module windows the main menu opens: for each menu item the window's key, the program group
// and program whose browse right opens it, and how it is opened. Windows register their factory
// when their subsystem is installed; an item whose window is not registered stays disabled.

#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

enum class ModuleOpenKind {
    Listed,           // modeless, one per key, entered in the window list
    Modal,            // shown modally, not listed
    SystemUsersOnly,  // listed, for system users only, no rights lookup
    EveryUser,        // listed, no check
};

struct ModuleEntry {
    QString menuItem;  // objectName of the menu action, e.g. "N27"
    QString key;       // class name without its leading T, e.g. "RoomForm"
    QString group;
    std::function<QString()> program;  // read when used: module titles change at start-up
    ModuleOpenKind kind = ModuleOpenKind::Listed;
};

const std::vector<ModuleEntry>& ModuleEntries();
const ModuleEntry* FindModuleByMenuItem(const QString& menuItem);

// Creates a module window owned by the main window.
using ModuleFactory = std::function<QWidget*(QWidget* owner)>;
void RegisterModuleWindow(const QString& key, ModuleFactory factory);
void UnregisterModuleWindow(const QString& key);
ModuleFactory ModuleWindowFactory(const QString& key);  // empty when not registered

// "您没有在程序"<program>"中的权限"
QString NoProgramRightText(const QString& program);
