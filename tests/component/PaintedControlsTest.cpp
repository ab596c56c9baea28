/*
 * Paints each control into an image or sends it simulated input, then compares single pixels,
 * sizes, signals and focus with exact expected values. The small helpers in front grab a widget as
 * an image, switch off text smoothing and search an image for one colour. The web label tests
 * share a fixture that replaces the static opener of the class, so a click is recorded and no
 * browser starts. The remaining tests build their own controls and share nothing.
 */
#include "component/edit/KX3DLabel.h"
#include "component/edit/KXButton.h"
#include "component/edit/KXPanel.h"
#include "component/edit/WebLabel.h"
#include "support/UnreachableInput.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {
// Grabbing renders the widget into a pixmap whether or not it was ever shown, so the painting
// tests need no window on screen.
QImage picture(QWidget* w) { return w->grab().toImage(); }

// Exact colours need text drawn without smoothing.
void sharpText(QWidget* w)
{
    QFont font = w->font();
    font.setPointSize(14);
    font.setStyleStrategy(QFont::NoAntialias);
    w->setFont(font);
}

// Stops at the first exact match; an image without pixels gives false.
bool hasColour(const QImage& image, QColor colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}

TEST(KXPanel, FaceOverShadowWithClampedWidth)
{
    TKXPanel panel;
    panel.SetShadowWidth(15);
    EXPECT_EQ(panel.ShadowWidth(), 10);
    panel.SetShadowWidth(-3);
    EXPECT_EQ(panel.ShadowWidth(), 0);

    panel.resize(60, 30);
    panel.SetShadowWidth(4);
    panel.SetFaceColor(Qt::yellow);
    panel.SetShadowColor(Qt::darkGray);
    panel.SetColor_High(Qt::white);
    panel.SetColor_Low(Qt::black);
    const QImage image = picture(&panel);
    // With a 60 x 30 panel and a shadow of 4 the face covers x 0 to 55 and y 0 to 25. So (57, 27)
    // lies in the shadow, and the bottom edge of the face is at 30 - 1 - 4 = 25.
    EXPECT_EQ(image.pixelColor(10, 10), QColor(Qt::yellow));
    EXPECT_EQ(image.pixelColor(57, 27), QColor(Qt::darkGray));
    EXPECT_EQ(image.pixelColor(10, 0), QColor(Qt::white));   // raised: light top edge
    EXPECT_EQ(image.pixelColor(10, 25), QColor(Qt::black));  // dark bottom edge at height - 1 - S
    // Lowering swaps the two edge colours, so the top edge now takes the low colour.
    panel.SetBorderLine(blLowered);
    EXPECT_EQ(picture(&panel).pixelColor(10, 0), QColor(Qt::black));
}

TEST(KX3DLabel, AutoSizeAddsTheShadowOrTwoPixels)
{
    TKX3DLabel label;
    label.SetDrawType(dtLightInsert);
    label.SetCaption("物业名称");
    const QSize inset = label.size();
    label.SetDrawType(dtShadow);
    label.SetShadowIndent(-4);
    // The inset style adds 2 pixels to the text and the shadow adds the size of its indent
    // whatever the sign: 4 - 2 leaves a difference of 2 each way.
    EXPECT_EQ(label.size(), inset + QSize(2, 2));
    label.SetShadowIndent(60);
    // An indent out of range is refused and the old one kept, unlike the panel's shadow width,
    // which is clamped.
    EXPECT_EQ(label.ShadowIndent(), -4);
    label.SetCaption("&a");
    EXPECT_EQ(label.DrawnText(), "a");
    label.SetShowAccelChar(false);
    EXPECT_EQ(label.DrawnText(), "&a");
}

TEST(KX3DLabel, ADisabledLabelDrawsNoCopies)
{
    TKX3DLabel label;
    sharpText(&label);
    label.SetCaption("HM");
    label.SetDrawType(dtHeavyRaised);
    label.SetLightColor(Qt::red);
    label.SetDarkColor(Qt::blue);
    // Proves that the copies are drawn while enabled; without it the two checks below would also
    // pass on a label that never used these colours.
    EXPECT_TRUE(hasColour(picture(&label), Qt::red));
    label.setEnabled(false);
    const QImage disabled = picture(&label);
    EXPECT_FALSE(hasColour(disabled, Qt::red));
    EXPECT_FALSE(hasColour(disabled, Qt::blue));
}

TEST(KX3DLabel, TheAcceleratorFocusesItsControl)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* other = new QLineEdit;
    auto* label = new TKX3DLabel;
    auto* edit = new QLineEdit;
    layout->addWidget(other);
    layout->addWidget(label);
    layout->addWidget(edit);
    label->SetCaption("名称(&N)");
    label->SetFocusControl(edit);
    window.show();
    // Focus and shortcuts work only in the active window, so the window is activated before the
    // key is sent.
    QApplication::setActiveWindow(&window);
    // Focus starts in the other field, so only the accelerator can have moved it to the edit.
    other->setFocus();
    QTest::keyClick(other, Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), edit);
}

// The opener is static and the lambda captures this fixture, so TearDown must put the previous one
// back before the fixture is gone.
class WebLabelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous = TWebLabel::UrlOpener;
        TWebLabel::UrlOpener = [this](const QUrl& url) {
            opened.append(url.toString());
            return openWorks;
        };
        label.setText("网站");
        label.resize(80, 20);
        label.show();
    }
    void TearDown() override { TWebLabel::UrlOpener = previous; }
    std::function<bool(const QUrl&)> previous;
    QStringList opened;
    bool openWorks = true;
    TWebLabel label;
};

TEST_F(WebLabelTest, OnlyWebAddressesAreOpened)
{
    QSignalSpy errors(&label, &TWebLabel::ErrorLoading);
    // Three of these have no web scheme and the last has no host. Each click must report one error
    // and must not reach the opener.
    for (const char* address : {"file:///etc/passwd", "javascript:alert(1)", "/usr/bin/xterm", "http://"}) {
        label.URLAdd = address;
        QTest::mouseClick(&label, Qt::LeftButton);
    }
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(errors.count(), 4);
    EXPECT_EQ(errors.at(0).at(0).toString(), "Unable to load browser");

    label.URLAdd = "https://example.org/help";
    QTest::mouseClick(&label, Qt::LeftButton);
    EXPECT_EQ(opened, QStringList{"https://example.org/help"});
    EXPECT_EQ(errors.count(), 4);
    // The address is still good, but an opener that returns false counts as a failed load: 4
    // errors become 5.
    openWorks = false;
    QTest::mouseClick(&label, Qt::LeftButton);
    EXPECT_EQ(errors.count(), 5);
}

TEST_F(WebLabelTest, PressColoursTheTextUntilRelease)
{
    const QColor normal = label.FontColour();
    EXPECT_EQ(normal, QColor(0, 0, 255));
    label.URLAdd = "http://example.org";
    QTest::mousePress(&label, Qt::LeftButton);
    EXPECT_EQ(label.FontColour(), label.ClickColor);
    QTest::mouseRelease(&label, Qt::LeftButton);
    EXPECT_EQ(label.FontColour(), normal);
}

TEST(KXButton, SizesAreKeptInRange)
{
    TKXButton button;
    EXPECT_EQ(button.size(), QSize(75, 25));
    button.SetBevelSize(0);
    EXPECT_EQ(button.BevelSize(), 1);
    button.SetSpacing(-5);
    EXPECT_EQ(button.Spacing(), 0);
    QPixmap square(32, 32);
    square.fill(Qt::red);
    button.SetBevelSize(2);
    button.SetStyle(bsAutoSize | bsCenter);
    button.SetPicture(square);
    // The 32 pixel picture plus a bevel of 2 on both sides: 32 + 2 * 2 = 36.
    EXPECT_EQ(button.size(), QSize(36, 36));
}

TEST(KXButton, ALoweredButtonLooksRaisedWhilePressed)
{
    TKXButton button;
    button.SetColor(QColor(100, 100, 100));
    button.SetBevelStyle(bbLowered);
    // The dark shade is the face minus 64 per channel, the light one plus 64: 100 gives 36 and
    // 164. A lowered bevel has its dark side at the top left.
    EXPECT_EQ(picture(&button).pixelColor(0, 0), QColor(36, 36, 36));
    button.setDown(true);
    EXPECT_EQ(picture(&button).pixelColor(0, 0), QColor(164, 164, 164));
    button.SetBevelStyle(bbRaised);
    EXPECT_EQ(picture(&button).pixelColor(0, 0), QColor(36, 36, 36));
    // Each channel is clamped to 0 to 255 by itself: 250 + 64 stops at 255, and below 10 - 64
    // stops at 0.
    EXPECT_EQ(TKXButton::LightOf(QColor(250, 10, 100)), QColor(255, 74, 164));
    EXPECT_EQ(TKXButton::DarkOf(QColor(250, 10, 100)), QColor(186, 0, 36));
}

TEST(KXButton, KeysClickAnEnabledButtonOnly)
{
    QWidget window;
    auto* button = new TKXButton(&window);
    window.show();
    QApplication::setActiveWindow(&window);
    button->setFocus();
    QSignalSpy clicks(button, &QAbstractButton::clicked);
    QTest::keyClick(button, Qt::Key_Space);
    QTest::keyClick(button, Qt::Key_Return);
    EXPECT_EQ(clicks.count(), 2);
    button->setEnabled(false);
    {
        const AllowUnreachableInput allow("keys on a disabled button must not click it");
        QTest::keyClick(button, Qt::Key_Space);
        QTest::keyClick(button, Qt::Key_Return);
    }
    EXPECT_EQ(clicks.count(), 2);

    int accelerator = 0;
    EXPECT_EQ(TKXButton::PlainCaption("收&费", &accelerator), "收费");
    // The position counts in the caption without the mark, so the marked character is at index 1.
    // A caption with no mark overwrites the earlier result with -1.
    EXPECT_EQ(accelerator, 1);
    EXPECT_EQ(TKXButton::PlainCaption("收费", &accelerator), "收费");
    EXPECT_EQ(accelerator, -1);
}

TEST(KXButton, ADisabledCaptionIsEmbossed)
{
    TKXButton button;
    button.SetColor(QColor(100, 100, 100));
    // A bevel would paint the same light and dark shades, so it is switched off and only the text
    // can supply them.
    button.SetBevelStyle(bbNone);
    sharpText(&button);
    button.setText("HM");
    button.setEnabled(false);
    const QImage image = picture(&button);
    EXPECT_TRUE(hasColour(image, QColor(164, 164, 164)));
    EXPECT_TRUE(hasColour(image, QColor(36, 36, 36)));
}
}  // namespace
