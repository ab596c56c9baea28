/*
 * Drives a creation progress window through step and note, then reads the result from the form on
 * screen, which is looked up among the top-level widgets because the factory hands back only a
 * TaskProgress. The label starts empty and is read only after a note and a further step.
 * Destroying the progress object must also take the window away.
 */
#include "component/dialog/CreationProgressWindow.h"
#include "component/dialog/KXThread.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <gtest/gtest.h>

namespace {

TThreadForm* shownProgressWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* form = qobject_cast<TThreadForm*>(window); form && form->isVisible())
            return form;
    return nullptr;
}

TEST(CreationProgressWindow, NamesTheTableItCreatesBesideTheBar)
{
    std::unique_ptr<TaskProgress> progress = MakeCreationProgressWindow("正在建立数据库.....", true);
    TThreadForm* window = shownProgressWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "正在建立数据库.....");
    EXPECT_TRUE(window->statusText()->text().isEmpty());

    progress->step(1, 360);
    EXPECT_TRUE(window->statusText()->text().isEmpty());
    progress->note("正在建立数据表：KX_ROOM_TABLE");
    progress->step(90, 360);
    EXPECT_EQ(window->statusText()->text(), "正在建立数据表：KX_ROOM_TABLE");
    // The bar does not hold the raw step: 90 of 360 reads as 45.
    EXPECT_EQ(window->bar(1)->value(), 45);
    EXPECT_TRUE(window->statusText()->isVisibleTo(window));
    EXPECT_FALSE(window->statusText()->geometry().intersects(window->bar(1)->geometry()));

    progress.reset();
    EXPECT_EQ(shownProgressWindow(), nullptr);
}

}  // namespace
