/*
 * Checks the page of function panels without a main window around it. A double click on a link
 * hands a menu item's name to the callback given at construction, and the fixture collects these
 * names in a list. Other tests change session captions and have them applied, raise panels by
 * button or by call, and compare the laid out geometry and its rounding.
 */
#include "foundation/SessionCaptions.h"
#include "shell/FunctionPanels.h"
#include "support/DialogScript.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

class FunctionPanelsTest : public ::testing::Test {
protected:
    // Declared before the panels, whose callback appends to it, so it exists for as long as they
    // do.
    QStringList clicked;
    TFunctionPanels panels{nullptr, [this](const QString& item) { clicked << item; }};
};

TEST_F(FunctionPanelsTest, IconsAndFooterLinksClickTheirMenuItem)
{
    const std::pair<const char*, const char*> links[] = {
        {"Image4", "N27"}, {"Image13", "N31"}, {"Image28", "N29"}, {"Image16", "N83"},
        {"Label36", "N102"}, {"Label59", "N80"}, {"Label56", "N55"},
    };
    ShowToUser(panels);
    // The last name is read with value(), which gives an empty string for an empty list, so a dead
    // link fails the comparison instead of reading out of range.
    for (const auto& [name, item] : links) {
        auto* link = panels.findChild<TPanelLink*>(name);
        ASSERT_NE(link, nullptr) << name;
        QTest::mouseDClick(link, Qt::LeftButton);
        EXPECT_EQ(clicked.value(clicked.size() - 1).toStdString(), item) << name;
    }
    EXPECT_EQ(clicked.size(), 7);
    // Caption labels do nothing.
    QTest::mouseDClick(panels.findChild<QLabel*>("Label52"), Qt::LeftButton);
    EXPECT_EQ(clicked.size(), 7);
}

TEST_F(FunctionPanelsTest, CaptionsFollowProgramNamesAndTitles)
{
    // The order matters: the names are set, the module titles are derived from them (安保 gives
    // 安保管理), and then the labels are refreshed.
    GRoomProgramName = "房间资料";
    GSecurityTitle = "安保";
    DeriveModuleTitleNames();
    panels.ApplyRunTimeCaptions();
    EXPECT_EQ(panels.findChild<QLabel*>("Label1")->text(), "房间资料");
    EXPECT_EQ(panels.findChild<QLabel*>("Label27")->text(), "房间资料");
    EXPECT_EQ(panels.findChild<QLabel*>("Label18")->text(), "安保管理");
    EXPECT_EQ(panels.findChild<QLabel*>("Label12")->text(), "物业固定收费抄录修改");
}

TEST_F(FunctionPanelsTest, ABigButtonBringsItsPanelToTheFront)
{
    ShowToUser(panels);
    QTest::mouseClick(panels.button(4), Qt::LeftButton);
    EXPECT_EQ(panels.shownPanel(), 4);
    // Qt draws later siblings over earlier ones, so the panel in front is the last child of its
    // parent.
    const QObjectList stack = panels.panel(4)->parentWidget()->children();
    EXPECT_EQ(stack.last(), panels.panel(4));
    EXPECT_EQ(panels.panel(4)->objectName(), "PanelServer");
    EXPECT_TRUE(panels.button(4)->isDown());
    EXPECT_FALSE(panels.button(3)->isDown());
    EXPECT_TRUE(panels.button(4)->styleSheet().contains("#FFFF00"));
    panels.ShowMainPanel(3);
    EXPECT_EQ(panels.panel(3)->objectName(), "PanelBase");
    EXPECT_EQ(panels.panel(3)->parentWidget()->children().last(), panels.panel(3));
}

TEST_F(FunctionPanelsTest, LayoutCentresThePanels)
{
    // The main window's client area on a 1024 x 768 screen.
    panels.resize(1016, 678);
    panels.show();
    QCoreApplication::processEvents();
    panels.LayoutMainPanels();
    // The height is centred: (678 - 638) / 2 leaves 20 above the panel.
    QWidget* show = panels.findChild<QWidget*>("PanelShow");
    EXPECT_EQ(show->geometry(), QRect(0, 20, 827, 638));
    EXPECT_EQ(panels.panel(1)->pos(), QPoint(48, 29));
}

TEST(FunctionPanels, LayoutRoundsHalvesToEven)
{
    // An exact half goes to the even neighbour, so 2.5 falls to 2 while 3.5 rises to 4; other
    // values go to the nearest whole number.
    const std::pair<double, int> cases[] = {{2.5, 2}, {3.5, 4}, {-0.5, 0}, {7.4, 7}, {7.6, 8}};
    for (const auto& [value, pixels] : cases)
        EXPECT_EQ(RoundLayoutPixels(value), pixels) << value;
}

}  // namespace
