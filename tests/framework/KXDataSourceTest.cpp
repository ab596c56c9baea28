/*
 * Checks how a data source switches a window's buttons and grids as its query moves between
 * browsing, editing and inserting. The fixture holds one window whose buttons, query and rights
 * component are wired by hand. A test loads a user's rights through the child component, passes
 * them to the data source, then changes the query's state and reads back which buttons and grids
 * are enabled. The grid tests add the tag rule, and the last test turns the automatic switching
 * off.
 */
#include "framework/KXChild.h"
#include "framework/KXDataSource.h"
#include "framework/KXQuery.h"
#include "support/RightsFixture.h"
#include "support/SchemaDatabase.h"
#include "support/ScriptedPresenter.h"

#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <map>

namespace {
// A list window's tool bar, its grid and its query over the program groups.
class ToolBarWindow : public QWidget {
public:
    ToolBarWindow()
    {
        for (const char* name : {"button_add", "button_edit", "button_delete", "button_save", "button_cancel",
                                 "button_print", "button_check", "button_find", "button_close"}) {
            auto* b = new QToolButton(this);
            b->setObjectName(name);
            buttons[name] = b;
        }
        grid = new QTableView(this);
        grid->setModel(&model);
        query = new TKXQuery(this);
        query->setSql("SELECT * FROM SYS_COMPOSE_TABLE ORDER BY COMPOSE_ID");
        ds = new TKXDataSource(this);
        ds->SetDataSet(query);
        query->KXDS = ds;
        // The close button is created above but not handed over here. The first test assigns it
        // itself, so in the other tests the data source holds no pointer to it.
        ds->ButtonAdd = buttons["button_add"];
        ds->ButtonEdit = buttons["button_edit"];
        ds->ButtonDelete = buttons["button_delete"];
        ds->ButtonSave = buttons["button_save"];
        ds->ButtonCancel = buttons["button_cancel"];
        ds->ButtonPrint = buttons["button_print"];
        ds->ButtonCheck = buttons["button_check"];
        ds->ButtonFind = buttons["button_find"];
        child = new TKXChild(this);
        child->DataBaseName = kMainDatabaseName;
    }
    QStringList enabled() const
    {
        QStringList names;
        // The prefix "button_" has seven characters, so mid(7) turns "button_add" into "add".
        // Expected lists in the tests must be in sorted order to match.
        for (const auto& [name, b] : buttons)
            if (b->isEnabled())
                names.append(QString::fromStdString(name).mid(7));
        names.sort();
        return names;
    }
    std::map<std::string, QToolButton*> buttons;
    QStandardItemModel model;
    QTableView* grid;
    TKXQuery* query;
    TKXDataSource* ds;
    TKXChild* child;
};

class KXDataSourceTest : public SchemaDatabaseTest {
protected:
    void SetUp() override
    {
        SchemaDatabaseTest::SetUp();
        window.query->OpenData();
        window.ds->ActiveColor = true;
    }
    // Reads the rights row of the user for one fixed program and hands it to the data source. The
    // query's state does not change here, so the buttons are refreshed by calling the state hook
    // directly.
    void takeRightsOf(const QString& user)
    {
        TRightsRecord rights;
        window.child->GetRights("物业收费管理", "物业资料录入编辑", rights, user);
        window.ds->SetRights(rights);
        window.ds->HookStateChange();
    }
    // Declared before the window, so it is built first and destroyed last: messages are still
    // captured while the window goes away.
    ScopedPresenter boxes;
    ToolBarWindow window;
};

TEST_P(KXDataSourceTest, ButtonsFollowStateAndEachActionsOwnRight)
{
    InsertRightsUser("CLERK");
    InsertRightsUser("LEAD");
    InsertRightsUser("EDITOR");
    GrantRights("CLERK", "物业收费管理", "物业资料录入编辑", {"ADD_RIGHT", "BROWSE_RIGHT"});
    GrantRights("LEAD", "物业收费管理", "物业资料录入编辑",
                {"ADD_RIGHT", "EDIT_RIGHT", "DELETE_RIGHT", "BROWSE_RIGHT", "PRINT_RIGHT", "VERIFY_RIGHT"});
    GrantRights("EDITOR", "物业收费管理", "物业资料录入编辑", {"EDIT_RIGHT", "DELETE_RIGHT", "PRINT_RIGHT"});
    struct Case {
        QString user;
        QStringList browsing;
    } cases[] = {
        // The add right ("编辑") adds, changes and deletes.
        {"CLERK", {"add", "close", "delete", "edit", "find"}},
        {"LEAD", {"add", "check", "close", "delete", "edit", "find", "print"}},
        // The edit right is the cash desk's: without the add right nothing changes records.
        {"EDITOR", {"close", "find", "print"}},
        {"NOBODY", {"close", "find"}},
    };
    // Without this the close button would stay enabled during editing and the expected list of
    // "cancel" and "save" would not match.
    window.ds->Button_Close = window.buttons["button_close"];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.user.toStdString());
        takeRightsOf(c.user);
        EXPECT_EQ(window.enabled(), c.browsing);
        // The edit is started on the query itself, not through a button, so it works for NOBODY
        // too. While editing, the enabled set is the same for each user; rights show again after
        // the cancel.
        window.query->EditRecord();
        EXPECT_EQ(window.enabled(), (QStringList{"cancel", "save"}));
        EXPECT_FALSE(window.grid->isEnabled());
        window.query->CancelRecord();
        EXPECT_EQ(window.enabled(), c.browsing);
        EXPECT_TRUE(window.grid->isEnabled());
    }
    EXPECT_TRUE(boxes->boxes.empty());
}

TEST_P(KXDataSourceTest, AGridWithTagOneStaysUsableWhileEditing)
{
    takeRightsOf("NOBODY");
    // The tag is set after the rights were taken, so it has to be read when the state changes and
    // not remembered from earlier.
    window.grid->setProperty("tag", 1);
    window.query->AddRecord();
    EXPECT_TRUE(window.grid->isEnabled());
    window.query->CancelRecord();
}

// A grid made of several widgets, as the layout grid is.
class WrappedGrid : public QWidget, public IKXPlainGrid {
public:
    explicit WrappedGrid(QWidget* parent) : QWidget(parent), view(new QTableView(this)) {}
    int gridTag() const override { return property("tag").toInt(); }
    void setGridEnabled(bool enabled) override { setEnabled(enabled); }
    void markFieldsNotApplied() override {}
    void applyFieldsData() override {}
    QTableView* view;
};

TEST_P(KXDataSourceTest, GridsAreTreatedWholeByTheirOwnTag)
{
    auto* kept = new WrappedGrid(&window);
    kept->setProperty("tag", 1);
    auto* locked = new WrappedGrid(&window);
    takeRightsOf("NOBODY");
    window.query->EditRecord();
    EXPECT_TRUE(kept->isEnabled());
    // The inner view is a table view without a tag of its own. Treated as a separate grid it would
    // be disabled, so this line shows that the wrapper's tag decides for the whole.
    EXPECT_TRUE(kept->view->isEnabled());
    EXPECT_FALSE(locked->isEnabled());
    window.query->CancelRecord();
    EXPECT_TRUE(locked->isEnabled());
}

TEST_P(KXDataSourceTest, WithActiveColorOffOnlyTheWindowsHandlerRuns)
{
    int calls = 0;
    window.ds->OnStateChange = [&](QObject*) { ++calls; };
    takeRightsOf("NOBODY");
    // Taking the rights calls the state hook and may already have run the handler, so the count
    // starts again here.
    calls = 0;
    window.ds->ActiveColor = false;
    window.query->edit();
    EXPECT_EQ(calls, 1);
    // With ActiveColor off the edit leaves buttons and grid as they were while browsing: save
    // stays disabled and the grid usable, though the handler was called once.
    EXPECT_FALSE(window.buttons["button_save"]->isEnabled());
    EXPECT_TRUE(window.grid->isEnabled());
    window.query->cancel();
    EXPECT_EQ(calls, 2);
}

TENEMO_ON_EVERY_ENGINE(KXDataSourceTest);
}  // namespace
