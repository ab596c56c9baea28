/*
 * Checks which colours and fonts the edits of one window end up with once a TKXChild on that
 * window has run Init(). The edits differ in type, tag property and font, and all of these are set
 * before Init(), as are the child's language and colours. The assertions then read palettes, focus
 * colours and fonts back from the edits, and the browse and edit colours from the data source.
 */
#include "component/edit/KXDBEdit.h"
#include "component/edit/KXDBMemo.h"
#include "component/edit/KXEdit.h"
#include "framework/FormControls.h"
#include "framework/KXChild.h"
#include "framework/KXDataSource.h"

#include <gtest/gtest.h>

namespace {
QColor base(QWidget* w) { return w->palette().color(QPalette::Base); }

TEST(WindowSettings, EditsTakeTheSessionColoursByTheirTags)
{
    QWidget window;
    auto* plain = new TKXEdit(&window);
    auto* display = new TKXDBEdit(&window);
    display->setProperty("tag", 3);
    auto* editable = new TKXEdit(&window);
    editable->setProperty("tag", 100);
    auto* memo = new TKXDBMemo(&window);
    memo->setProperty("tag", 10);
    QFont memoFont = memo->font();
    memoFont.setFamily("DejaVu Sans");
    memoFont.setPointSize(15);
    memo->setFont(memoFont);
    auto* sized = new TKXEdit(&window);
    sized->setProperty("tag", 10);
    QFont sizedFont = sized->font();
    sizedFont.setPointSize(15);
    sized->setFont(sizedFont);
    auto* ds = new TKXDataSource(&window);

    auto* child = new TKXChild(&window);
    child->Language = "GB";
    // Red sits in the low byte: 0x0000FF is expected back as Qt::red, 0xFF0000 as Qt::blue and
    // 0x00FFFF as Qt::yellow.
    child->Color = 0x0000FF;
    child->LabelColor = 0x00FF00;
    child->EditColor = 0xFF0000;
    child->ColorOnFocus = 0x00FFFF;
    child->Init();

    EXPECT_EQ(base(plain), QColor(Qt::red));
    EXPECT_EQ(plain->ColorOnFocus(), QColor(Qt::red));  // the focus pair is the browse colour too
    EXPECT_EQ(base(display), QColor(Qt::green));
    EXPECT_EQ(base(editable), QColor(Qt::blue));
    EXPECT_EQ(editable->ColorOnFocus(), QColor(Qt::yellow));
    // The data source is expected to hold the raw numbers, not QColor values.
    EXPECT_EQ(ds->BrowseColor, 0x0000FFu);
    EXPECT_EQ(ds->EditColor, 0xFF0000u);
    // Tag 10: a memo keeps its whole font, an edit keeps its size.
    EXPECT_EQ(memo->font().pointSize(), 15);
    EXPECT_EQ(memo->font().family(), "DejaVu Sans");
    EXPECT_EQ(sized->font().pointSize(), 15);
    EXPECT_EQ(sized->font().family(), "宋体");
    EXPECT_EQ(plain->font().pointSize(), 9);
}
}  // namespace
