/*
 * A label that acts as a web link. A left press shows ClickColor, and the release puts the earlier
 * colour back and opens the address. UrlOpener is one function shared by all labels and can be
 * replaced; by default it hands the address to the desktop.
 */
#include "component/edit/WebLabel.h"

#include <QDesktopServices>
#include <QMouseEvent>

std::function<bool(const QUrl&)> TWebLabel::UrlOpener = [](const QUrl& url) { return QDesktopServices::openUrl(url); };

TWebLabel::TWebLabel(QWidget* parent) : QLabel(parent)
{
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_TranslucentBackground);
    setMouseTracking(true);
    SetFontColour(QColor(0x00, 0x00, 0xFF));
}

void TWebLabel::SetFontColour(QColor colour)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, colour);
    setPalette(p);
}

void TWebLabel::mousePressEvent(QMouseEvent* event)
{
    // Taken before the click colour is set, since the release restores it.
    m_pressedColour = FontColour();
    if (event->button() == Qt::LeftButton)
        SetFontColour(ClickColor);
    QLabel::mousePressEvent(event);
}

void TWebLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        SetFontColour(m_pressedColour);
        Open();
    }
    QLabel::mouseReleaseEvent(event);
}

void TWebLabel::mouseMoveEvent(QMouseEvent* event)
{
    if (EnableHover) {
        SetFontColour(HoverColor);
        emit Hover();
    }
    QLabel::mouseMoveEvent(event);
}

void TWebLabel::Open()
{
    const QUrl url(URLAdd.trimmed(), QUrl::StrictMode);
    // An address without a scheme, such as a bare host name, fails here and is reported through
    // ErrorLoading.
    const bool web = url.isValid() && (url.scheme() == "http" || url.scheme() == "https") && !url.host().isEmpty();
    // UrlOpener is tested before the call because calling an empty std::function throws.
    if (!web || !UrlOpener || !UrlOpener(url))
        emit ErrorLoading("Unable to load browser");
}
