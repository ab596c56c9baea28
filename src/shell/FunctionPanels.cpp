#include "shell/FunctionPanels.h"

#include "foundation/SessionCaptions.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <cmath>

namespace {

struct IconSpec {
    const char* image;
    const char* label;
    const char* caption;  // empty: set from a program name or module title
    const char* item;
};

struct PanelSpec {
    const char* name;
    int button;
    std::vector<IconSpec> icons;
    int footerColumn;  // column of the footer label names below, -1 for none
};

// Strip order from the top: buttons 1, 2, 4, 5, 3.
const int kStripOrder[] = {1, 2, 4, 5, 3};
const char* const kButtonCaptions[] = {"物业收费管理", "物业应收费用管理", "基本数据录入编辑", "物业日常管理",
                                       "单位收支管理"};

const std::vector<PanelSpec>& panelSpecs()
{
    static const std::vector<PanelSpec> specs = {
        {"PanelPay",
         1,
         {{"Image9", "Label9", "", "N24"},
          {"Image2", "Label2", "物业应收费用录入编辑", "N31"},
          {"Image4", "Label1", "", "N27"},
          {"Image6", "Label8", "物业收费单据录入编辑", "N17"},
          {"Image10", "Label10", "物业固定计量仪表抄表", "N13"}},
         0},
        {"PanelOught",
         2,
         {{"Image3", "Label11", "", "N24"},
          {"Image13", "Label32", "物业应收费用录入编辑", "N31"},
          {"Image17", "Label27", "", "N27"},
          {"Image20", "Label45", "物业收费单据录入编辑", "N17"},
          {"Image8", "Label12", "物业固定收费抄录修改", "N13"}},
         1},
        {"PanelBase",
         3,
         {{"Image27", "Label51", "", "N14"},
          {"Image25", "Label39", "", "N24"},
          {"Image28", "Label52", "物业状态颜色录入编辑", "N29"},
          {"Image26", "Label53", "金额小数位数修改编辑", "N51"},
          {"Image30", "Label48", "单位员工资料录入编辑", "N11"},
          {"Image12", "Label17", "单位收支类别录入编辑", "N72"},
          {"Image24", "Label46", "单位部门资料录入编辑", "N26"}},
         -1},
        {"PanelServer",
         4,
         {{"Image35", "Label54", "", "N74"},
          {"Image15", "Label18", "", "N79"},
          {"Image14", "Label19", "", "N59"},
          {"Image21", "Label26", "", "N63"},
          {"Image37", "Label57", "", "N77"},
          {"Image18", "Label25", "", "N61"},
          {"Image22", "Label28", "", "N65"},
          {"Image16", "Label62", "", "N83"}},
         2},
        {"PanelMoney",
         5,
         {{"Image36", "Label50", "单位收支类别录入编辑", "N72"},
          {"Image31", "Label33", "单位收支数据统计报表", "N71"},
          {"Image32", "Label31", "单位收支数据录入编辑", "N67"},
          {"Image34", "Label49", "单位收支台账录入编辑", "N69"}},
         3},
    };
    return specs;
}

struct FooterSpec {
    const char* caption;
    const char* item;
    const char* labels[4];  // on PanelPay, PanelOught, PanelServer, PanelMoney
};

const FooterSpec kFooter[] = {
    {"物业收费单据统计查询", "N102", {"Label4", "Label36", "Label21", "Label38"}},
    {"物业收费明细统计查询", "N46", {"Label5", "Label37", "Label22", "Label41"}},
    {"物业应收费用统计查询", "N43", {"Label6", "Label40", "Label23", "Label43"}},
    {"物业应收费用台帐管理", "N37", {"Label7", "Label42", "Label24", "Label44"}},
    {"物业收费单据台账管理", "N80", {"Label61", "Label60", "Label58", "Label59"}},
    {"物业状态图表显示", "N52", {"Label15", "Label13", "Label29", "Label55"}},
    {"物业数据统计报表", "N55", {"Label16", "Label14", "Label30", "Label56"}},
};

const QColor kStripColour(0, 128, 192);  // $00C08000
constexpr int kPanelWidth = 730;
constexpr int kPanelHeight = 580;
constexpr int kIconsPerRow = 4;

// A plain drawn icon: the office's colour with the first telling character of what it opens.
QPixmap iconPixmap(const QString& caption)
{
    QString glyph = caption;
    for (const char* prefix : {"物业", "单位", "小区"})
        if (glyph.startsWith(QString::fromUtf8(prefix)) && glyph.size() > 2)
            glyph = glyph.mid(2);
    QPixmap pixmap(60, 60);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(kStripColour);
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(QRectF(2, 2, 56, 56), 10, 10);
    QFont font = painter.font();
    font.setPixelSize(28);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, 60, 60), Qt::AlignCenter, glyph.left(1));
    return pixmap;
}

QString runTimeCaption(const QString& label)
{
    if (label == "Label9" || label == "Label11" || label == "Label39")
        return GChargeItemProgramName;
    if (label == "Label51")
        return GChargeTypeProgramName;
    if (label == "Label1" || label == "Label27")
        return GRoomProgramName;
    const std::pair<const char*, QString> titles[] = {
        {"Label54", GFamilyTitle + "查询"}, {"Label18", GSecurityManageTitle},     {"Label19", GDemandManageTitle},
        {"Label26", GDemandTitle + "统计"}, {"Label57", GParkingSpaceManageTitle}, {"Label25", GTruckManageTitle},
        {"Label28", GTruckTitle + "统计"},  {"Label62", GProjectManageTitle},
    };
    for (const auto& [name, caption] : titles)
        if (label == name)
            return caption;
    return {};
}

}  // namespace

void TPanelLink::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
    QLabel::mouseDoubleClickEvent(event);
}

int RoundLayoutPixels(double value)
{
    return static_cast<int>(std::nearbyint(value));  // the default mode rounds halves to even
}

TFunctionPanels::TFunctionPanels(QWidget* parent, std::function<void(const QString&)> clickItem)
    : QWidget(parent), m_clickItem(std::move(clickItem))
{
    setObjectName("Panel1");
    buildStrip();
    buildPanels();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_strip);
    layout->addWidget(m_main, 1);
    ApplyRunTimeCaptions();
}

void TFunctionPanels::buildStrip()
{
    m_strip = new QFrame(this);
    m_strip->setObjectName("Panel4");
    m_strip->setFixedWidth(169);
    m_stripInner = new QFrame(m_strip);
    m_stripInner->setObjectName("Panel5");
    auto* stripLayout = new QVBoxLayout(m_strip);
    stripLayout->setContentsMargins(0, 0, 0, 0);
    stripLayout->addWidget(m_stripInner);
    m_stripInner->setStyleSheet("QFrame#Panel5 { background: rgb(0, 128, 192); }");

    m_buttonBox = new QFrame(m_stripInner);
    m_buttonBox->setObjectName("Panel3");
    m_buttons.resize(5);
    auto* column = new QVBoxLayout(m_buttonBox);
    column->setContentsMargins(14, 0, 14, 0);
    column->setSpacing(12);
    for (int number : kStripOrder) {
        auto* button = new QPushButton(QString::fromUtf8(kButtonCaptions[number - 1]), m_buttonBox);
        button->setObjectName(QString("KXButton%1").arg(number));
        button->setFixedSize(141, 49);
        button->setCursor(Qt::PointingHandCursor);
        connect(button, &QPushButton::clicked, this, [this, number] { ShowMainPanel(number); });
        m_buttons[static_cast<size_t>(number - 1)] = button;
        column->addWidget(button);
    }
    // The buttons stand a fifth of the free height from the top, however tall the strip is.
    auto* place = new QVBoxLayout(m_stripInner);
    place->setContentsMargins(0, 0, 0, 0);
    place->addStretch(1);
    place->addWidget(m_buttonBox);
    place->addStretch(4);
}

void TFunctionPanels::buildPanels()
{
    m_main = new QFrame(this);
    m_main->setObjectName("PanelMain");
    // Room for a whole panel and the margins LayoutMainPanels leaves around it.
    m_main->setMinimumSize(kPanelWidth + 20, kPanelHeight + 40);
    m_show = new QFrame(m_main);
    m_show->setObjectName("PanelShow");
    m_show->setStyleSheet("QFrame#PanelShow { background: white; }");
    m_panels.resize(5);
    for (const PanelSpec& spec : panelSpecs())
        m_panels[static_cast<size_t>(spec.button - 1)] =
            buildPanel(spec.name, QString::fromUtf8(kButtonCaptions[spec.button - 1]), spec.button);
}

QWidget* TFunctionPanels::buildPanel(const char* name, const QString& title, int button)
{
    const PanelSpec* spec = nullptr;
    for (const PanelSpec& candidate : panelSpecs())
        if (candidate.button == button)
            spec = &candidate;
    auto* panel = new QFrame(m_show);
    panel->setObjectName(name);
    panel->setFixedSize(kPanelWidth, kPanelHeight);
    panel->setStyleSheet(QString("QFrame#%1 { background: white; }").arg(name));
    auto* layout = new QVBoxLayout(panel);
    auto* heading = new QLabel(title, panel);
    QFont headingFont = heading->font();
    headingFont.setPointSize(16);
    headingFont.setBold(true);
    heading->setFont(headingFont);
    heading->setAlignment(Qt::AlignCenter);
    layout->addWidget(heading);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(24);
    for (size_t i = 0; i < spec->icons.size(); ++i) {
        const IconSpec& icon = spec->icons[i];
        const int row = static_cast<int>(i) / kIconsPerRow;
        const int col = static_cast<int>(i) % kIconsPerRow * 2;
        const QString item = icon.item;
        const QString caption = QString::fromUtf8(icon.caption);
        auto* image = new TPanelLink(panel);
        image->setObjectName(icon.image);
        image->setPixmap(iconPixmap(caption));
        image->setToolTip("用鼠标左键双击图标");
        image->setCursor(Qt::PointingHandCursor);
        image->setAlignment(Qt::AlignCenter);
        connect(image, &TPanelLink::doubleClicked, this, [this, item] { m_clickItem(item); });
        auto* label = new QLabel(caption, panel);
        label->setObjectName(icon.label);
        label->setAlignment(Qt::AlignCenter);
        auto* cell = new QVBoxLayout;
        cell->addWidget(image);
        cell->addWidget(label);
        grid->addLayout(cell, row, col);
        if (col + 2 < kIconsPerRow * 2 && i + 1 < spec->icons.size()) {
            auto* arrow = new QLabel("➜", panel);
            arrow->setAlignment(Qt::AlignCenter);
            arrow->setStyleSheet("color: rgb(0, 128, 192); font-size: 20px;");
            grid->addWidget(arrow, row, col + 1);
        }
    }
    layout->addLayout(grid);
    layout->addStretch(1);

    if (spec->footerColumn >= 0) {
        auto* footer = new QGridLayout;
        int index = 0;
        for (const FooterSpec& link : kFooter) {
            auto* label = new TPanelLink(QString::fromUtf8(link.caption), panel);
            label->setObjectName(link.labels[spec->footerColumn]);
            label->setStyleSheet("color: rgb(0, 0, 160); text-decoration: underline;");
            label->setCursor(Qt::PointingHandCursor);
            const QString item = link.item;
            connect(label, &TPanelLink::doubleClicked, this, [this, item] { m_clickItem(item); });
            footer->addWidget(label, index / 4, index % 4);
            ++index;
        }
        layout->addLayout(footer);
    }
    return panel;
}

void TFunctionPanels::ApplyRunTimeCaptions()
{
    for (const PanelSpec& spec : panelSpecs()) {
        QWidget* owner = panel(spec.button);
        for (const IconSpec& icon : spec.icons) {
            if (*icon.caption)
                continue;
            const QString caption = runTimeCaption(icon.label);
            if (auto* label = owner->findChild<QLabel*>(icon.label))
                label->setText(caption);
            if (auto* image = owner->findChild<QLabel*>(icon.image))
                image->setPixmap(iconPixmap(caption));
        }
    }
}

void TFunctionPanels::ShowMainPanel(int n)
{
    for (int number = 1; number <= 5; ++number) {
        QPushButton* button = m_buttons[static_cast<size_t>(number - 1)];
        const bool chosen = number == n;
        button->setDown(chosen);
        button->setStyleSheet(QString("QPushButton { background: rgb(0, 128, 192); font-weight: bold; color: %1; "
                                      "border: 2px %2 rgb(0, 96, 160); }")
                                  .arg(chosen ? "#FFFF00" : "#FFFFFF", chosen ? "inset" : "outset"));
    }
    m_panels[static_cast<size_t>(n - 1)]->raise();
    m_shown = n;
}

void TFunctionPanels::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    LayoutMainPanels();
}

void TFunctionPanels::LayoutMainPanels()
{
    m_show->setGeometry(0, 20, m_main->width() - 20, m_main->height() - 40);
    for (QWidget* panel : m_panels)
        panel->move(RoundLayoutPixels((m_show->width() - panel->width()) / 2.0),
                    RoundLayoutPixels((m_show->height() - panel->height()) / 2.0));
}
