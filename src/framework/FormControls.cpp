#include "framework/FormControls.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

int ControlTag(const QWidget* control) { return control ? control->property("tag").toInt() : 0; }

QWidget* FindFormControl(QWidget* owner, const QString& name, const std::function<bool(QWidget*)>& accept)
{
    if (!owner || name.isEmpty())
        return nullptr;
    if (owner->objectName() == name && (!accept || accept(owner)))
        return owner;
    for (QWidget* control : owner->findChildren<QWidget*>(name))
        if (!accept || accept(control))
            return control;
    return nullptr;
}

QString ControlText(const QWidget* control)
{
    if (!control)
        return {};
    if (const auto* edit = qobject_cast<const QLineEdit*>(control))
        return edit->text();
    if (const auto* combo = qobject_cast<const QComboBox*>(control))
        return combo->currentText();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(control))
        return plain->toPlainText();
    if (const auto* rich = qobject_cast<const QTextEdit*>(control))
        return rich->toPlainText();
    return control->property("text").toString();
}

bool TakesFocusColour(const QWidget* control)
{
    return qobject_cast<const QLineEdit*>(control) || qobject_cast<const QComboBox*>(control)
        || qobject_cast<const QAbstractItemView*>(control) || control->property("focusColour").isValid();
}

void SetControlColour(QWidget* control, QColor colour)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::Base, colour);
    control->setPalette(palette);
}

QColor ColourFromTColor(unsigned int color)
{
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}
