#pragma once
// The form-settings component every base window carries. The desktop owns input-method switching,
// so applying an input method only records the user's choice for the session.

#include "foundation/Globals.h"

#include <QObject>
#include <QString>

class QWidget;

class TKXSetForm : public QObject {
    Q_OBJECT
public:
    explicit TKXSetForm(QWidget* owner);

    int ScreenWidth = 0;
    QString DataBaseName;
    TColor EditColor = 0;
    TColor ColorOnFocus = 0;

    void ApplyIme(const QString& imeName);
};
