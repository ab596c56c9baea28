/*
 * Finds controls by name and reads their text, tag and caption through Qt's own types and
 * properties, so a form needs no table of its controls. The functions keep no state, and the
 * lookups answer a null control or owner with an empty result. LabelBeside tries buddies first and
 * then searches the parent's layouts recursively.
 */
#include "framework/FormControls.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

int ControlTag(const QWidget* control) { return control ? control->property("tag").toInt() : 0; }

QWidget* FindFormControl(QWidget* owner, const QString& name, const std::function<bool(QWidget*)>& accept)
{
    if (!owner || name.isEmpty())
        return nullptr;
    // The owner is tested separately because findChildren returns descendants only.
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
    // Other widgets answer through their "text" property; one without it yields an invalid variant
    // and so an empty string.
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
    // Red sits in the lowest byte: 0x00FF8040 gives red 64, green 128 and blue 255. The top byte
    // is ignored.
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

namespace {
QString labelText(const QWidget* widget)
{
    const auto* label = qobject_cast<const QLabel*>(widget);
    if (!label)
        return {};
    // Trimming comes first so that the colon is the last character, and again at the end for a
    // space before it: "&Date : " becomes "Date". Both the ASCII and the full-width colon are cut.
    QString text = label->text().trimmed();
    text.remove(u'&');
    while (text.endsWith(u':') || text.endsWith(u'\uFF1A'))
        text.chop(1);
    return text.trimmed();
}

// The label before the control in the layout that holds it, at any depth.
QString labelInLayout(const QLayout* layout, const QWidget* control)
{
    if (!layout)
        return {};
    if (const auto* form = qobject_cast<const QFormLayout*>(layout))
        if (const QString text = labelText(form->labelForField(const_cast<QWidget*>(control))); !text.isEmpty())
            return text;
    if (const auto* grid = qobject_cast<const QGridLayout*>(layout)) {
        const int at = grid->indexOf(control);
        // A control found in this grid settles the search, even with an empty caption. At row 2,
        // column 3 the cell read is row 2, column 2; column 0 has nothing before it.
        if (at >= 0) {
            int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
            grid->getItemPosition(at, &row, &column, &rowSpan, &columnSpan);
            const QLayoutItem* before = column > 0 ? grid->itemAtPosition(row, column - 1) : nullptr;
            return before ? labelText(before->widget()) : QString();
        }
    }
    // An item that holds a widget or a spacer has no layout, and the null check at the top turns
    // that into an empty text.
    for (int i = 0; i < layout->count(); ++i)
        if (const QString text = labelInLayout(layout->itemAt(i)->layout(), control); !text.isEmpty())
            return text;
    return {};
}
}  // namespace

QString LabelBeside(const QWidget* control)
{
    const QWidget* parent = control ? control->parentWidget() : nullptr;
    if (!parent)
        return {};
    for (const QLabel* label : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (label->buddy() == control)
            if (const QString text = labelText(label); !text.isEmpty())
                return text;
    return labelInLayout(parent->layout(), control);
}
