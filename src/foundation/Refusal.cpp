/*
 * Shows a refusal to the user or throws it, depending on whether a transaction is active on the
 * named connection; the abandoning variants end in EAbort once the text was shown.
 */
#include "foundation/Refusal.h"

#include "foundation/Dialect.h"
#include "foundation/MessageBoxes.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

void SayRefusal(const QString& connectionName, const QString& text, const std::function<void()>& focus)
{
    if (SqlTransaction::isActive(connectionName)) {
        if (focus)
            focus();
        throw ERefused(text);
    }
    ShowInfoBox(text);
    if (focus)
        focus();
}

void Refuse(const QString& connectionName, const QString& text, const std::function<void()>& focus)
{
    SayRefusal(connectionName, text, focus);
    throw EAbort();
}

void ShowRefusal(const QString& text)
{
    // The widget may be deleted while the box is up; the guarded pointer is then null and the
    // focus is left alone.
    const QPointer<QWidget> focused = QApplication::focusWidget();
    ShowInfoBox(text);
    if (focused)
        focused->setFocus();
}

void SayRefusalAfterRollback(const ERefused& refusal, const QString& connectionName)
{
    if (SqlTransaction::isActive(connectionName))
        throw refusal;
    ShowRefusal(refusal.engineText());
    throw EAbort();
}
