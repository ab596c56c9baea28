#include "foundation/MessageBoxes.h"
#include "foundation/ModalRunner.h"
#include "support/ScriptedPresenter.h"

#include <QDialog>
#include <gtest/gtest.h>

TEST(MessageBoxes, KindsTitlesAndQuestionSuffix)
{
    ScopedPresenter boxes;
    ShowInfoBox("不能保存");
    ShowErrorBox("出错了");
    // One answer is queued for two questions, so the first takes it and the second falls back to
    // No.
    boxes->answer(true);
    EXPECT_TRUE(AskYesNo("是否删除"));
    EXPECT_FALSE(AskYesNo("真的吗?"));  // unanswered counts as No
    ShowSuccessBox("保存成功");

    ASSERT_EQ(boxes->boxes.size(), 5u);
    EXPECT_EQ(boxes->boxes[0].kind, BoxKind::Information);
    EXPECT_EQ(boxes->boxes[0].title, "提示信息");
    EXPECT_EQ(boxes->boxes[1].kind, BoxKind::Error);
    EXPECT_EQ(boxes->boxes[1].title, "错误信息");
    EXPECT_EQ(boxes->boxes[2].title, "提示信息");
    EXPECT_EQ(boxes->boxes[2].text, "是否删除 ?");
    // The suffix is added even when the text already ends in a question mark.
    EXPECT_EQ(boxes->boxes[3].text, "真的吗? ?");
    EXPECT_EQ(boxes->unansweredQuestions, 1);
    // A finished action is reported under the same title, as a success.
    EXPECT_EQ(boxes->boxes[4].kind, BoxKind::Success);
    EXPECT_EQ(boxes->boxes[4].title, "提示信息");
}

TEST(MessageBoxes, OwnerIsActiveWindowOrGiven)
{
    ScopedPresenter boxes;
    ShowInfoBox("无窗口");
    EXPECT_EQ(boxes->last().owner, nullptr);

    QWidget owner;
    owner.show();
    ShowErrorBoxOwned(&owner, "x");
    EXPECT_EQ(boxes->last().owner, &owner);
    boxes->answer(false);
    EXPECT_FALSE(AskYesNoOwned(&owner, "y"));
}

TEST(ModalRunner, ScriptedHandlersAnswerInOrder)
{
    ScopedModalScript script;
    script.then([](QDialog& d) {
        d.setObjectName("first");
        return static_cast<int>(QDialog::Accepted);
    });
    QDialog a, b;
    EXPECT_EQ(RunModal(a), QDialog::Accepted);
    EXPECT_EQ(a.objectName(), "first");
    // The script is used up by now, so the second dialog is rejected and counted as unexpected.
    EXPECT_EQ(RunModal(b), QDialog::Rejected);
    EXPECT_EQ(script.opened(), 2);
    EXPECT_EQ(script.unexpected(), 1);
}
