/*
 * Checks the picker that returns a project node of whichever level the user stops at, the root
 * included. The form takes its title and root name from the session's caption, and the caller runs
 * it modally and then reads NodeId and NodeName. OK needs a current node, while a double click on
 * a node accepts it at once. The selection survives between showings, also after a close, so only
 * the dialog's return value tells a fresh choice from an old one.
 */
#include "component/tree/KXTreeView.h"
#include "component/ProjectFixture.h"
#include "foundation/SessionCaptions.h"
#include "foundation/ModalRunner.h"
#include "rooms/SelectRoomTypeForm.h"
#include "support/DialogScript.h"
#include "support/ScriptedPresenter.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

class SelectRoomTypeFormTest : public ProjectTreeTest {
protected:
    // Looks at direct children only, so each level has to be opened and searched in turn.
    QTreeWidgetItem* child(QTreeWidgetItem* node, const QString& text)
    {
        for (int i = 0; i < node->childCount(); ++i)
            if (node->child(i)->text(0) == text)
                return node->child(i);
        return nullptr;
    }
};
TENEMO_ON_EVERY_ENGINE(SelectRoomTypeFormTest);

TEST_P(SelectRoomTypeFormTest, NamedAfterTheProjectCaptionAndAcceptsTheRoot)
{
    // Set before the form is constructed, since the title is checked before the first showing.
    GRoomTypeCaption = "小区";
    TSelectRoomTypeForm form;
    EXPECT_EQ(form.windowTitle(), "小区选择窗口");
    EXPECT_EQ(form.NodeId(), "G001");
    EXPECT_EQ(form.NodeName(), "小区");

    ScopedModalScript script;
    script.then(Acting<TSelectRoomTypeForm>([](TSelectRoomTypeForm& picker) {
        EXPECT_EQ(picker.KXTreeView()->RootNode()->text(0), "小区");
        Click(picker, "Button_ok");
    }));
    EXPECT_EQ(RunModal(form), QDialog::Accepted);
    EXPECT_EQ(form.NodeId(), "G001");

    // No node at all is refused with the caption in the message.
    ScopedPresenter boxes;
    form.show();
    // Takes away the selection the form starts with; only then can OK be refused, as the root
    // itself is a valid answer.
    form.KXTreeView()->setCurrentItem(nullptr);
    EXPECT_TRUE(form.NodeId().isEmpty());
    EXPECT_TRUE(form.NodeName().isEmpty());
    Click(form, "Button_ok");
    EXPECT_EQ(boxes->texts(), QStringList{"必须选择一个小区节点"});
    EXPECT_TRUE(form.isVisible());
}

TEST_P(SelectRoomTypeFormTest, ReturnsAnyLevelAndKeepsItsStateBetweenShowings)
{
    ScopedModalScript script;
    TSelectRoomTypeForm form;
    script.then(Acting<TSelectRoomTypeForm>([this](TSelectRoomTypeForm& picker) {
        TKXTreeView* tree = picker.KXTreeView();
        QTreeWidgetItem* project = child(tree->RootNode(), "甲苑");
        ASSERT_NE(project, nullptr);
        // The building is looked up only after its project has been opened, since a closed node
        // may hold just a placeholder.
        tree->expandItem(project);
        QTreeWidgetItem* building = child(project, "二栋");
        ASSERT_NE(building, nullptr);
        // A double click is a click followed by the double-click event.
        const QPoint at = tree->visualItemRect(building).center();
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
        EXPECT_EQ(picker.NodeId(), "001002");
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
    }));
    EXPECT_EQ(RunModal(form), QDialog::Accepted);
    EXPECT_EQ(form.NodeId(), "001002");
    EXPECT_EQ(form.NodeName(), "二栋");

    script.then(Acting<TSelectRoomTypeForm>([](TSelectRoomTypeForm& picker) {
        // The node chosen last time is current again, so pressing OK here would return it
        // unchanged.
        EXPECT_EQ(picker.KXTreeView()->GetNodeId(picker.KXTreeView()->currentItem()), "001002");
        Click(picker, "Button_Close");
    }));
    EXPECT_EQ(RunModal(form), QDialog::Rejected);
    EXPECT_EQ(form.NodeId(), "001002");
}

// Like every project picker, the first level follows the user's project rights.
TEST_P(SelectRoomTypeFormTest, FirstLevelFollowsTheUsersProjects)
{
    const auto firstLevel = [](TSelectRoomTypeForm& form) {
        QStringList names;
        QTreeWidgetItem* root = form.KXTreeView()->RootNode();
        for (int i = 0; i < root->childCount(); ++i)
            if (!TKXTreeView::IsPlaceholder(root->child(i)))
                names << root->child(i)->text(0);
        return names;
    };
    TSelectRoomTypeForm form;
    form.show();
    EXPECT_EQ(firstLevel(form), (QStringList{"丙苑", "甲苑"}));
    // Hidden and shown again so that the first level is filled anew with AllProjects on; 乙苑 is the
    // project this user has no right to.
    form.hide();
    form.AllProjects = true;
    form.show();
    EXPECT_EQ(firstLevel(form), (QStringList{"丙苑", "甲苑", "乙苑"}));
}

}  // namespace
