#include "component/kind/KindHeading.h"

#include "component/edit/KX3DLabel.h"

#include <QFont>
#include <QFontMetrics>

TKX3DLabel* MakeKindHeading(QWidget* parent)
{
    auto* label = new TKX3DLabel(parent);
    label->setObjectName("Label24");
    QFont font("楷体_GB2312");
    font.setPixelSize(16);
    font.setBold(true);
    label->setFont(font);
    label->SetAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // In a layout the label has no size of its own to offer.
    label->setFixedHeight(QFontMetrics(font).height() + 10);
    return label;
}
