#pragma once
// What a clerk would see as a broken window: a button whose caption is wider than the button, a
// shown control that lies partly outside the control it sits in. Empty when the window fits.

#include <QSize>
#include <QStringList>

class QWidget;

// The smallest screen the program is made for; every window the tests show is checked against it.
inline constexpr QSize kSmallestScreen{1024, 768};

// With a screen size, a window larger than the screen is a fault too.
QStringList WindowGeometryFaults(const QWidget& window, QSize screen = {});

// From now on every window a test shows is checked once it has settled (at the next turn of the
// event loop, or when it hides, whichever comes first); a fault fails the running test.
void CheckEveryShownWindow();

// Sets the main window's client area, as module windows read it, to that of a screen of that size.
void SetClientAreaOfScreen(QSize screen);

// The main window's client area of a screen of that size for the life of the object.
struct ScopedClientArea {
    ScopedClientArea(int screenWidth, int screenHeight);
    ~ScopedClientArea();
    ScopedClientArea(const ScopedClientArea&) = delete;
    ScopedClientArea& operator=(const ScopedClientArea&) = delete;

private:
    int m_width, m_height;
};
