/*
 * Checks when a tab control lets the user leave a page. HookChanging puts a check in front of the
 * window's own OnChanging handler: it refuses while a page's dataset is adding a row, or when the
 * master has no records and the first page is showing. Tests click real tabs, since a switch made
 * by code is not held back, and then look at the current page, the messages and the handler's run
 * count.
 */
#include "component/edit/KXPageControl.h"
#include "framework/KXDataSource.h"
#include "framework/KXQuery.h"
#include "support/SchemaDatabase.h"
#include "support/ScriptedPresenter.h"

#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class KXPageControlTest : public SchemaDatabaseTest {
protected:
    void SetUp() override
    {
        SchemaDatabaseTest::SetUp();
        master = new TKXQuery(&window);
        detail = new TKXQuery(&window);
        detailSource = new TKXDataSource(&window);
        detailSource->SetDataSet(detail);
        pages = new TKXPageControl(&window);
        for (const char* caption : {"主档", "明细", "图片"})
            pages->addTab(new QWidget, QString::fromUtf8(caption));
        pages->SetDataSource(2, detailSource);
        // Leaves the permission as it came and only counts its calls, so a test can tell whether
        // the check passed the change on.
        pages->OnChanging = [this](bool&) { ++ownHandlerRuns; };
        window.resize(400, 300);
        pages->resize(400, 300);
        window.show();
    }
    void openMaster(const QString& where)
    {
        master->setSql("SELECT * FROM KX_ROOM_STATUS_TABLE " + where);
        master->OpenData();
        pages->QyMaster = master;
    }
    // Clicks the tab as a user would, because setCurrentIndex goes past the check.
    void clickTab(int index)
    {
        QTabBar* bar = pages->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    }

    ScopedPresenter boxes;
    QWidget window;
    TKXQuery* master;
    TKXQuery* detail;
    TKXDataSource* detailSource;
    TKXPageControl* pages;
    int ownHandlerRuns = 0;
};

TEST_P(KXPageControlTest, RecordBeingAddedKeepsThePage)
{
    openMaster("");
    pages->HookChanging();
    detail->setSql("SELECT * FROM KX_ROOM_STATUS_TABLE");
    detail->OpenData();
    detail->AddRecord();
    // The row is being added in the dataset tied to page 2, yet the move from page 0 to page 1 is
    // refused, so the check is not limited to the pages being left or entered.
    clickTab(1);
    EXPECT_EQ(pages->currentIndex(), 0);
    EXPECT_EQ(boxes->texts(), QStringList{"必须先保存或取消新增的数据或修改后的数据"});
    EXPECT_EQ(ownHandlerRuns, 0);
    // Changing pages from the keyboard must be held back in the same way as a click.
    QTest::keyClick(pages, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(pages->currentIndex(), 0);

    detail->CancelRecord();
    clickTab(1);
    EXPECT_EQ(pages->currentIndex(), 1);
    EXPECT_EQ(ownHandlerRuns, 1);  // the window's handler runs through the check
}

TEST_P(KXPageControlTest, EmptyMasterHoldsOnlyTheFirstPage)
{
    openMaster("WHERE ROOM_STATUS = 'none'");
    pages->HookChanging();
    clickTab(2);
    EXPECT_EQ(pages->currentIndex(), 0);
    EXPECT_EQ(boxes->texts(), QStringList{"没有主档数据记录，不能改变页面"});

    pages->setCurrentIndex(1);  // the window's own code may switch
    clickTab(2);
    clickTab(0);
    EXPECT_EQ(pages->currentIndex(), 0);
    EXPECT_EQ(ownHandlerRuns, 0);  // allowed without asking the window
    // Still only the first refusal: once page 0 has been left by code, the clicks on 2 and 0 bring
    // no further message.
    EXPECT_EQ(boxes->boxes.size(), 1u);
}

// Sets up both reasons for a refusal, an empty master and a row being added, but leaves out
// HookChanging. The click then goes through, and only the handler's allow flag can stop the next
// one.
TEST_P(KXPageControlTest, WithoutTheHookOnlyTheWindowsHandlerDecides)
{
    openMaster("WHERE ROOM_STATUS = 'none'");
    detail->setSql("SELECT * FROM KX_ROOM_STATUS_TABLE");
    detail->OpenData();
    detail->AddRecord();
    clickTab(1);
    EXPECT_EQ(pages->currentIndex(), 1);
    EXPECT_EQ(ownHandlerRuns, 1);
    pages->OnChanging = [](bool& allow) { allow = false; };
    clickTab(2);
    EXPECT_EQ(pages->currentIndex(), 1);
    EXPECT_TRUE(boxes->boxes.empty());
    detail->CancelRecord();
}

TENEMO_ON_EVERY_ENGINE(KXPageControlTest);

}  // namespace
