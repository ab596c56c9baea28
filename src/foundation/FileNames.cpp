/*
 * Replaces characters one for one, so the length never changes: "../a" becomes "_._a".
 */
#include "foundation/FileNames.h"

QString SafeFileNamePart(const QString& text)
{
    QString safe = text;
    for (QChar& c : safe) {
        if (c == '/' || c == '\\' || c.category() == QChar::Other_Control)
            c = '_';
    }
    if (safe.startsWith('.'))
        safe[0] = '_';
    return safe;
}
