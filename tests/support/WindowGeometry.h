#pragma once
// What a clerk would see as a broken window: a button whose caption is wider than the button, a
// shown control that lies partly outside the control it sits in. Empty when the window fits.

#include <QSize>
#include <QStringList>

class QWidget;

// With a screen size, a window larger than the screen is a fault too.
QStringList WindowGeometryFaults(const QWidget& window, QSize screen = {});

// The main window's client area of a screen of that size, as module windows read it.
struct ScopedClientArea {
    ScopedClientArea(int screenWidth, int screenHeight);
    ~ScopedClientArea();
    ScopedClientArea(const ScopedClientArea&) = delete;
    ScopedClientArea& operator=(const ScopedClientArea&) = delete;

private:
    int m_width, m_height;
};
