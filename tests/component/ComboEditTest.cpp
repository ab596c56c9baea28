/*
 * Exercises an edit with a button at its right end: the room the button takes, when it is shown or
 * enabled, and how keys and clicks reach it. The tests use a small window with the box and a plain
 * edit after it, so that the focus has somewhere to go. Button presses are counted through the
 * ButtonClick signal, while Enter goes through the OnSelect handler.
 */
#include "component/edit/EditButton.h"
#include "component/edit/KXComboEdit.h"
#include "component/edit/KXEdit.h"
#include "framework/KXChild.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {
class ComboWindow : public QWidget {
public:
    ComboWindow()
    {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(box = new TKXComboEdit);
        layout->addWidget(next = new TKXEdit);
        resize(300, 100);
        show();
        QApplication::setActiveWindow(this);
    }
    TKXComboEdit* box;
    TKXEdit* next;
};

TEST(ComboEdit, AHiddenButtonGivesItsRoomBackAndReturnsAtItsFirstWidth)
{
    ComboWindow w;
    w.box->SetButtonWidth(19);
    EXPECT_EQ(w.box->ButtonWidth(), 19);
    // The text margin is the button's width plus 2, here 19 + 2 = 21, which keeps the text from
    // running under the button.
    EXPECT_EQ(w.box->textMargins().right(), 21);
    w.box->SetButtonEnabled(false);
    EXPECT_FALSE(w.box->ButtonShown());
    EXPECT_EQ(w.box->textMargins().right(), 0);
    w.box->SetButtonEnabled(true);
    EXPECT_TRUE(w.box->ButtonShown());
    // The button comes back 21 wide, not with the 19 set above.
    EXPECT_EQ(w.box->ButtonWidth(), 21);

    // With ButtonVisible off a disabled button stays, greyed.
    w.box->SetButtonVisible(false);
    w.box->SetButtonEnabled(false);
    EXPECT_TRUE(w.box->ButtonShown());
    EXPECT_FALSE(w.box->Button()->isEnabled());
}

TEST(ComboEdit, WidthsBelowTwoHideTheButtonAndTooWideOnesAreIgnored)
{
    ComboWindow w;
    // Width 1 hides the button; setting 21 afterwards brings it back, and a width equal to the
    // whole box is ignored, so 21 remains.
    w.box->SetButtonWidth(1);
    EXPECT_FALSE(w.box->ButtonShown());
    w.box->SetButtonWidth(21);
    w.box->SetButtonWidth(w.box->width());
    EXPECT_EQ(w.box->ButtonWidth(), 21);
}

TEST(ComboEdit, AltDownPressesTheButtonAlsoWhenReadOnly)
{
    ComboWindow w;
    QSignalSpy clicks(w.box, &TKXCustomComboEdit::ButtonClick);
    w.box->setFocus();
    // Read-only blocks typing but not the button: the key and the mouse each add one click.
    w.box->SetReadOnly(true);
    QTest::keyClick(w.box, Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(clicks.count(), 1);
    QTest::mouseClick(w.box->Button(), Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 2);
    // Disabling the button also stops the keyboard way to it, so the count stays at 2.
    w.box->SetButtonEnabled(false);
    QTest::keyClick(w.box, Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(clicks.count(), 2);
    // Typing is refused while read-only; so is it without direct input.
    QTest::keyClicks(w.box, "ab");
    EXPECT_TRUE(w.box->text().isEmpty());
    w.box->SetReadOnly(false);
    // The box is writable again here, so it is the direct input setting alone that refuses the
    // letters.
    w.box->SetDirectInput(false);
    QTest::keyClicks(w.box, "ab");
    EXPECT_TRUE(w.box->text().isEmpty());
}

TEST(ComboEdit, ATooLowBoxGrowsToItsMinimumHeight)
{
    ComboWindow w;
    w.box->resize(100, 10);
    EXPECT_GT(w.box->height(), 10);
}

TEST(ComboEdit, EllipsisGlyphHasThreeDots)
{
    const QImage glyph = MakeEllipsisGlyph(21);
    ASSERT_EQ(glyph.size(), QSize(15, 4));
    QString row;
    for (int x = 0; x < glyph.width(); ++x)
        row += glyph.pixelIndex(x, 1) ? '#' : '.';
    // Three dots of two pixels start at x = 1, 6 and 11. The checks below show that at x = 1 the
    // row above is empty and the row below is set.
    EXPECT_EQ(row, ".##...##...##..");
    EXPECT_EQ(glyph.pixelIndex(1, 0), 0);
    EXPECT_EQ(glyph.pixelIndex(1, 2), 1);
    // A very narrow button still gets a glyph one pixel wide, not an empty image.
    EXPECT_EQ(MakeEllipsisGlyph(3).size(), QSize(1, 4));
}

TEST(ComboEdit, EnterRunsTheSelectHandlerBeforeMovingOn)
{
    ComboWindow w;
    auto* child = new TKXChild(&w);
    // Init runs after the window has created both edits.
    child->Init();
    bool take = true;
    int selects = 0;
    w.box->OnSelect = [&](bool& value) {
        ++selects;
        // The handler's answer decides where Enter leads: true keeps the focus in the box, false
        // lets it move on to the next edit.
        value = take;
    };
    w.box->setFocus();
    QTest::keyClick(w.box, Qt::Key_Return);
    EXPECT_EQ(selects, 1);
    EXPECT_EQ(QApplication::focusWidget(), w.box);
    take = false;
    QTest::keyClick(w.box, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w.next);
}
}  // namespace
