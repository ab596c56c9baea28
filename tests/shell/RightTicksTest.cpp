/*
 * Checks how a user's rights to one program are loaded, ticked and written, with the rule that
 * edit, print and audit carry browse along. A test loads a user, group and program, changes ticks,
 * and then reads the table directly, so it sees what was stored and not just what the object
 * holds. Loading comes first, since a tick without a loaded program writes nothing.
 */
#include "foundation/SqlHelpers.h"
#include "framework/KXChild.h"
#include "shell/RightTicks.h"
#include "support/RightsFixture.h"
#include "support/SchemaDatabase.h"
#include "support/ScriptedPresenter.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Group 6 holds "收费类别资料录入编辑" (program 1: edit and browse apply, print and audit do not).
class RightTicksTest : public SchemaDatabaseTest {
protected:
    void SetUp() override
    {
        SchemaDatabaseTest::SetUp();
        InsertRightsUser("U1");
        // Program 90 has all six flags on. Program 91 has browse off while edit applies, its other
        // flags left unset, and program 92 has all six off.
        exec("INSERT INTO SYS_PROGRAM_TABLE (COMPOSE_ID, PROGRAM_ID, PROGRAM_NAME, ADD_RIGHT, BROWSE_RIGHT, PRINT_RIGHT, "
             "VERIFY_RIGHT, CURRENCY_RIGHT, EDIT_RIGHT) VALUES (6, 90, '全部适用', '是', '是', '是', '是', '是', '是')");
        exec("INSERT INTO SYS_PROGRAM_TABLE (COMPOSE_ID, PROGRAM_ID, PROGRAM_NAME, ADD_RIGHT, BROWSE_RIGHT) "
             "VALUES (6, 91, '无浏览', '是', '否')");
        exec("INSERT INTO SYS_PROGRAM_TABLE (COMPOSE_ID, PROGRAM_ID, PROGRAM_NAME, ADD_RIGHT, BROWSE_RIGHT, PRINT_RIGHT, "
             "VERIFY_RIGHT, CURRENCY_RIGHT, EDIT_RIGHT) VALUES (6, 92, '都不适用', '否', '否', '否', '否', '否', '否')");
        // The child belongs to the window and is not deleted here. The ticks are declared last, so
        // they are destroyed before the window and its child.
        child = new TKXChild(&window);
        child->DataBaseName = kMainDatabaseName;
        ticks = std::make_unique<TRightTicks>(*child);
    }

    QString stored(const QString& program, TRightBox box)
    {
        // A column name cannot be a bound value, so it is put into the text, while the program
        // number is bound.
        return SelectFirstValue(kMainDatabaseName,
                                QString("SELECT %1 FROM SYS_RIGHT_TABLE WHERE USE_ID = 'U1' AND COMPOSE_ID = 6 AND "
                                        "PROGRAM_ID = ?")
                                    .arg(TRightTicks::Column(box)),
                                {program.toInt()})
            .toString();
    }
    QStringList storedAll(const QString& program)
    {
        QStringList values;
        for (int box = 0; box < kRightBoxCount; ++box)
            values << stored(program, TRightBox(box));
        return values;
    }

    ScopedPresenter boxes;
    QWidget window;
    TKXChild* child = nullptr;
    std::unique_ptr<TRightTicks> ticks;
};
TENEMO_ON_EVERY_ENGINE(RightTicksTest);

TEST_P(RightTicksTest, LoadsApplicabilityAndStoredRights)
{
    GrantRights("U1", "基本数据录入编辑", "收费类别资料录入编辑", {"BROWSE_RIGHT", "PRINT_RIGHT"});
    ASSERT_TRUE(ticks->Load("U1", "6", "1"));
    EXPECT_TRUE(ticks->Loaded());
    EXPECT_TRUE(ticks->Enabled(CB1));
    EXPECT_TRUE(ticks->Enabled(CB2));
    EXPECT_FALSE(ticks->Enabled(CB3));
    EXPECT_FALSE(ticks->Enabled(CB5));  // a null flag does not apply
    EXPECT_TRUE(ticks->Ticked(CB2));
    EXPECT_FALSE(ticks->Ticked(CB3));  // stored, but the right does not apply here
    EXPECT_FALSE(ticks->Ticked(CB1));
    EXPECT_TRUE(boxes->texts().isEmpty());

    // The first round starts from the rights loaded above, with browse ticked, so a refused load
    // must also clear what was there. The blank group shows that a space counts as empty.
    for (const auto& [user, group, program, refusal] :
         {std::tuple{"", "6", "1", "用户编号为空"}, {"U1", " ", "1", "程序组编号为空"}, {"U1", "6", "", "程序编号为空"}}) {
        boxes->boxes.clear();
        EXPECT_FALSE(ticks->Load(user, group, program));
        EXPECT_EQ(boxes->texts(), QStringList{refusal});
        EXPECT_FALSE(ticks->Loaded());
        EXPECT_FALSE(ticks->Ticked(CB2));
    }
    ticks->SetTicked(CB1, true);  // not loaded: nothing is written
    EXPECT_EQ(stored("1", CB1), "否");
}

TEST_P(RightTicksTest, EditPrintAndAuditNeedBrowse)
{
    ASSERT_TRUE(ticks->Load("U1", "6", "90"));
    for (TRightBox box : {CB1, CB3, CB4}) {
        // Browse cannot be cleared while one of the other three is ticked, so the last untick is
        // the one that counts. Without it the second round would start with browse still on from
        // the first.
        ticks->SetTicked(CB2, false);
        ticks->SetTicked(CB1, false);
        ticks->SetTicked(CB3, false);
        ticks->SetTicked(CB4, false);
        ticks->SetTicked(CB2, false);
        ASSERT_EQ(stored("90", CB2), "否");
        ticks->SetTicked(box, true);
        EXPECT_EQ(stored("90", box), "是");
        EXPECT_TRUE(ticks->Ticked(CB2));
        EXPECT_EQ(stored("90", CB2), "是");
        // Browse snaps back while the box stays ticked; unticking the box leaves browse.
        ticks->SetTicked(CB2, false);
        EXPECT_TRUE(ticks->Ticked(CB2));
        EXPECT_EQ(stored("90", CB2), "是");
        ticks->SetTicked(box, false);
        EXPECT_EQ(stored("90", box), "否");
        EXPECT_EQ(stored("90", CB2), "是");
    }
    // Collect and manage stand alone.
    ticks->SetTicked(CB2, false);
    ticks->SetTicked(CB6, true);
    ticks->SetTicked(CB5, true);
    EXPECT_EQ(storedAll("90"), (QStringList{"否", "否", "否", "否", "是", "是"}));
    EXPECT_EQ(stored("90", CB2), "否");
}

TEST_P(RightTicksTest, EditWithoutTheBrowseFlagStillWritesBrowse)
{
    ASSERT_TRUE(ticks->Load("U1", "6", "91"));
    // The box is disabled, yet the rule writes browse all the same: it does not ask whether browse
    // applies to the program.
    EXPECT_FALSE(ticks->Enabled(CB2));
    ticks->SetTicked(CB1, true);
    EXPECT_EQ(stored("91", CB1), "是");
    EXPECT_EQ(stored("91", CB2), "是");
}

TEST_P(RightTicksTest, SelectAllAndInvert)
{
    ASSERT_TRUE(ticks->Load("U1", "6", "1"));
    ticks->SelectAll();
    EXPECT_EQ(storedAll("1"), (QStringList{"是", "是", "否", "否", "否", "否"}));
    // Both are ticked here. Were browse unticked first it would snap back, and the result would be
    // 否 for edit but 是 for browse.
    ticks->Invert();
    // Edit goes first and browse is unticked after it, so browse ends unticked.
    EXPECT_EQ(storedAll("1"), (QStringList{"否", "否", "否", "否", "否", "否"}));
    ticks->Invert();
    EXPECT_EQ(storedAll("1"), (QStringList{"是", "是", "否", "否", "否", "否"}));

    ASSERT_TRUE(ticks->Load("U1", "6", "92"));
    ticks->SelectAll();
    EXPECT_EQ(storedAll("92"), (QStringList{"否", "否", "否", "否", "否", "否"}));
    ASSERT_TRUE(ticks->Load("U1", "6", "90"));
    ticks->SelectAll();
    EXPECT_EQ(storedAll("90"), QStringList(6, "是"));
}

}  // namespace
