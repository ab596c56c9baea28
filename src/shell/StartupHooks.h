#pragma once
// What the start-up needs of windows that other parts of the program build: the program entry of
// app installs them before it calls ProgramEntry.

#include <QWidget>
#include <functional>
#include <memory>

struct StartupHooks {
    // The main window, created after the connection and before anybody logs on; its creation loads
    // the start-up settings. It is shown maximised after a successful log-on.
    std::function<std::unique_ptr<QWidget>()> createMainWindow;
    // The about box, kept for the help menu.
    std::function<std::unique_ptr<QWidget>()> createAboutBox;
    // Hands the program entry's single-instance claim to the main window's child-window manager,
    // which refuses a second copy by itself when there is no claim (RequestTermination). Runs
    // right after the main window exists; empty until the child-window manager installs it.
    std::function<void(QWidget& mainWindow)> checkSingleInstance;
    // The first-run setup on an empty user table; true when it ended with OK and a system user is
    // logged on. Empty: the program says that no user exists and ends.
    std::function<bool()> runFirstRunSetup;
};

StartupHooks& InstalledStartupHooks();
