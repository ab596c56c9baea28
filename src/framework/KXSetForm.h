#pragma once
// The form-settings component every base window carries. Applying an input method records the
// user's choice for the session and hands it to the window's edit controls through the hook the
// controls' folder installs (the desktop owns the switching itself).

#include "foundation/SessionTypes.h"

#include <QObject>
#include <QString>
#include <functional>

class QWidget;

using TApplyImeHook = std::function<void(QWidget* window, const QString& imeName)>;
// Installs the hook and returns the previous one.
TApplyImeHook SetApplyImeHook(TApplyImeHook hook);

class TKXSetForm : public QObject {
    Q_OBJECT
public:
    explicit TKXSetForm(QWidget* owner);

    int ScreenWidth = 0;
    QString DataBaseName;
    TColor EditColor = 0;
    TColor ColorOnFocus = 0;

    void ApplyIme(const QString& imeName);

private:
    QWidget* m_owner;
};
