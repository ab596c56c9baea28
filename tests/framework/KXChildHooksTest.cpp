/*
 * Checks what a TKXChild does to the window it is placed in: moving the focus by keys, passing on
 * key, show, minimise and close events, placing the window and setting its fonts. HookedWindow
 * offers one control of each relevant sort, and KXChildHooksTest calls Init() before showing it,
 * as the hooks are expected to work from then on. KXChildCloseTest adds a real dataset, because
 * closing depends on whether a record is still being added or changed.
 */
#include "framework/KXChild.h"
#include "framework/KXQuery.h"
#include "support/SchemaDatabase.h"
#include "support/ScriptedPresenter.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

namespace {
// A window with two edits, a memo, a grid and a last edit, in that tab order.
class HookedWindow : public QWidget {
public:
    HookedWindow()
    {
        auto* layout = new QVBoxLayout(this);
        // The list is evaluated from left to right, so the members are assigned, and the controls
        // created, in the order that the focus tests rely on. The label comes last and is there
        // for the font test.
        for (QWidget* w : {static_cast<QWidget*>(first = new QLineEdit), static_cast<QWidget*>(second = new QLineEdit),
                           static_cast<QWidget*>(memo = new QPlainTextEdit), static_cast<QWidget*>(grid = new QTableView),
                           static_cast<QWidget*>(last = new QLineEdit), static_cast<QWidget*>(title = new QLabel("标题"))})
            layout->addWidget(w);
        grid->setModel(&model);
        model.setRowCount(3);
        model.setColumnCount(2);
        child = new TKXChild(this);
        child->Language = "GB";
    }
    // Sets the focus itself, so a step does not depend on where the previous one left it.
    void press(QWidget* w, Qt::Key key)
    {
        w->setFocus();
        QTest::keyClick(w, key);
    }
    QStandardItemModel model;
    QLineEdit *first, *second, *last;
    QPlainTextEdit* memo;
    QTableView* grid;
    QLabel* title;
    TKXChild* child;
};

class KXChildHooksTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.child->Init();
        window.show();
        window.activateWindow();
        // The focus checks need an active window, and this makes it active without waiting for the
        // window system.
        QApplication::setActiveWindow(&window);
    }
    HookedWindow window;
};

TEST_F(KXChildHooksTest, EnterAndArrowsMoveTheFocusExceptInMemosAndGrids)
{
    window.press(window.first, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), window.second);
    window.press(window.second, Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), window.memo);
    window.press(window.second, Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), window.first);

    // Up belongs to the memo, which needs it to move between lines. Return, however, leaves the
    // memo and must not add a line break to its text.
    window.press(window.memo, Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), window.memo);
    window.press(window.memo, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), window.grid);
    EXPECT_TRUE(window.memo->toPlainText().isEmpty());

    window.press(window.grid, Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), window.grid);
    window.press(window.grid, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), window.last);

    // With EnterMove off, Return leaves the focus where it is.
    window.child->EnterMove = false;
    window.press(window.first, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), window.first);
}

TEST_F(KXChildHooksTest, TheWindowsKeyHandlerSeesEveryKeyAndCanConsumeIt)
{
    QList<int> seen;
    // The key is passed by reference, and setting it to 0 consumes it. Return is still seen here
    // although it also moves the focus.
    window.child->OnKeyDown = [&](int& key, Qt::KeyboardModifiers) {
        seen.append(key);
        if (key == Qt::Key_F5)
            key = 0;
    };
    window.press(window.first, Qt::Key_Return);
    window.press(window.first, Qt::Key_F5);
    window.press(window.first, Qt::Key_A);
    EXPECT_EQ(seen, (QList<int>{Qt::Key_Return, Qt::Key_F5, Qt::Key_A}));
    EXPECT_EQ(window.first->text(), "a");
}

TEST_F(KXChildHooksTest, TheWindowsShowHandlerRunsOnTheFirstShowOnly)
{
    QWidget other;
    auto* child = new TKXChild(&other);
    int shows = 0;
    // Set before the first show, because a later show no longer calls it.
    child->OnShow = [&] { ++shows; };
    child->Init();
    other.show();
    other.hide();
    other.show();
    EXPECT_EQ(shows, 1);
}

TEST_F(KXChildHooksTest, MinimisingAndRestoringReportToTheMainWindow)
{
    QSignalSpy hidden(window.child, &TKXChild::formHidden);
    QSignalSpy shown(window.child, &TKXChild::formShown);
    // On restoring, the window is moved to this top position, which is checked through y() below.
    window.child->RestoreTop = 160;
    window.setWindowState(Qt::WindowMinimized);
    EXPECT_EQ(hidden.count(), 1);
    EXPECT_TRUE(window.child->Minimized());
    window.setWindowState(Qt::WindowNoState);
    EXPECT_EQ(shown.count(), 1);
    EXPECT_FALSE(window.child->Minimized());
    EXPECT_EQ(window.y(), 160);
    EXPECT_EQ(hidden.at(0).at(0).value<QWidget*>(), &window);
}

// The main window is never shown; its size is enough for the calculation. Qt::Window makes the
// module a window of its own although it has a parent.
TEST_F(KXChildHooksTest, ShowChildFormCentresUnderTheMainWindow)
{
    QWidget main;
    main.resize(1000, 700);
    QWidget module(&main, Qt::Window);
    module.resize(600, 400);
    auto* child = new TKXChild(&module);
    // With NotTopShow set, the window must not get the stays-on-top flag.
    child->NotTopShow = true;
    child->Init();
    QSignalSpy shown(child, &TKXChild::formShown);
    EXPECT_EQ(child->ShowChildForm(90), &module);
    EXPECT_TRUE(module.isVisible());
    EXPECT_FALSE(module.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(shown.count(), 1);
    // Top (700 - 400) / 2 + 5 capped at 90; left (1000 - 600) / 2 - 1.
    EXPECT_EQ(module.pos(), QPoint(199, 90));
    // A tag of 10 replaces the centring with the fixed position (-4, -4).
    module.setProperty("tag", 10);
    child->ShowChildForm(90);
    EXPECT_EQ(module.pos(), QPoint(-4, -4));
}

TEST_F(KXChildHooksTest, WindowFontsByLanguageGoThroughTheSubstitution)
{
    // font() gives the family that was asked for, whereas QFontInfo gives the one really used.
    // Checking both shows that the name stays 宋体 while a substitute draws the text.
    EXPECT_EQ(window.first->font().family(), "宋体");
    EXPECT_EQ(window.first->font().pointSize(), 9);
    EXPECT_EQ(window.title->font().pointSize(), 9);
    EXPECT_TRUE(QFontInfo(window.first->font()).family().contains("WenQuanYi", Qt::CaseInsensitive))
        << QFontInfo(window.first->font()).family().toStdString();

    HookedWindow big5;
    // A label with tag 1 keeps its own font: its 14 points survive, while the grid gets the 10
    // points of BIG5. The untagged label above was set to 9.
    big5.title->setProperty("tag", 1);
    QFont titleFont = big5.title->font();
    titleFont.setPointSize(14);
    big5.title->setFont(titleFont);
    // The constructor has set GB, so the language is changed before Init() applies the fonts.
    big5.child->Language = "BIG5";
    big5.child->Init();
    EXPECT_EQ(big5.grid->font().pointSize(), 10);
    EXPECT_EQ(big5.last->font().family(), "新細明體");
    EXPECT_EQ(big5.title->font().pointSize(), 14);
}

// --- closing ----------------------------------------------------------------------------------

class KXChildCloseTest : public SchemaDatabaseTest {
protected:
    void SetUp() override
    {
        SchemaDatabaseTest::SetUp();
        query = new TKXQuery(&window);
        query->setObjectName("Query");
        query->setSql("SELECT * FROM SYS_COMPOSE_TABLE");
        child = new TKXChild(&window);
        child->Init();
        window.show();
        query->OpenData();
    }
    QWidget window;
    TKXQuery* query;
    TKXChild* child;
};

TEST_P(KXChildCloseTest, UnsavedChangesKeepTheWindowOpen)
{
    ScopedPresenter boxes;
    QSignalSpy closed(child, &TKXChild::formClosed);
    query->AddRecord();
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->last().text, "必须先保存或取消新增的数据或修改后的数据");
    EXPECT_EQ(boxes->last().title, "提示信息");
    // A refused close must not be announced, so the signal appears only after the record is
    // cancelled and the window really closes.
    EXPECT_EQ(closed.count(), 0);

    query->CancelRecord();
    EXPECT_TRUE(window.close());
    EXPECT_EQ(closed.count(), 1);
}

TEST_P(KXChildCloseTest, DatasetsWithATagAreNotChecked)
{
    ScopedPresenter boxes;
    // A nonzero tag on the dataset exempts it from the check, so the window closes in spite of the
    // pending record.
    query->setProperty("tag", 1);
    query->AddRecord();
    EXPECT_TRUE(window.close());
    EXPECT_TRUE(boxes->boxes.empty());
}

TEST_P(KXChildCloseTest, TheCloseMessageGoesOutOnce)
{
    QSignalSpy closed(child, &TKXChild::formClosed);
    int asked = 0;
    // Refuses the first time (1 > 1 is false) and agrees from the second on. The question is thus
    // asked on all three closes, while formClosed goes out just once, even after the window was
    // shown again.
    child->OnCloseQuery = [&](bool& canClose) { canClose = ++asked > 1; };
    EXPECT_FALSE(window.close());
    EXPECT_EQ(closed.count(), 0);
    EXPECT_TRUE(window.close());
    window.show();
    EXPECT_TRUE(window.close());
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(asked, 3);
}

TEST_P(KXChildCloseTest, DestroyingClosesTheDatasets)
{
    int destroyed = 0;
    child->OnDestroy = [&] { ++destroyed; };
    // Called directly, so the dataset can still be examined while its window exists.
    child->FormDestroy();
    EXPECT_FALSE(query->isActive());
    EXPECT_EQ(destroyed, 1);
}

TENEMO_ON_EVERY_ENGINE(KXChildCloseTest);
}  // namespace
