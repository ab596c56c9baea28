#include "support/WindowGeometry.h"

#include "foundation/SessionAppearance.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QWidget>

namespace {

QString nameOf(const QWidget& widget)
{
    const QString name = widget.objectName().isEmpty() ? QString("(unnamed)") : widget.objectName();
    return QString(widget.metaObject()->className()) + " " + name;
}

// Inside a scroll area the contents may be larger than what shows of them.
bool scrolled(const QWidget& widget)
{
    for (const QWidget* up = widget.parentWidget(); up && !up->isWindow(); up = up->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(up))
            return true;
    return false;
}

bool captionCut(const QAbstractButton& button)
{
    QString text = button.text();
    text.remove(u'&');
    if (text.trimmed().isEmpty())
        return false;
    if (qobject_cast<const QCheckBox*>(&button) || qobject_cast<const QRadioButton*>(&button))
        return button.width() < button.sizeHint().width();
    if (const auto* tool = qobject_cast<const QToolButton*>(&button); tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
        return false;
    const int icon = button.icon().isNull() ? 0 : button.iconSize().width() + 4;
    return button.width() < button.fontMetrics().horizontalAdvance(text) + icon + 6;
}

}  // namespace

QStringList WindowGeometryFaults(const QWidget& window, QSize screen)
{
    QStringList faults;
    if (screen.isValid() && (window.width() > screen.width() || window.height() > screen.height()))
        faults << QString("%1 is %2 x %3, larger than the screen").arg(nameOf(window)).arg(window.width()).arg(window.height());
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (widget->isWindow() || !widget->isVisibleTo(&window) || scrolled(*widget))
            continue;
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget); button && captionCut(*button))
            faults << nameOf(*widget) + ": caption \"" + button->text() + "\" wider than " +
                          QString::number(widget->width());
        const QWidget* parent = widget->parentWidget();
        if (parent && widget->width() > 0 && widget->height() > 0 && !parent->rect().contains(widget->geometry()))
            faults << nameOf(*widget) + " lies outside " + nameOf(*parent);
    }
    return faults;
}

ScopedClientArea::ScopedClientArea(int screenWidth, int screenHeight)
    : m_width(GMainClientWidth), m_height(GMainClientHeight)
{
    // The menu bar, the status bar and the window frame take their share of the screen.
    GMainClientWidth = screenWidth - 8;
    GMainClientHeight = screenHeight - 90;
}

ScopedClientArea::~ScopedClientArea()
{
    GMainClientWidth = m_width;
    GMainClientHeight = m_height;
}
