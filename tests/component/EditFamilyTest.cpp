/*
 * Types key strokes into a shown window of edit controls and checks which characters each edit
 * type admits, how long the text may grow, how the background follows the focus and which input
 * method a control gets. Much of this happens when a control receives the focus, so the tests go
 * through enter(), which first moves the focus away and then in. ApplyImeToForm is the exception,
 * as it changes the controls of a form without visiting them.
 */
#include "component/edit/ApplyImeToForm.h"
#include "component/edit/KXComboBox.h"
#include "component/edit/KXComboEdit.h"
#include "component/edit/KXEdit.h"
#include "component/edit/KXEditFilter.h"
#include "component/edit/KXListBox.h"
#include "foundation/SessionUser.h"
#include "framework/FormControls.h"
#include "support/TypeText.h"

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>

namespace {
// One edit of each typing kind on a shown window.
class EditWindow : public QWidget {
public:
    EditWindow()
    {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(neutral = new QLineEdit);
        layout->addWidget(edit = new TKXEdit);
        layout->addWidget(combo = new TKXComboBox);
        layout->addWidget(comboEdit = new TKXComboEdit);
        layout->addWidget(captionEdit = new TKXLComboEdit);
        layout->addWidget(other = new TKXEdit);
        show();
        // Focus events reach a control only in an active window, so the window is shown and
        // activated before the first setFocus.
        QApplication::setActiveWindow(this);
        neutral->setFocus();
    }
    // Moves the focus into the control from elsewhere.
    void enter(QWidget* w)
    {
        // A control that already has the focus gets no new focus event, so the focus has to leave
        // it first for its entry code to run again.
        neutral->setFocus();
        w->setFocus();
    }
    QString typeInto(QWidget* w, const QString& keys)
    {
        enter(w);
        TypeText(w, keys);
        if (auto* combo = qobject_cast<QComboBox*>(w))
            return combo->currentText();
        // Anything that is not a combo box must be a QLineEdit here, since the cast result is used
        // unchecked.
        return qobject_cast<QLineEdit*>(w)->text();
    }
    QLineEdit* neutral;
    TKXEdit* edit;
    TKXComboBox* combo;
    TKXComboEdit* comboEdit;
    TKXLComboEdit* captionEdit;
    TKXEdit* other;
};

// One row of typing: the edit type, the keys sent one after another, and the text the control must
// show afterwards.
struct TypingCase {
    TEditTypes type;
    QString keys;
    QString shown;
};

TEST(EditFamily, EachKindOfValueAdmitsItsOwnKeys)
{
    // Refused keys are dropped and typing goes on, so "1e5" becomes "15". A minus moves to the
    // front wherever it is typed: "1-," goes from "1" to "-1", and the comma then adds the
    // separator, giving "-1.".
    const TypingCase cases[] = {
        {etInteger, "12a 3", "123"},
        {etInteger, "-12-", "-12"},  // one sign
        {etInteger, "1-2", "-12"},   // typed anywhere, it makes the number negative
        {etInteger, "12-", "-12"},
        {etInteger, "12--", "-12"},
        {etInteger, "#$%'", ""},
        {etFloat, "3,5", "3.5"},   // either key types the decimal separator
        {etFloat, "3.5.1", "3.51"},
        {etFloat, "-0.25", "-0.25"},
        {etFloat, "1-,", "-1."},
        {etFloat, "3.5-", "-3.5"},
        {etFloat, "1e5", "15"},
        {etDate, "2026-12/2a1", "2026-12/21"},
        {etString, "ab 12:-", "ab 12:-"},
        {etTime, "9点12:a", "9点12:a"},
        {etPhone, "0755-8888 ext", "0755-8888 ext"},
    };
    EditWindow window;
    for (const TypingCase& c : cases) {
        SCOPED_TRACE(c.keys.toStdString() + " as kind " + std::to_string(c.type));
        window.edit->clear();
        // Entering a number or date box can set a length limit that outlasts the row. Without this
        // reset, an integer's limit of 11 would cut the 13 characters of "0755-8888 ext".
        window.edit->SetMaxLength(0);
        window.edit->SetEditType(c.type);
        EXPECT_EQ(window.typeInto(window.edit, c.keys), c.shown);
        window.combo->setEditText({});
        LimitTypedLength(window.combo->lineEdit(), 0);
        window.combo->SetEditType(c.type);
        EXPECT_EQ(window.typeInto(window.combo, c.keys), c.shown);
        window.comboEdit->clear();
        LimitTypedLength(window.comboEdit, 0);
        window.comboEdit->SetEditType(c.type);
        EXPECT_EQ(window.typeInto(window.comboEdit, c.keys), c.shown);
    }
}

TEST(EditFamily, TheCaptionComboEditFiltersTimes)
{
    EditWindow window;
    window.captionEdit->SetEditType(etTime);
    EXPECT_EQ(window.typeInto(window.captionEdit, "12:3a0"), "12:30");
}

TEST(EditFamily, LengthLimitsOnEnteringAndOnTheSign)
{
    EditWindow window;
    window.edit->SetEditType(etFloat);
    window.edit->SetMaxLength(0);
    window.enter(window.edit);
    // A limit of 0 counts as not set, and a float box then gets 16 on entering. A limit the caller
    // did set, such as the 15 below, is kept.
    EXPECT_EQ(window.edit->MaxLength(), 16);

    window.other->SetEditType(etFloat);
    window.other->SetMaxLength(15);
    window.enter(window.other);
    EXPECT_EQ(window.other->MaxLength(), 15);

    window.edit->SetEditType(etDate);
    window.edit->SetMaxLength(8);
    window.enter(window.edit);
    // A date box is widened even from a limit that was set: 8 is too short for the ten characters
    // of a date like 2026-12-21.
    EXPECT_EQ(window.edit->MaxLength(), 10);

    window.other->SetEditType(etInteger);
    window.other->SetMaxLength(0);
    window.other->clear();
    // The sign and ten digits fill the 11 places, so the last three digits are dropped.
    EXPECT_EQ(window.typeInto(window.other, "-1234567890123"), "-1234567890");
    EXPECT_EQ(window.other->MaxLength(), 11);
}

// A minus typed after the digits makes the number negative: the caret stays by its digits, and
// the integer's limit of 11 counts the sign.
TEST(EditFamily, AMinusTypedAmongTheDigitsGoesInFront)
{
    EditWindow window;
    window.edit->SetEditType(etFloat);
    window.edit->SetMaxLength(0);
    window.edit->clear();
    window.typeInto(window.edit, "123");
    // Two steps left put the caret between 1 and 2. The minus makes "-123" with the caret still
    // behind the 1, so the 9 lands there and gives "-1923".
    QTest::keyClick(window.edit, Qt::Key_Left);
    QTest::keyClick(window.edit, Qt::Key_Left);
    TypeText(window.edit, "-9");
    EXPECT_EQ(window.edit->text(), "-1923");
    // A second minus neither adds a sign nor takes the first one away.
    TypeText(window.edit, "-");
    EXPECT_EQ(window.edit->text(), "-1923");

    window.other->SetEditType(etInteger);
    window.other->SetMaxLength(0);
    window.other->clear();
    // Ten digits leave one place, which the minus takes at the front; the final 1 no longer fits.
    EXPECT_EQ(window.typeInto(window.other, "1234567890-1"), "-1234567890");
    EXPECT_EQ(window.other->MaxLength(), 11);
}

TEST(EditFamily, FocusColourWhileFocusedAndTheSavedColourAfter)
{
    EditWindow window;
    const QColor grey(200, 200, 200), focus(0, 255, 255);
    // The first colour is the one shown without focus, the second the one shown while focused.
    window.edit->setControlColours(grey, focus);
    window.enter(window.edit);
    EXPECT_EQ(window.edit->palette().color(QPalette::Base), focus);
    window.enter(window.other);
    EXPECT_EQ(window.edit->palette().color(QPalette::Base), grey);

    // A colour given while not focused is the one restored after the next visit.
    SetControlColour(window.edit, Qt::yellow);
    window.enter(window.edit);
    window.enter(window.other);
    EXPECT_EQ(window.edit->palette().color(QPalette::Base), QColor(Qt::yellow));

    // With the colour change off, the box keeps its own background even while it has the focus.
    window.edit->SetFocusColorChange(false);
    window.enter(window.edit);
    EXPECT_EQ(window.edit->palette().color(QPalette::Base), QColor(Qt::yellow));
}

TEST(EditFamily, InputMethodsOnForTextOffForNumbers)
{
    EditWindow window;
    GImeName = "拼音";
    window.edit->SetEditType(etInteger);
    // Entering an integer box switches input methods off and leaves its name empty, while the
    // plain text box entered next takes the name from GImeName.
    window.enter(window.edit);
    EXPECT_FALSE(window.edit->testAttribute(Qt::WA_InputMethodEnabled));
    EXPECT_TRUE(window.edit->Focus().ImeName.isEmpty());
    window.enter(window.other);
    EXPECT_TRUE(window.other->testAttribute(Qt::WA_InputMethodEnabled));
    EXPECT_EQ(window.other->Focus().ImeName, "拼音");
    EXPECT_EQ(GImeName, "拼音");  // the preference stays as it was

    // The window is the list's parent, so ApplyImeToForm reaches it although it is in no layout,
    // and it is freed with the window.
    auto* list = new TKXListBox(&window);
    window.combo->SetEditType(etPhone);
    // A control tagged 100 is passed over: it keeps the name given here while its neighbours
    // change.
    window.comboEdit->setProperty("tag", 100);
    window.comboEdit->Focus().ImeName = "kept";
    ApplyImeToForm(&window, "五笔");
    EXPECT_EQ(window.other->Focus().ImeName, "五笔");
    EXPECT_TRUE(window.edit->Focus().ImeName.isEmpty());
    EXPECT_TRUE(window.combo->Focus().ImeName.isEmpty());  // only plain text takes it here
    EXPECT_EQ(list->Focus().ImeName, "五笔");
    EXPECT_EQ(window.comboEdit->Focus().ImeName, "kept");
}
}  // namespace
