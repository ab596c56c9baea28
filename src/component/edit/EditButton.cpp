#include "component/edit/EditButton.h"

#include <QPainter>
#include <algorithm>

TEditButton::TEditButton(QWidget* parent) : QToolButton(parent)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setAutoRaise(false);
}

void TEditButton::paintEvent(QPaintEvent* event)
{
    QToolButton::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Button));
    painter.drawLine(0, 1, 0, height() - 2);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(1, 1, 1, height() - 2);
}

QImage MakeEllipsisGlyph(int buttonWidth)
{
    const int width = std::max(1, buttonWidth - 6);
    QImage glyph(width, 4, QImage::Format_Mono);
    glyph.fill(0);
    glyph.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    const int gap = std::clamp((width - 6) / 2, 1, 3);
    int x = ((width - 6) - 2 * gap) / 2;
    for (int dot = 0; dot < 3; ++dot, x += gap + 2)
        for (int dx = 0; dx < 2; ++dx)
            for (int dy = 1; dy < 3; ++dy)
                if (x + dx >= 0 && x + dx < width)
                    glyph.setPixel(x + dx, dy, 1);
    return glyph;
}
