/*
 * Opens option windows under a script that plays the user, and checks the answer, the preselected
 * option and the measured layout; a second part checks the counting messages of a query run. A
 * scripted answer must be queued before the call that opens the window, since that call returns
 * only once the window is answered. Answer records what the window showed in a Seen and then
 * performs the clicks or keys of the test.
 */
#include "component/pick/ChoiceDialogs.h"
#include "component/dialog/QueryWithProgress.h"
#include "component/pick/SelectItemBaseForm.h"
#include "foundation/Errors.h"
#include "framework/KXQuery.h"
#include "support/DialogScript.h"
#include "support/QtPrinters.h"
#include "support/SchemaDatabase.h"
#include "support/ScriptedPresenter.h"

#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// What the scripted runner saw of an option window when it showed.
struct Seen {
    QString title;
    QStringList options;
    // An index from zero, unlike the answers of the choosing functions, which count from one and
    // use 0 for cancel.
    int selected = -1;
    int groupHeight = 0;
    int windowHeight = 0;
    bool hasClose = false;
    bool optionsWhole = true;  // every option as tall as it needs and inside the group
};

// Builds a handler that shows the window, measures it, acts on it and returns its result. It holds
// seen by reference, so the Seen must live until the handler has run, while act is kept as a copy.
ModalHandler Answer(Seen& seen, std::function<void(SelectItemBaseForm&)> act)
{
    return [&seen, act](QDialog& dialog) {
        // The cast to a reference throws when some other kind of dialog opens, so the wrong window
        // cannot pass as the expected one.
        auto& form = dynamic_cast<SelectItemBaseForm&>(dialog);
        // The window has to be shown before it is measured, so that the layout has given the
        // buttons and the group their real sizes.
        form.show();
        seen.title = form.windowTitle();
        for (QRadioButton* button : form.RadioGroup->findChildren<QRadioButton*>()) {
            seen.options << button->text();
            seen.optionsWhole = seen.optionsWhole && button->height() >= button->sizeHint().height() &&
                                form.RadioGroup->rect().contains(button->geometry());
        }
        seen.selected = form.selectedIndex();
        seen.groupHeight = form.RadioGroup->height();
        seen.windowHeight = form.height();
        seen.hasClose = form.findChild<QPushButton*>("Button_Close") != nullptr;
        act(form);
        form.hide();
        return form.result();
    };
}

TEST(ChoiceDialogs, PreselectionHeightsAndAnswers)
{
    ScopedModalScript script;
    Seen two, three, five, item;
    script.then(Answer(two, [](SelectItemBaseForm& f) { Click(f, "Button_ok"); }));
    // This default counts from zero: 1 preselects the second option, and confirming it answers 2.
    EXPECT_EQ(ChooseOfTwoWithDefault(1, "甲", "乙", "选择"), 2);
    EXPECT_EQ(two.selected, 1);
    EXPECT_EQ(two.groupHeight, 89);
    EXPECT_EQ(two.title, "选择");

    script.then(Answer(three, [](SelectItemBaseForm& f) { Click(f, "Button_ok"); }));
    // Here the default counts from one: 1 preselects the first option and the answer is 1.
    EXPECT_EQ(ChooseOfThreeWithDefault(1, "甲", "乙", "丙", "选择"), 1);
    EXPECT_EQ(three.groupHeight, 113);

    script.then(Answer(five, [](SelectItemBaseForm& f) {
        // Option names count from one, so Option4 leads to the answer 4.
        Click(f.findChild<QRadioButton*>("Option4"));
        Click(f, "Button_ok");
    }));
    EXPECT_EQ(ChooseOfFive("1", "2", "3", "4", "5", "五选一"), 4);
    EXPECT_GE(five.groupHeight, 145);  // no rule for five: at least the designed height
    EXPECT_TRUE(five.optionsWhole);
    EXPECT_TRUE(five.hasClose);

    script.then(Answer(item, [](SelectItemBaseForm& f) { Click(f, "Button_Close"); }));
    EXPECT_EQ(ChooseOfTwo("甲", "乙", "选择"), 0);

    Seen noClose;
    script.then(Answer(noClose, [](SelectItemBaseForm& f) { Click(f, "Button_ok"); }));
    // This variant also takes its default from one, and it offers no close button.
    EXPECT_EQ(ChooseItemOfTwo(2, "甲", "乙", "选择"), 2);
    EXPECT_FALSE(noClose.hasClose);

    // Esc cancels, it never confirms.
    Seen escaped;
    script.then(Answer(escaped, [](SelectItemBaseForm& f) { QTest::keyClick(&f, Qt::Key_Escape); }));
    EXPECT_EQ(ChooseOfThree("甲", "乙", "丙", "选择"), 0);
    // A dialog that no handler was queued for would be counted here.
    EXPECT_EQ(script.unexpected(), 0);
}

TEST(ChoiceDialogs, NothingChosenIsRefused)
{
    ScopedPresenter boxes;
    ScopedModalScript script;
    Seen seen;
    script.then(Answer(seen, [](SelectItemBaseForm& f) {
        // With the options gone, OK shows the message and leaves the window open. The test
        // therefore has to press the close button afterwards, which gives the answer 0.
        f.setOptions({});  // nothing left to choose
        Click(f, "Button_ok");
        EXPECT_TRUE(f.isVisible());
        Click(f, "Button_Close");
    }));
    EXPECT_EQ(ChooseOfTwo("甲", "乙", "选择"), 0);
    EXPECT_EQ(boxes->texts(), QStringList{"必须选择一个选项"});
}

TEST(ChoiceDialogs, SortOrder)
{
    ScopedModalScript script;
    QStringList captions, fields;
    // Thirteen fields are offered, one more than the window takes: twelve options are shown and
    // the thirteenth is left out.
    for (int i = 1; i <= 13; ++i) {
        captions << QString("字段%1").arg(i);
        fields << QString("EMPLOYEE_TEXT_FIELD%1").arg(i);
    }
    Seen many;
    script.then(Answer(many, [](SelectItemBaseForm& f) {
        Click(f.findChild<QRadioButton*>("Option12"));
        Click(f, "Button_ok");
    }));
    QString orderBy = "old";
    ChooseSortOrder(captions, fields, "A", "排序", orderBy);
    // The alias goes before the field with a dot, and the earlier text of orderBy is replaced, not
    // extended.
    EXPECT_EQ(orderBy, " ORDER BY A.EMPLOYEE_TEXT_FIELD12");
    EXPECT_EQ(many.options.size(), 12);
    EXPECT_EQ(many.options.first(), "按字段1排序");
    EXPECT_GE(many.windowHeight, 252);
    EXPECT_GE(many.groupHeight, 166);
    EXPECT_TRUE(many.optionsWhole);

    Seen few;
    script.then(Answer(few, [](SelectItemBaseForm& f) { Click(f, "Button_ok"); }));
    // With an empty alias the field stands alone, without a dot. Confirming at once takes the
    // first field, because it is preselected.
    ChooseSortOrder(captions.mid(0, 8), fields.mid(0, 8), "", "排序", orderBy);
    EXPECT_EQ(orderBy, " ORDER BY EMPLOYEE_TEXT_FIELD1");
    EXPECT_GE(few.windowHeight, 190);
    EXPECT_TRUE(few.optionsWhole);

    Seen hostile;
    script.then(Answer(hostile, [](SelectItemBaseForm& f) { Click(f, "Button_ok"); }));
    // A field that is not a plain column name yields no ORDER BY at all, and the text left by the
    // previous call is cleared.
    ChooseSortOrder({"名称"}, {"EMPLOYEE_NAME; DROP TABLE KX_EMPLOYEE_TABLE"}, "", "排序", orderBy);
    EXPECT_TRUE(orderBy.isEmpty());
}

class QueryWithProgressTest : public SchemaDatabaseTest {};
TENEMO_ON_EVERY_ENGINE(QueryWithProgressTest);

TEST_P(QueryWithProgressTest, ReportsTheCount)
{
    ScopedPresenter boxes;
    exec("INSERT INTO SYS_COMPANY_TABLE (COMPANY_ID, PRIOR_ID, COMPANY_NAME) VALUES ('001', 'G001', '财务部')");
    exec("INSERT INTO SYS_COMPANY_TABLE (COMPANY_ID, PRIOR_ID, COMPANY_NAME) VALUES ('002', 'G001', '工程部')");
    QWidget window;
    // Declared after its parent, so it is destroyed first and leaves the parent's child list. In
    // the other order the window would delete an object that lives on the stack.
    TKXQuery query(&window);
    RunQueryWithProgress(query, "SELECT COMPANY_ID, COMPANY_NAME FROM SYS_COMPANY_TABLE ORDER BY COMPANY_ID");
    EXPECT_EQ(query.recordCount(), 2);
    // After the count the query stands on its first row, not on its last.
    EXPECT_EQ(query.recNo(), 0);
    RunQueryWithProgress(query, "SELECT COMPANY_ID FROM SYS_COMPANY_TABLE WHERE COMPANY_ID = 'none'");
    EXPECT_TRUE(query.isEmpty());
    EXPECT_EQ(boxes->texts(), (QStringList{"共找到 2 个符合条件的纪录", "没有找到符合条件的纪录"}));
    // A failed select is reported by the query alone; the wait cursor still goes.
    EXPECT_THROW(RunQueryWithProgress(query, "SELECT NO_SUCH_COLUMN FROM SYS_COMPANY_TABLE"), EAbort);
    // The message for an empty result must not follow a failed select, as it would tell the user
    // that the search had worked.
    EXPECT_NE(boxes->texts().last(), "没有找到符合条件的纪录");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
