/*
 * Drives the two find windows through their real widgets and checks the SQL conditions, the
 * readable text and the messages that come out. A test gives a dialog object its fields, queues
 * one script step for each modal window it expects, then calls Execute(), which blocks while the
 * steps act on the open form. What the user would see is checked inside the step, and what the
 * caller gets is checked after Execute() returns. The helpers at the top stand for the user's
 * hands: they choose, type and click, so the forms' own handlers run.
 */
#include "component/find/FindFormDialog.h"
#include "component/find/FindPopup.h"
#include "component/find/FindSimpleFormDialog.h"
#include "component/dialog/DateForm.h"
#include "component/find/KXFindForm.h"
#include "component/find/KXFindSimpleForm.h"
#include "foundation/TextValuePicker.h"
#include "FindFieldFixture.h"
#include "support/DialogScript.h"
#include "support/QtPrinters.h"
#include "support/ScriptedPresenter.h"
#include "support/TestDatabase.h"

#include <QAction>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Covers the field kinds the windows tell apart, so a test reaches a given input box by choosing a
// caption. Two rows share COMPANY_ID, which is why tests pick fields by caption and not by name.
TFieldsDataArray EmployeeFields()
{
    return std::make_shared<std::vector<TFieldsData>>(std::vector<TFieldsData>{
        Field("EMPLOYEE_NAME", "姓名", "C", "T"),
        Field("EMPLOYEE_NUMBER_FIELD1", "工资", "N", "T"),
        Field("EMPLOYEE_ID", "", "C", "T"),          // no caption: not offered
        Field("EMPLOYEE_ORDER_ID", "序号", "N", " "),  // no kind: not offered
        Field("EMPLOYEE_DATE_FIELD1", "出生日期", "D", "D"),
        Field("EMPLOYEE_DATE_FIELD2", "入职日期", "D", "Y", "入职年月"),
        Field("EMPLOYEE_TEXT_FIELD1", "性别", "C", "DT"),
        Field("COMPANY_ID", "部门", "C", "ES", "COMPANY_ID"),
        Field("COMPANY_ID", "部门树", "C", "BS"),
        Field("EMPLOYEE_TEXT_FIELD2", "学历", "C", "S"),
        Field("EMPLOYEE_TEXT_FIELD3", "民族", "C", "BT"),
    });
}

QStringList Items(QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

// Matches the whole text, so "部门" never lands on "部门树". Choosing the entry that is already current
// emits no change signal, and the form then keeps what its boxes hold. A failed assertion leaves
// only this helper; the calling step runs on.
void Choose(QComboBox* box, const QString& text)
{
    const int index = box->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    box->setCurrentIndex(index);
}

void Type(QLineEdit* edit, const QString& text)
{
    // Characters go in one at a time as key events, so the box's own filtering sees each of them,
    // which setText() would bypass. The clear comes first because typing adds to what is there.
    edit->setFocus();
    edit->clear();
    // Chinese text arrives as key events carrying their text, as an input method commits it.
    for (const QChar c : text)
        if (c.unicode() < 0x80)
            QTest::keyClick(edit, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Adds one condition of a typed field through the boxes and the add button.
void AddTyped(TKXFindForm& form, const QString& field, const QString& relation, const QString& value,
              QRadioButton* joiner = nullptr)
{
    // The field goes first: changing it refills the relations and empties the value box, so a
    // relation or value set earlier would be lost.
    Choose(form.ComboBox1, field);
    Choose(form.ComboBox2, relation);
    Type(form.TextEdit, value);
    // Without a joiner the and/or choice stays as it was, which suits the first condition and lets
    // a test provoke the refusal of a later one.
    if (joiner)
        Click(joiner);
    Click(form.DownButton);
}

TEST(FindFormDialog, OffersFieldsAndRelationsByKind)
{
    ScopedModalScript script;
    TFindFormDialog dialog;
    dialog.Caption = "员工";
    dialog.SetFieldsData(EmployeeFields());
    script.then(Acting<TKXFindForm>([](TKXFindForm& form) {
        EXPECT_EQ(form.windowTitle(), "员工查找窗口");
        // No TableName is set here, and the button for all data stays hidden; the next test sets
        // one and finds it shown.
        EXPECT_TRUE(form.AllDataButton->isHidden());
        EXPECT_FALSE(form.SureButton->isEnabled());
        // Nine of the eleven fields are offered, in their given order. EMPLOYEE_DATE_FIELD2
        // appears under its second name "入职年月" instead of its caption "入职日期".
        EXPECT_EQ(Items(form.ComboBox1),
                  (QStringList{"姓名", "工资", "出生日期", "入职年月", "性别", "部门", "部门树", "学历", "民族"}));
        EXPECT_EQ(Items(form.ComboBox2), (QStringList{"相似", "等于", "不等于", "小于等于", "大于等于"}));
        Choose(form.ComboBox1, "工资");
        EXPECT_EQ(Items(form.ComboBox2).size(), 4);
        Type(form.TextEdit, "12a.5");  // a number box takes digits only
        EXPECT_EQ(form.TextEdit->text(), "12.5");
        Choose(form.ComboBox1, "姓名");
        EXPECT_EQ(Items(form.ComboBox2).first(), "相似");
        EXPECT_TRUE(form.TextEdit->text().isEmpty());

        // A year and month field swaps the text box for separate year and month boxes.
        Choose(form.ComboBox1, "入职年月");
        EXPECT_FALSE(form.YearEdit->isHidden());
        EXPECT_TRUE(form.TextEdit->isHidden());
        // A tree field fixes the relation at "等于" and takes its value from the picker alone, hence
        // the read-only box. Leaving the field must release the relation box again.
        Choose(form.ComboBox1, "部门树");
        EXPECT_FALSE(form.ComboBox2->isEnabled());
        EXPECT_EQ(form.ComboBox2->currentText(), "等于");
        EXPECT_TRUE(form.DateEdit->isReadOnly());
        Choose(form.ComboBox1, "姓名");
        EXPECT_TRUE(form.ComboBox2->isEnabled());

        // A card reading leaves the number between its marks.
        Type(form.TextEdit, ";12345678?");
        EXPECT_EQ(form.TextEdit->text(), "12345678");
        QTest::keyClick(&form, Qt::Key_F12);
    }));
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(script.unexpected(), 0);
}

TEST(FindFormDialog, JoinsConditionsAndRemovesLines)
{
    ScopedPresenter boxes;
    ScopedModalScript script;
    TFindFormDialog dialog;
    dialog.TableName = "KX_EMPLOYEE_TABLE";
    dialog.SetFieldsData(EmployeeFields());
    script.then(Acting<TKXFindForm>([&](TKXFindForm& form) {
        EXPECT_FALSE(form.AllDataButton->isHidden());
        QTest::keyClick(&form, Qt::Key_F3);  // F3 presses the disabled button too
        // With an empty list F3 must end in this message and leave the window open, or the lines
        // below would act on a closed form.
        EXPECT_EQ(boxes->texts(), QStringList{"没有查找表达式"});

        Click(form.DownButton);
        EXPECT_EQ(boxes->last().text, "必须有一个查找字段");
        AddTyped(form, "姓名", "等于", "O'Brien");
        // The list already holds one condition, so this one is refused for want of a joiner and
        // the focus moves to the and/or buttons.
        AddTyped(form, "工资", "大于等于", "5");
        EXPECT_EQ(boxes->last().text, "必须有一个查找逻辑");
        // focusWidget() tells which child holds the form's focus even when the window itself is
        // not active, so the check does not depend on the desktop.
        EXPECT_TRUE(form.focusWidget() == form.AndButton);
        AddTyped(form, "工资", "大于等于", "5", form.OrButton);
        AddTyped(form, "姓名", "相似", "张", form.AndButton);
        EXPECT_TRUE(form.SureButton->isEnabled());
        // Five attempts to add leave three lines: the one without a field and the one without a
        // joiner added nothing.
        ASSERT_EQ(form.ListBox1->count(), 3);
        EXPECT_EQ(form.ListBox1->item(1)->text(), " 或着 工资 大于等于 5");

        // Removing needs a current row, and the button goes dead again once the line is gone.
        form.ListBox1->setCurrentRow(0);
        EXPECT_TRUE(form.ClearButton->isEnabled());
        Click(form.ClearButton);
        EXPECT_FALSE(form.ClearButton->isEnabled());
        // The second line has become the first, so it loses its joiner: " 或着 工资 大于等于 5" turns into
        // " 工资 大于等于 5". The SQL must lose its " or " as well, or it would begin with an operator.
        EXPECT_EQ(form.ListBox1->item(0)->text(), " 工资 大于等于 5");
        Click(form.SureButton);
    }));
    ASSERT_TRUE(dialog.Execute());
    EXPECT_FALSE(dialog.GetAllData());
    // A number is compared unquoted, while "相似" becomes a Like with % on both sides and a declared
    // escape character.
    EXPECT_EQ(dialog.GetConditions(),
              (QStringList{"EMPLOYEE_NUMBER_FIELD1 >= 5", " and EMPLOYEE_NAME Like '%张%' ESCAPE '\\'"}));
    QString text;
    dialog.GetConditionText(text);
    EXPECT_EQ(text, " 工资 大于等于 5 并且 姓名 相似 张");

    // The list survives to the next call; "全部数据" empties it.
    script.then(Acting<TKXFindForm>([&](TKXFindForm& form) {
        EXPECT_EQ(form.ListBox1->count(), 2);
        Click(form.AllDataButton);
    }));
    ASSERT_TRUE(dialog.Execute());
    EXPECT_TRUE(dialog.GetAllData());
    EXPECT_TRUE(dialog.GetConditions().isEmpty());
}

TEST(FindFormDialog, QuotesAndRefusalsFromTheBoxes)
{
    ScopedPresenter boxes;
    ScopedModalScript script;
    TFindFormDialog dialog;
    dialog.SetFieldsData(EmployeeFields());
    script.then(Acting<TKXFindForm>([&](TKXFindForm& form) {
        // Each quote in the value is doubled, so x' OR '1'='1 stays one literal: 'x'' OR
        // ''1''=''1'.
        AddTyped(form, "姓名", "等于", "x' OR '1'='1");
        Choose(form.ComboBox1, "出生日期");
        // The box accepts the text of a day that does not exist; the check comes with the add
        // button, and its message starts with the field's caption.
        Type(form.DateEdit, "2000-2-30");
        // Clicked once, the joiner outlives both refusals and the change of field, and still gives
        // the " or " of the second condition.
        Click(form.OrButton);
        Click(form.DownButton);
        EXPECT_EQ(boxes->last().text, "出生日期是错误的数据");
        EXPECT_TRUE(form.focusWidget() == form.DateEdit);
        Choose(form.ComboBox1, "入职年月");
        // A year alone is not enough for this kind. With the month typed, the pair is compared as
        // one number: 100 * 2000 + 12 = 200012.
        Type(form.YearEdit, "2000");
        Click(form.DownButton);
        EXPECT_EQ(boxes->last().text, "必须有一个查找的月份");
        EXPECT_TRUE(form.focusWidget() == form.MonthEdit);
        Type(form.MonthEdit, "12");
        Choose(form.ComboBox2, "小于等于");
        Click(form.DownButton);
        Click(form.SureButton);
    }));
    ASSERT_TRUE(dialog.Execute());
    ASSERT_EQ(dialog.GetConditions().size(), 2);
    EXPECT_EQ(dialog.GetConditions().at(0), "EMPLOYEE_NAME = 'x'' OR ''1''=''1'");
    EXPECT_TRUE(dialog.GetConditions().at(1).startsWith(" or (100 * "));
    EXPECT_TRUE(dialog.GetConditions().at(1).endsWith("<= 200012"));
    QString text;
    dialog.GetConditionText(text);
    EXPECT_TRUE(text.endsWith(" 或着 入职年月 小于等于 2000年12月"));
}

TEST(FindFormDialog, PickersOfTheDateBox)
{
    ScopedPresenter boxes;
    ScopedModalScript script;
    TFindFormDialog dialog;
    dialog.SetFieldsData(EmployeeFields());
    QStringList popups;
    // Stands in for the caller's picker. It records the value it was handed, then writes back a
    // text to show and an id to search by. The first two calls return a plain id, the third a
    // complete SQL condition, as the tree field expects.
    dialog.PopupWindow = [&](QString& value, QString& id, QString& fieldName) {
        popups << fieldName + ":" + value;
        if (fieldName == "COMPANY_ID") {
            value = "财务部";
            id = popups.size() <= 2 ? "001" : " SUBSTRING(COMPANY_ID,1,3) = '001'";
        }
    };
    script.then(Acting<TKXFindForm>([&](TKXFindForm& form) {
        Choose(form.ComboBox1, "部门");
        Choose(form.ComboBox2, "等于");
        form.DateEditButton->trigger();
        EXPECT_EQ(form.DateEdit->text(), "财务部");
        // The shown text no longer matches the picked one, so its id would belong to another
        // value; adding is refused until a new pick.
        Type(form.DateEdit, "财务部二");
        Click(form.DownButton);
        EXPECT_EQ(boxes->last().text, "选择出来的值不能改变");
        // The field is already current, so the box keeps "财务部二", and the second pick receives that
        // text.
        Choose(form.ComboBox1, "部门");
        Choose(form.ComboBox2, "等于");
        form.DateEditButton->trigger();
        Click(form.DownButton);

        Choose(form.ComboBox1, "部门树");
        form.DateEdit->setFocus();
        QTest::keyClick(form.DateEdit, Qt::Key_Return);  // Enter acts as the button
        Click(form.AndButton);
        Click(form.DownButton);

        Choose(form.ComboBox1, "出生日期");
        Choose(form.ComboBox2, "等于");
        // Slashes and single digits are understood: the date window opens on 1999-07-06 and its
        // answer is written back as 2000-08-08.
        Type(form.DateEdit, "1999/7/6");
        form.DateEditButton->trigger();  // the date window, answered below
        EXPECT_EQ(form.DateEdit->text(), "2000-08-08");
        Click(form.OrButton);
        Click(form.DownButton);
        Click(form.SureButton);
    }));
    // Queued second but run inside the first step: trigger() opens the date window and returns
    // only when this step has closed it. Both steps must therefore be queued before Execute().
    script.then(Acting<TDateForm>([](TDateForm& form) {
        EXPECT_EQ(form.windowTitle(), "日期选择窗口");
        EXPECT_EQ(form.findChild<QPushButton*>("button_close")->text(), "关闭[F12]");
        EXPECT_EQ(form.date(), QDate(1999, 7, 6)) << "opens on the day typed";
        form.setDate(QDate(2000, 8, 8));
        QTest::keyClick(form.Calendar(), Qt::Key_F3);
    }));
    ASSERT_TRUE(dialog.Execute());
    // The tree field starts with an empty box, so its entry carries no value. The date field adds
    // no entry, as it opens the date window instead.
    EXPECT_EQ(popups, (QStringList{"COMPANY_ID:", "COMPANY_ID:财务部二", "COMPANY_ID:"}));
    // The plain id is quoted and compared with the column, while the tree's condition is used as
    // it came, which explains the two spaces after "and". The date is compared as a number: 10000
    // * 2000 + 100 * 8 + 8 = 20000808.
    EXPECT_EQ(dialog.GetConditions(),
              (QStringList{"COMPANY_ID = '001'", " and  SUBSTRING(COMPANY_ID,1,3) = '001'",
                           " or (10000 * CAST(substr(EMPLOYEE_DATE_FIELD1, 1, 4) AS INTEGER) + 100 * "
                           "CAST(substr(EMPLOYEE_DATE_FIELD1, 6, 2) AS INTEGER) + CAST(substr(EMPLOYEE_DATE_FIELD1, 9, "
                           "2) AS INTEGER)) = 20000808"}));
    QString text;
    dialog.GetConditionText(text);
    EXPECT_EQ(text, " 部门 等于 财务部 并且  部门树 等于 财务部 或着 出生日期 等于 2000-08-08");
}

TEST(FindFormDialog, TextFieldPopupOpensTheValueList)
{
    TestDatabase database(Engine::SQLite);  // the value list's order follows the program database's engine
    ScopedPresenter boxes;
    ScopedModalScript script;
    const TFieldsDataArray fields = EmployeeFields();
    QString listedCaption;
    // The hook is global to the process, so the earlier one is kept and put back once the dialog
    // has run.
    const PickListWindow previous = SetPickListWindow([&](const PickListRequest& request, QString& chosen) {
        listedCaption = request.caption;
        chosen = "男";
        return PickListAnswer::Chosen;
    });
    TFindFormDialog dialog;
    dialog.SetFieldsData(fields);
    dialog.PopupWindow = TextFieldPopup("EMPLOYEE", fields);
    QStringList seen;
    // Receives the field's name in value and fills the list box. It runs once, when "学历" is
    // chosen; changing the relation afterwards does not ask again.
    dialog.SelectSQL = [&](QString& value, QComboBox* list) {
        seen << value;
        list->addItems({"本科", "大专"});
    };
    script.then(Acting<TKXFindForm>([&](TKXFindForm& form) {
        Choose(form.ComboBox1, "性别");
        Choose(form.ComboBox2, "等于");
        form.DateEditButton->trigger();
        EXPECT_EQ(form.DateEdit->text(), "男");
        Click(form.DownButton);
        Choose(form.ComboBox1, "学历");
        EXPECT_EQ(Items(form.ComboBox3), (QStringList{"本科", "大专"}));
        Choose(form.ComboBox2, "相似");
        Choose(form.ComboBox3, "大专");
        Click(form.AndButton);
        Click(form.DownButton);
        Click(form.SureButton);
    }));
    ASSERT_TRUE(dialog.Execute());
    SetPickListWindow(previous);
    // The popup is handed a field name and finds the caption for the list window in the fields it
    // was made with.
    EXPECT_EQ(listedCaption, "性别");
    EXPECT_EQ(seen, QStringList{"EMPLOYEE_TEXT_FIELD2"});
    EXPECT_EQ(dialog.GetConditions(),
              (QStringList{"EMPLOYEE_TEXT_FIELD1 = '男'", " and EMPLOYEE_TEXT_FIELD2 Like '%大专%' ESCAPE '\\'"}));

    // Other field names are left alone.
    QString value = "x", id, name = "EMPLOYEE_NAME";
    dialog.PopupWindow(value, id, name);
    EXPECT_TRUE(id.isEmpty());
}

TEST(FindFormDialog, NewFieldsStartAgainAndFieldIndexWaitsForThem)
{
    ScopedPresenter boxes;
    ScopedModalScript script;
    TFindFormDialog dialog;
    dialog.SetFieldsData(EmployeeFields());
    // Counts the offered fields from 0, so 1 means "工资". The first window still shows no field;
    // the index takes effect at the next Execute(), where it wins over the "姓名" chosen last.
    dialog.FieldIndex = 1;
    script.then(Acting<TKXFindForm>([](TKXFindForm& form) {
        EXPECT_EQ(form.ComboBox1->currentIndex(), -1);  // refilled when shown
        AddTyped(form, "姓名", "等于", "张三");
        Click(form.CloseButton);
    }));
    EXPECT_FALSE(dialog.Execute());
    script.then(Acting<TKXFindForm>([](TKXFindForm& form) {
        EXPECT_EQ(form.ComboBox1->currentText(), "工资");
        // Closing without a search makes Execute() return false but keeps the conditions added so
        // far. Only the new fields set below empty the list.
        EXPECT_EQ(form.ListBox1->count(), 1);
        Click(form.CloseButton);
    }));
    EXPECT_FALSE(dialog.Execute());
    dialog.SetFieldsData(EmployeeFields());
    EXPECT_TRUE(dialog.GetConditions().isEmpty());
}

TEST(FindSimpleFormDialog, OneConditionAtATime)
{
    ScopedPresenter boxes;
    ScopedModalScript script;
    TFindSimpleFormDialog dialog;
    dialog.SqlType = urSql_Server;
    dialog.TableName = "SYS_USER_TABLE";
    dialog.Language = BIG5;
    dialog.SetFieldsData(EmployeeFields());
    script.then(Acting<TKXFindSimpleForm>([&](TKXFindSimpleForm& form) {
        // The language decides the form's font.
        EXPECT_EQ(form.font().family(), "新細明體");
        EXPECT_EQ(form.font().pointSize(), 11);
        QTest::keyClick(&form, Qt::Key_F3);
        EXPECT_EQ(boxes->last().text, "必须有一个查找字段");
        Choose(form.ComboBox1, "工资");
        Choose(form.ComboBox2, "等于");
        Type(form.TextEdit, "3");
        // A field kind this window does not handle leaves the value box as it was.
        Choose(form.ComboBox1, "民族");
        EXPECT_FALSE(form.TextEdit->isHidden());
        Choose(form.ComboBox1, "姓名");
        form.TextEdit->clear();
        // insert() delivers the text as a single change, unlike Type(), so the cut at the
        // full-width question mark sees the complete reading and keeps only the "3" before it.
        form.TextEdit->insert("3？9");  // a reading arrives whole
        EXPECT_EQ(form.TextEdit->text(), "3");
        // Going through "姓名" changed the field, so field, relation and value are all entered anew.
        Choose(form.ComboBox1, "工资");
        Choose(form.ComboBox2, "等于");
        Type(form.TextEdit, "3");
        Click(form.SureButton);
    }));
    ASSERT_TRUE(dialog.Execute());
    QString condition;
    dialog.GetCondition(condition);
    EXPECT_EQ(condition, "EMPLOYEE_NUMBER_FIELD1 = 3");  // bare column here

    script.then(Acting<TKXFindSimpleForm>([&](TKXFindSimpleForm& form) {
        EXPECT_EQ(form.TextEdit->text(), "3");  // the boxes keep their contents
        Click(form.AllDataButton);
    }));
    ASSERT_TRUE(dialog.Execute());
    EXPECT_TRUE(dialog.GetAllData());
    dialog.GetCondition(condition);
    // Unlike the list window, asking for all data leaves the last condition in place, so a caller
    // has to look at GetAllData() first.
    EXPECT_EQ(condition, "EMPLOYEE_NUMBER_FIELD1 = 3");

    script.then(Acting<TKXFindSimpleForm>([&](TKXFindSimpleForm& form) {
        // Letters give no number to search for, so the window stays open after the click. The step
        // must then close it with F12, or Execute() would not return.
        Type(form.TextEdit, "abc");
        Click(form.SureButton);
        EXPECT_TRUE(form.isVisible());
        QTest::keyClick(&form, Qt::Key_F12);
    }));
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(script.unexpected(), 0);
}

// Enter moves the focus on to the next box and the left arrow moves it back. The keys go straight
// to the box that should handle them.
TEST(FindSimpleFormDialog, EnterAndArrowsStepThroughTheBoxes)
{
    ScopedPresenter boxes;
    ScopedModalScript script;
    TFindSimpleFormDialog dialog;
    dialog.SetFieldsData(EmployeeFields());
    script.then(Acting<TKXFindSimpleForm>([&](TKXFindSimpleForm& form) {
        EXPECT_TRUE(form.focusWidget() == form.ComboBox1);
        QTest::keyClick(form.ComboBox1, Qt::Key_Return);
        EXPECT_TRUE(form.focusWidget() == form.ComboBox2);
        QTest::keyClick(form.ComboBox2, Qt::Key_Left);
        EXPECT_TRUE(form.focusWidget() == form.ComboBox1);
        Click(form.CloseButton);
    }));
    EXPECT_FALSE(dialog.Execute());
}

}  // namespace
