/*
 * Paints a button entirely by itself and makes Enter click it, leaving the other keys and the
 * mouse to QAbstractButton. Setters store their value and ask for a repaint; those that affect the
 * automatic size also refit the button to its picture. Painting lays the face down first, then the
 * bevel, and the caption last, with the picture placed by PictureRect. Bevel size and spacing
 * together form the margin that keeps picture and caption off the edge.
 */
#include "component/edit/KXButton.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <algorithm>

TKXButton::TKXButton(QWidget* parent) : QAbstractButton(parent), m_colour(palette().color(QPalette::Button))
{
    resize(75, 25);
    setFocusPolicy(Qt::StrongFocus);
}

void TKXButton::SetAlignment(TKXButtonAlignment alignment)
{
    m_alignment = alignment;
    update();
}

void TKXButton::SetBevelStyle(TButtonBevel style)
{
    m_bevel = style;
    update();
}

void TKXButton::SetBevelSize(int size)
{
    // At least 1 even for bbNone, so the bevel's width always counts in the margins.
    m_bevelSize = std::max(1, size);
    ApplyAutoSize();
    update();
}

void TKXButton::SetColor(QColor colour)
{
    m_colour = colour;
    update();
}

void TKXButton::SetPicture(const QPixmap& picture)
{
    m_picture = picture;
    ApplyAutoSize();
    update();
}

void TKXButton::SetSpacing(int spacing)
{
    const int kept = std::max(0, spacing);
    if (kept == m_spacing)
        return;
    m_spacing = kept;
    update();
}

void TKXButton::SetStyle(unsigned style)
{
    if (style == m_style)
        return;
    m_style = style;
    ApplyAutoSize();
    update();
}

void TKXButton::ApplyAutoSize()
{
    // A 16 by 16 picture with a bevel of 2 gives a 20 by 20 button; spacing is not counted.
    // Without a picture the size stays as it is.
    if ((m_style & bsAutoSize) && !m_picture.isNull())
        resize(m_picture.width() + 2 * m_bevelSize, m_picture.height() + 2 * m_bevelSize);
}

QString TKXButton::PlainCaption(const QString& caption, int* accelerator)
{
    const qsizetype amp = caption.indexOf('&');
    // "E&xit" gives 1, which is also the place of "x" in the plain text, since just the mark
    // before it is removed. A mark at the very end gives -1 but is still removed.
    if (accelerator)
        *accelerator = amp >= 0 && amp + 1 < caption.size() ? static_cast<int>(amp) : -1;
    if (amp < 0)
        return caption;
    QString plain = caption;
    plain.remove(amp, 1);
    return plain;
}

QColor TKXButton::LightOf(QColor c)
{
    return QColor(std::min(255, c.red() + 64), std::min(255, c.green() + 64), std::min(255, c.blue() + 64));
}

QColor TKXButton::DarkOf(QColor c)
{
    return QColor(std::max(0, c.red() - 64), std::max(0, c.green() - 64), std::max(0, c.blue() - 64));
}

void TKXButton::keyPressEvent(QKeyEvent* event)
{
    // Accepted here so that the key does not travel on to the parent, where a dialog would press
    // its default button; the click comes on release.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void TKXButton::keyReleaseEvent(QKeyEvent* event)
{
    // Auto-repeat releases do not click, so a key held down clicks once.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        if (isEnabled())
            click();
        event->accept();
        return;
    }
    QAbstractButton::keyReleaseEvent(event);
}

QRect TKXButton::PictureRect() const
{
    const int w = width(), h = height(), m = m_bevelSize + m_spacing;
    const int pw = m_picture.width(), ph = m_picture.height();
    // Stretching wins over centring, and both win over the place opposite the caption.
    if (m_style & bsStretch)
        return QRect(QPoint(m, m), QPoint(w - m, h - m));
    if (m_style & bsCenter)
        return QRect((w - pw) / 2, (h - ph) / 2, pw, ph);
    // The picture goes to the side opposite the caption.
    switch (m_alignment) {
    case alTopLeft:
    case alTopCenter:
    case alTopRight:
        return QRect((w - pw) / 2, h - m - ph, pw, ph);
    case alMiddleLeft:
        return QRect(w - m - pw, (h - ph) / 2, pw, ph);
    case alMiddleRight:
        return QRect(m, (h - ph) / 2, pw, ph);
    case alBottomLeft:
    case alBottomCenter:
    case alBottomRight:
        return QRect((w - pw) / 2, m, pw, ph);
    case alMiddleCenter:
        break;
    }
    return QRect((w - pw) / 2, (h - ph) / 2, pw, ph);
}

void TKXButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(font());
    const int w = width(), h = height(), b = m_bevelSize, s = m_spacing, m = b + s;
    const QColor light = LightOf(m_colour), dark = DarkOf(m_colour);
    painter.fillRect(rect(), m_colour);

    if (m_bevel != bbNone) {
        const bool down = isDown();
        // A raised bevel is light at the top left while up and dark while pressed; a lowered one
        // is the reverse.
        const bool lightTopLeft = (down && m_bevel == bbLowered) || (!down && m_bevel == bbRaised);
        const QColor topLeft = lightTopLeft ? light : dark, bottomRight = lightTopLeft ? dark : light;
        // Each pass draws a frame one pixel further in, until the bevel is b pixels thick.
        for (int i = 0; i < b; ++i) {
            painter.setPen(topLeft);
            painter.drawLine(i, i, w - 1 - i, i);
            painter.drawLine(i, i, i, h - 1 - i);
            painter.setPen(bottomRight);
            painter.drawLine(w - 1 - i, i, w - 1 - i, h - 1 - i);
            painter.drawLine(i, h - 1 - i, w - 1 - i, h - 1 - i);
        }
    }
    if (hasFocus() && (m_style & bsShowFocus) && isEnabled()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = rect().adjusted(b + s - 1, b + s - 1, -(b + s - 1), -(b + s - 1));
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
    if (!m_picture.isNull())
        painter.drawPixmap(PictureRect(), m_picture);
    else
        painter.fillRect(rect().adjusted(b, b, -b, -b), m_colour);

    if (text().isEmpty())
        return;
    int accelerator = -1;
    const QString caption = PlainCaption(text(), &accelerator);
    const QFontMetrics metrics = painter.fontMetrics();
    const int tw = metrics.horizontalAdvance(caption), th = metrics.height();
    // Relies on the order of TKXButtonAlignment, three to a row: alMiddleRight is 5, so column 2
    // and row 1. Reordering the values would misplace captions.
    const int column = m_alignment % 3, row = m_alignment / 3;
    // Centred example: width 75, margin 4 and a caption 27 wide give 4 + (75 - 8 - 27) / 2 = 24.
    const int x = column == 0 ? m : column == 1 ? m + (w - 2 * m - tw) / 2 : w - m - tw;
    const int y = row == 0 ? m : row == 1 ? m + (h - 2 * m - th) / 2 : h - m - th;
    auto drawCaption = [&](int dx, int dy, const QColor& colour) {
        painter.setPen(colour);
        // drawText takes the baseline, so the ascent is added to the top of the line.
        painter.drawText(x + dx, y + dy + metrics.ascent(), caption);
    };
    if (!isEnabled()) {
        // A light copy one pixel down and right under a dark one gives the engraved look; the
        // accelerator's underline is left out.
        drawCaption(1, 1, light);
        drawCaption(0, 0, dark);
        return;
    }
    const QColor fontColour = palette().color(QPalette::ButtonText);
    drawCaption(0, 0, fontColour);
    if ((m_style & bsShowKey) && accelerator >= 0) {
        // The underline starts after the measured width of the text before the accelerator, for
        // "E&xit" the width of "E".
        const int ux = x + metrics.horizontalAdvance(caption.left(accelerator));
        const int uw = metrics.horizontalAdvance(caption.at(accelerator));
        const int uy = y + metrics.height();
        painter.setPen(fontColour);
        painter.drawLine(ux, uy, ux + uw - 1, uy);
    }
}
