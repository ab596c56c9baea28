#include "framework/KXSetForm.h"

#include <QWidget>

TKXSetForm::TKXSetForm(QWidget* owner) : QObject(owner) { setObjectName("KXSetForm"); }

void TKXSetForm::ApplyIme(const QString& imeName) { GImeName = imeName; }
