#include "support/WindowGeometry.h"

#include "foundation/SessionAppearance.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QEvent>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QWidget>
#include <gtest/gtest.h>
#include <utility>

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

// The menu bar, the status bar and the window frame take their share of the screen.
constexpr int kFrameWidth = 8;
constexpr int kFrameHeight = 90;

// Windows shown and not yet checked. A window is checked once its own show handling and the layout
// requests it posted have run, or at the latest when it hides, so that a dialog a test answers at
// once is checked too.
class ShownWindowCheck : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!watched->isWidgetType() || (event->type() != QEvent::Show && event->type() != QEvent::Hide))
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (!widget->isWindow() || !checked(*widget))
            return false;
        if (event->type() == QEvent::Show) {
            if (!m_pending.contains(widget))
                m_pending.append(widget);
            QTimer::singleShot(0, this, [this] { checkPending(); });
        } else if (m_pending.removeAll(widget) > 0) {
            check(*widget);
        }
        return false;
    }

private:
    // The screen whose main-window client area the module windows are sized to.
    static QSize screenOfClientArea()
    {
        return GMainClientWidth > 0 ? QSize(GMainClientWidth + kFrameWidth, GMainClientHeight + kFrameHeight) : kSmallestScreen;
    }

    static bool checked(const QWidget& window)
    {
        const Qt::WindowType type = window.windowType();
        return type == Qt::Window || type == Qt::Dialog || type == Qt::Tool;
    }

    void checkPending()
    {
        const QList<QPointer<QWidget>> pending = std::exchange(m_pending, {});
        for (const QPointer<QWidget>& window : pending)
            if (window && window->isVisible())
                check(*window);
    }

    static void check(QWidget& window)
    {
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        if (!test)
            return;
        keepPicture(window, *test);
        const QStringList faults = WindowGeometryFaults(window, screenOfClientArea());
        if (!faults.isEmpty())
            ADD_FAILURE() << "window \"" << window.windowTitle().toStdString() << "\" does not fit:\n  "
                          << faults.join("\n  ").toStdString();
    }

    // With TENEMO_WINDOW_PICTURES naming a folder, each checked window is saved there to be looked at.
    static void keepPicture(QWidget& window, const ::testing::TestInfo& test)
    {
        static int count = 0;
        const QString folder = qEnvironmentVariable("TENEMO_WINDOW_PICTURES");
        // A window that hides as it is freed has lost its own class already: it cannot paint.
        const QMetaObject* kind = window.metaObject();
        if (folder.isEmpty() || kind == &QWidget::staticMetaObject || kind == &QDialog::staticMetaObject)
            return;
        const QString name = QString("%1/%2-%3-%4.png")
                                 .arg(folder)
                                 .arg(++count, 4, 10, QChar('0'))
                                 .arg(QString(test.name()).section('/', 0, 0), window.objectName());
        window.grab().save(name);
    }

    QList<QPointer<QWidget>> m_pending;
};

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

void CheckEveryShownWindow()
{
    static ShownWindowCheck* check = nullptr;
    if (!check) {
        check = new ShownWindowCheck;
        qApp->installEventFilter(check);
    }
}

void SetClientAreaOfScreen(QSize screen)
{
    GMainClientWidth = screen.width() - kFrameWidth;
    GMainClientHeight = screen.height() - kFrameHeight;
}

ScopedClientArea::ScopedClientArea(int screenWidth, int screenHeight)
    : m_width(GMainClientWidth), m_height(GMainClientHeight)
{
    SetClientAreaOfScreen({screenWidth, screenHeight});
}

ScopedClientArea::~ScopedClientArea()
{
    GMainClientWidth = m_width;
    GMainClientHeight = m_height;
}
