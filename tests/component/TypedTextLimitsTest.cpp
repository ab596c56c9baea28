// A text box keeps to its column's bytes (a paste cut there, with the message of a text too long),
// and a refusal of a field that has no label of its own names it by the label beside its edit.
#include "component/edit/GbkByteLimit.h"
#include "component/edit/KXComboEdit.h"
#include "component/edit/KXDBEdit.h"
#include "component/edit/KXEdit.h"
#include "foundation/ValueCheck.h"
#include "framework/KXDataSource.h"
#include "framework/KXQuery.h"
#include "support/ScriptedPresenter.h"
#include "support/TestDatabase.h"
#include "support/TypeText.h"

#include <QApplication>
#include <QClipboard>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

// A box of 10 bytes with its label beside it in a form.
class LimitedBox : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto* form = new QFormLayout(&window);
        box = new QLineEdit;
        form->addRow("备注：", box);
        LimitGbkBytes(box, 10);
        window.show();
        box->setFocus();
    }

    // The messages shown once the paste is done.
    QStringList said()
    {
        QCoreApplication::processEvents();
        return boxes->texts();
    }

    QWidget window;
    QLineEdit* box = nullptr;
    ScopedPresenter boxes;
};

TEST_F(LimitedBox, APasteIsCutAtTheLimitAndSaidTypingStopsThere)
{
    struct Case {
        QString before;
        int cursor;
        int selected;  // characters selected from the cursor on, replaced by the paste
        QString pasted;
        QString after;
        int cursorAfter;
    };
    const Case cases[] = {
        {"", 0, 0, "abcdefghijkl", "abcdefghij", 10},
        {"ab", 1, 0, "中文中文中文", "a中文中文b", 5},
        {"abcdefghij", 2, 3, "12345", "ab123fghij", 5},
        {"abcdefghi", 9, 0, "中文", "abcdefghi", 9},  // nothing of it fits: the paste is dropped, and said
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pasted.toStdString());
        box->setText(c.before);
        box->setCursorPosition(c.cursor);
        if (c.selected > 0)
            box->setSelection(c.cursor, c.selected);
        boxes->boxes.clear();
        box->insert(c.pasted);
        EXPECT_EQ(box->text(), c.after);
        EXPECT_EQ(box->cursorPosition(), c.cursorAfter);
        EXPECT_EQ(said(), QStringList{"备注太长,最多10个字节"});
    }

    box->clear();
    boxes->boxes.clear();
    TypeText(box, "中文中文中x文");
    EXPECT_EQ(box->text(), "中文中文中");
    EXPECT_TRUE(said().isEmpty()) << "typing only stops";

    const QString stored(12, u'x');
    box->setText(stored);
    EXPECT_EQ(box->text(), stored) << "a text the program sets stays whole";
    // It can be corrected in place, a key at a time, but made no longer than it was set.
    box->end(false);
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->text(), QString(11, u'x'));
    TypeText(box, "yz");
    EXPECT_EQ(box->text(), QString(11, u'x') + "y");
    QTest::keyClick(box, Qt::Key_Home);
    TypeText(box, "中");
    EXPECT_EQ(box->text(), QString(11, u'x') + "y") << "two bytes more than it was set with";
    EXPECT_TRUE(said().isEmpty());
    // Emptied, it holds the column's bytes again.
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    TypeText(box, QString(12, u'w'));
    EXPECT_EQ(box->text(), QString(10, u'w'));
}

TEST(GbkByteLimitTest, AnEditTypeAndTheByteLimitHoldTogetherWhicheverIsSetFirst)
{
    for (const bool limitFirst : {true, false}) {
        SCOPED_TRACE(limitFirst ? "limit first" : "edit type first");
        TKXEdit edit;
        if (limitFirst)
            LimitGbkBytes(&edit, 4);
        edit.SetEditType(etInteger);
        if (!limitFirst)
            LimitGbkBytes(&edit, 4);
        edit.show();
        edit.setFocus();
        TypeText(&edit, "1a23456");
        EXPECT_EQ(edit.text(), "1234");
        EXPECT_EQ(GbkByteLimit(&edit), 4);
        // Taken off, the limit leaves the digits to the edit type.
        LimitGbkBytes(&edit, 0);
        TypeText(&edit, "5b6");
        EXPECT_EQ(edit.text(), "123456");
        EXPECT_EQ(GbkByteLimit(&edit), 0);
    }
}

TEST(TypedLengthTest, TheLimitStopsTypingAndPastingButNeverCutsATextSetByTheProgram)
{
    ScopedPresenter boxes;
    TKXEdit edit;
    edit.SetEditType(etFloat);
    edit.SetMaxLength(5);
    LimitGbkBytes(&edit, 20);
    edit.show();
    edit.setFocus();
    edit.setText("1234567.89");
    EXPECT_EQ(edit.text(), "1234567.89") << "a stored figure is shown whole";
    // Neither the byte limit set after nor the edit type changed cuts it, nor takes the limit off.
    LimitGbkBytes(&edit, 30);
    edit.SetEditType(etFloat);
    EXPECT_EQ(edit.text(), "1234567.89");
    EXPECT_EQ(edit.MaxLength(), 5);
    edit.end(false);
    TypeText(&edit, "1");
    EXPECT_EQ(edit.text(), "1234567.89");
    edit.backspace();
    EXPECT_EQ(edit.text(), "1234567.8") << "made shorter";
    TypeText(&edit, "71");
    EXPECT_EQ(edit.text(), "1234567.87") << "corrected in place, to no more than it was set with";
    // A paste that would make it longer is refused whole, and said: a figure cut would be another.
    const QString tooLong = "数值太长,最多5个字符,没有粘贴";
    edit.setSelection(8, 2);
    edit.insert("555");
    EXPECT_EQ(edit.text(), "1234567.87");
    QCoreApplication::processEvents();
    EXPECT_EQ(boxes->texts(), QStringList{tooLong});
    edit.setSelection(8, 2);
    edit.insert("55");
    EXPECT_EQ(edit.text(), "1234567.55") << "a paste as long as what it replaces";

    const struct {
        QString before;
        QString pasted;
        QString after;
        QStringList said;
    } pastes[] = {{"", "123456789", "", {tooLong}}, {"12", "3456", "12", {tooLong}}, {"12345", "6", "12345", {}}};
    for (const auto& p : pastes) {
        boxes->boxes.clear();
        edit.setText(p.before);
        edit.end(false);
        edit.insert(p.pasted);
        EXPECT_EQ(edit.text(), p.after) << p.pasted.toStdString();
        QCoreApplication::processEvents();
        EXPECT_EQ(boxes->texts(), p.said) << p.pasted.toStdString();
    }
    edit.clear();
    TypeText(&edit, "1234567");
    EXPECT_EQ(edit.text(), "12345");
}

// A paste into a box of figures is never dropped or cut without a word: a number that reads whole
// is taken in the form the keys type, anything else is refused whole naming the field, and so is
// a paste the box's length cannot hold. Keys keep their rule and say nothing.
TEST(PastedFigureTest, APasteIsTakenWholeOrRefusedByName)
{
    ScopedPresenter boxes;
    QWidget window;
    auto* form = new QFormLayout(&window);
    auto* price = new TKXEdit;
    price->SetEditType(etFloat);
    price->SetMaxLength(15);
    auto* count = new TKXComboEdit;
    count->SetEditType(etInteger);
    auto* start = new TKXEdit;
    start->SetEditType(etDate);
    form->addRow("收费价格：", price);
    form->addRow("计费次数", count);
    form->addRow("起始日期", start);
    window.show();
    QApplication::setActiveWindow(&window);
    struct Case {
        QLineEdit* box;
        QString before;
        QString pasted;
        QString after;
        QString said;
    };
    const QString refusedPrice = "收费价格是错误的数据,没有粘贴";
    const Case cases[] = {
        {price, "", "￥1,250.00", "1250.00", {}},
        {price, "", "-￥125", "-125", {}},
        {price, "", " 125 ", "125", {}},
        {price, "", "+3.5", "3.5", {}},
        {price, "12", "3,456", "123456", {}},
        {price, "", "123456789012345", "123456789012345", {}},
        {price, "", "12￥5", "", refusedPrice},
        {price, "", "abc￥5", "", refusedPrice},
        {price, "7", "1 25", "7", refusedPrice},
        {price, "", "1.2.3", "", refusedPrice},
        {price, "", "1234567890123456", "", "收费价格太长,最多15个字符,没有粘贴"},
        {price, "123", "4567890123456", "123", "收费价格太长,最多15个字符,没有粘贴"},
        {price, "3", "a", "3", {}},  // a key's worth: the key rule, silently
        {count, "", "1,250", "1250", {}},
        {count, "", "12.5", "", "计费次数是错误的数据,没有粘贴"},
        {count, "", "12ab", "", "计费次数是错误的数据,没有粘贴"},
        {start, "", "2024-05-01", "2024-05-01", {}},
        {start, "", "2024年5月1日", "", "起始日期是错误的数据,没有粘贴"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pasted.toStdString());
        c.box->setFocus();
        c.box->setText(c.before);
        c.box->end(false);
        boxes->boxes.clear();
        QApplication::clipboard()->setText(c.pasted);
        c.box->paste();
        EXPECT_EQ(c.box->text(), c.after);
        QCoreApplication::processEvents();
        EXPECT_EQ(boxes->texts(), c.said.isEmpty() ? QStringList() : QStringList{c.said});
    }
    // Typed, the same texts keep to the key rule.
    price->clear();
    price->setFocus();
    boxes->boxes.clear();
    TypeText(price, "-￥1,25a0.5");
    EXPECT_EQ(price->text(), "-1.2505");
    QCoreApplication::processEvents();
    EXPECT_TRUE(boxes->texts().isEmpty());
}

// The meter-reading editor's way: an edit bound to a field that no description labels, with its
// caption in the grid cell before it.
class UnlabelledFieldTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        exec("CREATE TABLE KX_TEST_TABLE (TEST_RECORD_ID VARCHAR(16) NOT NULL PRIMARY KEY, NOTE VARCHAR(10))");
        exec("INSERT INTO KX_TEST_TABLE VALUES ('R1', 'old')");
        query = new TKXQuery(&list);
        query->setSql("SELECT * FROM KX_TEST_TABLE");
        query->updateObject = &statements;
        statements.modifySql = "UPDATE KX_TEST_TABLE SET NOTE = :NOTE WHERE TEST_RECORD_ID = :OLD_TEST_RECORD_ID";
        source = new TKXDataSource(&editor);
        source->SetDataSet(query);
        auto* grid = new QGridLayout(&editor);
        grid->addWidget(new QLabel("收费项目"), 0, 0);
        grid->addWidget(new QLineEdit, 0, 1);
        grid->addWidget(new QLabel("备注"), 0, 2);
        note = new TKXDBEdit;
        note->SetDataSource(source);
        note->SetDataField("NOTE");
        grid->addWidget(note, 0, 3);
        editor.show();
        query->OpenData();
    }

    QString stored()
    {
        return SelectFirstValue(kMainDatabaseName, "SELECT NOTE FROM KX_TEST_TABLE").toString();
    }

    QWidget list;    // the query's owner, as a list window owns the query its editor edits
    QWidget editor;  // the window the clerk types in
    TUpdateSql statements;
    TKXQuery* query = nullptr;
    TKXDataSource* source = nullptr;
    TKXDBEdit* note = nullptr;
};

TEST_P(UnlabelledFieldTest, ARefusalNamesTheFieldByTheLabelBesideItsEdit)
{
    const struct {
        QString typed;
        QString refusal;
    } cases[] = {
        {QString("a") + QChar(0xDFFF), "备注含有无效的字符"},
        {QString("a") + QChar(0) + "b", "备注里不能有空字符(NUL)"},
        {QString(11, u'x'), "备注太长,最多10个字节"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refusal.toStdString());
        query->EditRecord();
        query->fieldByName("NOTE").setAsString(c.typed);
        try {
            query->SaveRecord();
            ADD_FAILURE() << "written";
        } catch (const EValueRefused& e) {
            EXPECT_EQ(e.engineText(), c.refusal);
        }
        query->CancelRecord();
        EXPECT_EQ(stored(), "old");
    }
}

TENEMO_ON_EVERY_ENGINE(UnlabelledFieldTest);

}  // namespace
