#include "rooms/RoomCardFrame.h"

#include "component/edit/KX3DLabel.h"
#include "component/edit/KXDBEdit.h"
#include "component/edit/KXPanel.h"
#include "component/kind/UserFieldGeometry.h"
#include "rooms/RoomKind.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {
namespace geo = user_field_geometry;

constexpr int kTitleWidth = 777;

QLabel* fixedLabel(QWidget* panel, const char* name, const char* caption, int controlLeft, int top)
{
    auto* label = new QLabel(QString::fromUtf8(caption), panel);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setGeometry(geo::labelRect(QRect(controlLeft, top, geo::kControlWidth, geo::kControlHeight)));
    return label;
}

TKXDBEdit* fixedEdit(QWidget* panel, TDataSource* source, const char* name, const char* column, int left, int top)
{
    auto* edit = new TKXDBEdit(panel);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setGeometry(left, top, geo::kControlWidth, geo::kControlHeight);
    edit->SetDataSource(source);
    edit->SetDataField(QString::fromLatin1(column));
    return edit;
}
}  // namespace

RoomCardFrame BuildRoomCardFrame(QWidget* clientArea, QVBoxLayout* windowLayout, TDataSource* source,
                                 LayoutMode mode, int fixedRowTop)
{
    RoomCardFrame frame;
    auto* content = new QVBoxLayout(clientArea);
    content->setContentsMargins(0, 0, 0, 0);
    content->setSpacing(0);

    frame.TitleBar = new TKXPanel(clientArea);
    frame.TitleBar->setObjectName("TitleBar");
    frame.TitleBar->setFixedHeight(30);
    frame.TitleBar->SetFaceColor(QColor(70, 194, 255));
    frame.Label24 = new TKX3DLabel(frame.TitleBar);
    frame.Label24->setObjectName("Label24");
    QFont titleFont("楷体_GB2312");
    titleFont.setPixelSize(16);
    titleFont.setBold(true);
    frame.Label24->setFont(titleFont);
    frame.Label24->setGeometry(0, 5, kTitleWidth, 20);
    frame.Label24->SetAlignment(Qt::AlignCenter);
    content->addWidget(frame.TitleBar);

    frame.FieldPanel = new QWidget(clientArea);
    frame.FieldPanel->setObjectName("FieldPanel");
    frame.FieldPanel->setMinimumSize(geo::slotRect(RoomKind(), mode, 4).right() + 4, fixedRowTop + 24);
    content->addWidget(frame.FieldPanel, 1);

    frame.Label22 = fixedLabel(frame.FieldPanel, "Label22", "排列序号", 63, fixedRowTop);
    frame.KXDBEdit1 = fixedEdit(frame.FieldPanel, source, "KXDBEdit1", "ROOM_ORDER", 63, fixedRowTop);
    frame.Label23 = fixedLabel(frame.FieldPanel, "Label23", "收费结存", 666, fixedRowTop);
    frame.KXDBEdit2 = fixedEdit(frame.FieldPanel, source, "KXDBEdit2", "CLIENT_PAY_SURPLUS", 666, fixedRowTop);

    frame.Panel3 = new QLabel(clientArea->window());
    frame.Panel3->setObjectName("Panel3");
    frame.Panel3->setFixedHeight(23);
    frame.Panel3->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame.Panel3->setAutoFillBackground(true);
    windowLayout->addWidget(frame.Panel3);
    return frame;
}
