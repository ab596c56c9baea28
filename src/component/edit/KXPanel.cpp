/*
 * Paints the panel from back to front: shadow, face, bevel lines, then the caption. The face and
 * the shadow have the same size and are moved apart by the shadow width. The setters only store a
 * value and ask for a repaint, so all geometry is worked out anew in paintEvent().
 */
#include "component/edit/KXPanel.h"

#include "framework/FormControls.h"

#include <QPainter>

TKXPanel::TKXPanel(QWidget* parent)
    : QWidget(parent), m_high(ColourFromTColor(0x00E0E8E8)), m_low(ColourFromTColor(0x00688DA2)),
      m_face(palette().color(QPalette::Button)), m_shadow(ColourFromTColor(0x00808080))
{
    resize(185, 41);
}

QRect TKXPanel::FaceRect() const
{
    // With a width of 2 and a panel of 185 by 41, the face is 183 by 39 at (0, 0) and the shadow
    // the same size at (2, 2).
    const int s = m_shadowWidth, h = s / 2;
    return rect().adjusted(h, h, -h, -h).translated(h - s, h - s);
}

void TKXPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int s = m_shadowWidth, h = s / 2;
    const QRect shadow = rect().adjusted(h, h, -h, -h).translated(h, h);
    painter.fillRect(shadow, m_shadow);
    const QRect face = FaceRect();
    painter.fillRect(face, m_face);

    if (m_borderLine != blNone) {
        // The last column and row of the face: 182 and 38 in a 185 by 41 panel with shadow width
        // 2.
        const int right = width() - 1 - s, bottom = height() - 1 - s;
        const QColor first = m_borderLine == blRaised ? m_high : m_low;
        const QColor second = m_borderLine == blRaised ? m_low : m_high;
        painter.setPen(first);
        painter.drawLine(0, bottom, 0, 0);
        painter.drawLine(0, 0, right, 0);
        painter.setPen(second);
        painter.drawLine(right, 0, right, bottom);
        painter.drawLine(right, bottom, 0, bottom);
    }

    if (m_caption.isEmpty())
        return;
    painter.setFont(font());
    const int lineHeight = painter.fontMetrics().height();
    QRect text = face;
    text.setTop(face.top() + (face.height() - lineHeight) / 2);
    text.setHeight(lineHeight);
    const int flags = static_cast<int>((m_alignment & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter | Qt::TextSingleLine);
    if (m_textStyle != txNone) {
        painter.setPen(m_high);
        // The highlight copy goes one pixel up and left for raised, down and right for lowered. It
        // is drawn first so that the caption covers it.
        const int offset = m_textStyle == txRaised ? -1 : 1;
        painter.drawText(text.translated(offset, offset), flags, m_caption);
    }
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(text, flags, m_caption);
}
