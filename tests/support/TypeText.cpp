/*
 * Sends one press and release per UTF-16 unit, so a surrogate pair arrives as two clicks.
 */
#include "support/TypeText.h"

#include <QTest>

void TypeText(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 128)
            QTest::keyClick(widget, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}
