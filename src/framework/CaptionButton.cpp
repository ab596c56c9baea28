#include "framework/CaptionButton.h"

#include <QStyle>
#include <algorithm>

TCaptionButton::TCaptionButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

QSize TCaptionButton::sizeHint() const
{
    QSize hint = QPushButton::sizeHint();
    QString caption = text();
    caption.remove(u'&');
    const int padding = 2 * (style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, this) +
                             style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this));
    // Room for the caption and the padding, and a little air, so that short captions stay buttons.
    int width = fontMetrics().horizontalAdvance(caption) + padding + fontMetrics().averageCharWidth();
    if (!icon().isNull())
        width += iconSize().width() + 4;
    hint.setWidth(std::min(hint.width(), width));
    return hint;
}

QSize TCaptionButton::minimumSizeHint() const { return sizeHint(); }
