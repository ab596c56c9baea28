/*
 * Drives the window that lists, searches and edits the values of a one-column code table, against
 * a real database. Each test starts with three stored values and a signed-in user whose name and
 * date end up in the stamps. Results are read in two ways: from the table itself, to prove what
 * was saved, and from the window's own query, to prove what is listed and in which order. Messages
 * are caught by a scripted presenter, so a refusal shows up as text and does not block the test.
 */
#include "component/edit/KXDBEdit.h"
#include "component/edit/KXEdit.h"
#include "component/grid/GridTableView.h"
#include "component/grid/KXNDBGrid.h"
#include "component/pick/SelectEditForm.h"
#include "support/DialogScript.h"
#include "foundation/Errors.h"
#include "foundation/SessionStart.h"
#include "foundation/SessionUser.h"
#include "foundation/SqlHelpers.h"
#include "framework/KXQuery.h"
#include "support/SchemaDatabase.h"
#include "support/ScriptedPresenter.h"
#include "support/TypeText.h"

#include <QLabel>
#include <QSqlQuery>
#include <QPushButton>
#include <QApplication>
#include <QItemSelectionModel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

constexpr const char* kTable = "KX_ROOM_TEXT_FIELD1_TABLE";
constexpr const char* kColumn = "ROOM_TEXT_FIELD1";

class SelectEditFormTest : public SchemaDatabaseTest {
protected:
    void SetUp() override
    {
        SchemaDatabaseTest::SetUp();
        // Resets the session first, since the name and date set next would otherwise be wiped
        // again.
        InitSessionGlobals();
        GCurrentUserName = "张三";
        GServerDate = "2024-05-06";
        const QString insert = QString("INSERT INTO %1 (%2, CREATE_NAME, CREATE_DATE) VALUES (?, ?, ?)").arg(kTable, kColumn);
        exec(insert, {"东向", "李四", "2020-01-02"});
        exec(insert, {"南向", "李四", "2020-01-02"});
        // The percent sign lets a test tell a literal search from a wildcard search.
        exec(insert, {"50%朝南", "李四", "2020-01-02"});
        form = std::make_unique<TSelectEditForm>();
        form->SetupCodeTable(kColumn, "朝向", kTable);
        form->show();
    }
    void TearDown() override
    {
        // The form and its query go before the base class takes down the database they use.
        form.reset();
        InitSessionGlobals();
        SchemaDatabaseTest::TearDown();
    }
    QStringList stored()
    {
        QStringList values;
        auto query = OpenSelectQuery(kMainDatabaseName, QString("SELECT %1 FROM %2").arg(kColumn, kTable));
        // The helper returns a query that already stands on its first row. Starting with next()
        // would skip that row, and an empty result ends the loop at once.
        for (bool row = query->isValid(); row; row = query->next())
            values << query->value(0).toString();
        return values;
    }
    QStringList listed()
    {
        QStringList values;
        TKXQuery& q = *form->Query;
        for (int row = 0; row < q.recordCount(); ++row)
            values << q.cellValue(row, q.fieldIndex(kColumn)).toString();
        return values;
    }
    void search(const QString& text)
    {
        form->KXEdit1->setFocus();
        form->KXEdit1->setText(text);
        QTest::keyClick(form->KXEdit1, Qt::Key_Return);
    }

    ScopedPresenter boxes;
    std::unique_ptr<TSelectEditForm> form;
};
TENEMO_ON_EVERY_ENGINE(SelectEditFormTest);

TEST_P(SelectEditFormTest, ListsAndFindsValuesInPinyinOrder)
{
    exec(QString("DELETE FROM %1").arg(kTable));
    for (const char* value : {"王", "李", "张", "安"})
        exec(QString("INSERT INTO %1 (%2) VALUES (?)").arg(kTable, kColumn), {QString(value)});
    QTest::mouseClick(form->button_All, Qt::LeftButton);
    // The order is by pinyin: an, li, wang, zhang. Plain character codes would put 张 second, so
    // this also fails if the sorting falls back to them.
    EXPECT_EQ(listed(), QStringList({"安", "李", "王", "张"}));
    search(" ");  // a blank search lists every value
    EXPECT_EQ(listed(), QStringList({"安", "李", "王", "张"}));
}

TEST_P(SelectEditFormTest, AddsRenamesAndRefusesADuplicate)
{
    EXPECT_EQ(form->windowTitle(), "朝向数据选择编辑窗口");
    EXPECT_EQ(form->Label1->text(), "按回车键进行查找");
    EXPECT_EQ(listed().size(), 3);

    QTest::keyClick(form.get(), Qt::Key_F5);
    EXPECT_EQ(form->Query->state(), DataSetState::Insert);
    EXPECT_EQ(form->Label1->text(), "朝向");
    EXPECT_FALSE(form->button_Ok->isEnabled());
    QTest::keyClick(form->KXDBEdit1, Qt::Key_F3);  // no confirming while adding
    // A result of 0 means that the dialog has not been finished.
    EXPECT_EQ(form->result(), 0);
    TypeText(form->KXDBEdit1, "西向");
    Click(*form, "button_save");
    EXPECT_EQ(form->Query->state(), DataSetState::Browse);
    EXPECT_TRUE(stored().contains("西向"));
    EXPECT_EQ(SelectFirstValue(kMainDatabaseName,
                               QString("SELECT CREATE_NAME FROM %1 WHERE %2 = ?").arg(kTable, kColumn), {"西向"})
                  .toString(),
              "张三");

    // A value that exists is refused and the record stays in insert.
    Click(*form, "button_add");
    TypeText(form->KXDBEdit1, "东向");
    Click(*form, "button_save");
    EXPECT_EQ(boxes->texts(), QStringList{"朝向重复"});
    EXPECT_EQ(form->Query->state(), DataSetState::Insert);
    form->close();
    EXPECT_TRUE(form->isVisible());  // unsaved work keeps the window open
    EXPECT_EQ(boxes->last().text, "必须保存或取消新增、修改的数据");
    Click(*form, "button_cancel");
    // The cancelled insert must leave only the row from the setup.
    EXPECT_EQ(stored().count("东向"), 1);

    // Renaming updates the one row, keeps its creation stamps and writes the edit stamps.
    search("东");
    // Part of a value is enough to find it. This must hold before going on, because Edit works on
    // the current record.
    ASSERT_EQ(listed(), QStringList{"东向"});
    Click(*form, "button_edit");
    form->KXDBEdit1->clear();
    TypeText(form->KXDBEdit1, "正东");
    Click(*form, "button_save");
    const QVariantList row = SelectFirstRow(kMainDatabaseName,
                                            QString("SELECT CREATE_NAME, EDIT_NAME, EDIT_DATE FROM %1 WHERE %2 = ?")
                                                .arg(kTable, kColumn),
                                            {"正东"})
                                 .toList();
    ASSERT_EQ(row.size(), 3);
    EXPECT_EQ(row.at(0).toString(), "李四");
    EXPECT_EQ(row.at(1).toString(), "张三");
    EXPECT_TRUE(row.at(2).toString().startsWith("2024-05-06"));
    EXPECT_FALSE(stored().contains("东向"));
    // Three rows from the setup plus 西向; the rename adds none and the refused duplicate left none.
    EXPECT_EQ(stored().size(), 4);
}

// The value just added is the one OK takes, and the highlight stands on it, wherever the pinyin
// order puts it; OK then gives it.
TEST_P(SelectEditFormTest, TheHighlightFollowsTheValueJustAdded)
{
    QApplication::processEvents();
    // One value sorts before 东向 and 南向 (bei) and the other after them (xi), so the highlight has
    // to move to different places in the list.
    for (const char* value : {"北向", "西向"}) {
        SCOPED_TRACE(value);
        Click(*form, "button_add");
        TypeText(form->KXDBEdit1, value);
        Click(*form, "button_save");
        QApplication::processEvents();
        EXPECT_EQ(form->ChosenValue(), value);
        const QModelIndex current = form->DBGrid->view()->currentIndex();
        ASSERT_TRUE(current.isValid());
        // Both numbers count from zero. The view's current row, its one selected row and the
        // query's record must agree, or OK could take a value other than the highlighted one.
        EXPECT_EQ(current.row(), form->Query->recNo());
        const QModelIndexList selected = form->DBGrid->view()->selectionModel()->selectedRows();
        ASSERT_EQ(selected.size(), 1);
        EXPECT_EQ(selected.first().row(), form->Query->recNo());
    }
    Click(*form, "button_Ok");
    EXPECT_EQ(form->result(), QDialog::Accepted);
    EXPECT_EQ(form->ChosenValue(), "西向");
}

TEST_P(SelectEditFormTest, AValueStopsAtTheBytesItsColumnHolds)
{
    Click(*form, "button_add");
    form->KXDBEdit1->setFocus();
    // The value column holds 50 bytes: 25 Chinese characters, or 24 beside two letters.
    TypeText(form->KXDBEdit1, "ab" + QString(25, u'朝'));
    // The typed text needs 2 + 25 * 2 = 52 bytes. The last character is dropped whole, which
    // leaves 2 + 24 * 2 = 50.
    EXPECT_EQ(form->KXDBEdit1->text(), "ab" + QString(24, u'朝'));
    Click(*form, "button_save");
    EXPECT_TRUE(boxes->texts().isEmpty());
    EXPECT_TRUE(stored().contains("ab" + QString(24, u'朝')));
}

TEST_P(SelectEditFormTest, SearchesLiterallyDeletesAndConfirms)
{
    search("%");
    EXPECT_EQ(listed(), QStringList{"50%朝南"});  // the wildcard is matched as typed
    search("");
    EXPECT_EQ(listed().size(), 3);
    // The quote is part of the text searched for, so nothing matches, and the empty list is what
    // makes F3 complain below.
    search("南'");
    EXPECT_TRUE(listed().isEmpty());
    QTest::keyClick(form.get(), Qt::Key_F3);
    EXPECT_EQ(boxes->texts(), QStringList{"必须选择一个记录"});
    Click(*form, "button_All");
    EXPECT_EQ(listed().size(), 3);

    search("南向");
    // The answer is queued before the click, because the question is asked while the click is
    // being handled.
    boxes->answer(true);
    Click(*form, "button_delete");
    EXPECT_FALSE(stored().contains("南向"));

    Click(*form, "button_All");
    form->Query->first();
    // Read before confirming, to compare with the text that F3 puts into the search field.
    const QString first = form->ChosenValue();
    QTest::keyClick(form.get(), Qt::Key_F3);
    EXPECT_EQ(form->result(), QDialog::Accepted);
    EXPECT_EQ(form->KXEdit1->text(), first);
}

TEST(SelectEditForm, RefusesNamesOutsideTheCatalogue)
{
    TSelectEditForm form;
    // The column, then the table, then the pairing of the two is wrong. The last call shows that a
    // well-formed name is still refused when it does not belong to this table.
    EXPECT_THROW(form.SetupCodeTable("X; DROP TABLE SYS_USER_TABLE", "x", kTable), EInvalidOperation);
    EXPECT_THROW(form.SetupCodeTable(kColumn, "x", "NO_SUCH_TABLE"), EInvalidOperation);
    EXPECT_THROW(form.SetupCodeTable("ROOM_ID", "x", kTable), EInvalidOperation);
}

}  // namespace
