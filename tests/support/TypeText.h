#pragma once
// Types a text into a widget key by key, as a user would; unlike QTest::keyClicks it also takes
// characters outside ASCII (Chinese user names), sent as key events that carry their text.

#include <QString>

class QWidget;

void TypeText(QWidget* widget, const QString& text);
