/*
 * Lets the user change the top and left margins of a report while the paper space taken by each
 * pair stays constant. The caller passes the margins and the two sums to setMargins, runs the
 * dialog, and reads the four public results if it was accepted. Each edit of a typed box
 * recomputes its read-only follower as sum minus typed value. Confirming reads the boxes again and
 * checks both pairs before a result is written.
 */
#include "component/print/SetPrintForm.h"

#include "component/dialog/DialogLayout.h"
#include "component/edit/KXEdit.h"
#include "component/edit/TypedEntry.h"

#include "foundation/SessionAppearance.h"
#include "foundation/MessageBoxes.h"
#include "framework/FormControls.h"

#include <QFormLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

namespace {

// The edit family's integer edit; the bottom and right follow the typed margins and are only shown.
TKXEdit* marginEdit(QWidget* parent, const char* name, bool followsOther)
{
    // Followers are read-only, take no focus and show blue text, so the tab order passes over
    // them. The typed boxes hold two characters, which caps a margin at 99 but still lets "0" or
    // "-5" through to the check on confirming.
    auto* edit = new TKXEdit(parent);
    edit->setObjectName(name);
    edit->SetEditType(etInteger);
    edit->setControlColours(ColourFromTColor(GEditColor), ColourFromTColor(GFocusColor));
    if (followsOther) {
        edit->setReadOnly(true);
        edit->setFocusPolicy(Qt::NoFocus);
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Text, Qt::blue);
        edit->setPalette(palette);
    } else {
        edit->SetMaxLength(2);
    }
    return edit;
}

// Rounds to the nearest whole number, with halves going to the even neighbour in the default
// rounding mode: 10.4 gives "10", 2.5 gives "2" and 3.5 gives "4".
QString wholeNumber(double value) { return QString::number(std::nearbyint(value), 'f', 0); }

}  // namespace

TSetPrintForm::TSetPrintForm(QWidget* parent)
    : QDialog(parent), KXEdit1(marginEdit(this, "KXEdit1", false)), KXEdit2(marginEdit(this, "KXEdit2", true)),
      KXEdit3(marginEdit(this, "KXEdit3", false)), KXEdit4(marginEdit(this, "KXEdit4", true)),
      Button_ok(new QPushButton("确定", this)), Button_Close(new QPushButton("关闭", this))
{
    setObjectName("SetPrintForm");
    setWindowTitle("报表边距设置窗口");
    setWindowFlag(Qt::WindowStaysOnTopHint);
    Button_ok->setObjectName("Button_ok");
    Button_Close->setObjectName("Button_Close");
    auto* form = new QFormLayout;
    form->addRow("上边距", KXEdit1);
    form->addRow("下边距", KXEdit2);
    form->addRow("左边距", KXEdit3);
    form->addRow("右边距", KXEdit4);
    LayOutDialog(this, form, {Button_ok, Button_Close});
    // Only the two typed boxes need the filter, as the followers never get the keyboard focus.
    for (QLineEdit* edit : {KXEdit1, KXEdit3})
        edit->installEventFilter(this);
    // textEdited reports the user's typing but not setText, so filling the boxes in setMargins
    // does not set off a recomputation.
    connect(KXEdit1, &QLineEdit::textEdited, this, [this] { KXEdit1Change(); });
    connect(KXEdit3, &QLineEdit::textEdited, this, [this] { KXEdit3Change(); });
    connect(Button_ok, &QPushButton::clicked, this, [this] { Button_okClick(); });
    connect(Button_Close, &QPushButton::clicked, this, &QDialog::reject);
}

// Shows the four margins as given, apart from rounding. With top 10, bottom 12 and a sum of 20 the
// bottom box reads 12 until the top is edited, and only then follows the sum.
void TSetPrintForm::setMargins(double top, double bottom, double left, double right, int vertSum, int horzSum)
{
    VertMarginSum = vertSum;
    HorzMarginSum = horzSum;
    KXEdit1->setText(wholeNumber(top));
    KXEdit2->setText(wholeNumber(bottom));
    KXEdit3->setText(wholeNumber(left));
    KXEdit4->setText(wholeNumber(right));
    KXEdit1->setFocus();
}

// A typed margin that is no whole number leaves its follower as it was; "确定" names it.
void TSetPrintForm::KXEdit1Change() { follow(KXEdit1, KXEdit2, VertMarginSum); }

void TSetPrintForm::KXEdit3Change() { follow(KXEdit3, KXEdit4, HorzMarginSum); }

void TSetPrintForm::follow(QLineEdit* typed, QLineEdit* follower, int sum)
{
    // No caption is passed because the refusal text is not shown here, just tested. With a sum of
    // 20, typing 12 puts 8 in the follower; typing 25 puts -5, which is refused on confirming.
    const NumberReading margin = ReadWholeNumber(typed->text(), {});
    if (margin.refusal.isEmpty())
        follower->setText(wholeNumber(sum - margin.value.toDouble()));
}

// Enter in a typed box moves to the next control in place of pressing the dialog's default button.
// Returning true swallows the key; other events take their usual way.
bool TSetPrintForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Checks top and bottom first, then left and right, and stops at the first fault with a message.
void TSetPrintForm::Button_okClick()
{
    struct Pair {
        QLineEdit* typed;
        QLineEdit* follower;
        const char* caption;
        const char* followerCaption;
    };
    const Pair pairs[] = {{KXEdit1, KXEdit2, "上边距", "下边距"}, {KXEdit3, KXEdit4, "左边距", "右边距"}};
    double margins[4] = {};
    for (int i = 0; i < 2; ++i) {
        const Pair& p = pairs[i];
        const QString caption = QString::fromUtf8(p.caption);
        const NumberReading typed = ReadWholeNumber(p.typed->text(), caption);
        const NumberReading follower = ReadWholeNumber(p.follower->text(), QString::fromUtf8(p.followerCaption));
        // The order matters: a value is compared with zero only after its text was read without
        // refusal, and the typed box is judged before its follower. With a sum of 20, a top of 20
        // passes but its bottom of 0 is refused under the bottom's caption.
        const QString refusal = p.typed->text().trimmed().isEmpty() ? "必须输入" + caption
                                : !typed.refusal.isEmpty()         ? typed.refusal
                                : typed.value <= Decimal(0)        ? caption + "不能小于等于零"
                                : !follower.refusal.isEmpty()      ? follower.refusal
                                : follower.value <= Decimal(0)     ? QString::fromUtf8(p.followerCaption) + "不能小于等于零"
                                                                   : QString();
        if (!refusal.isEmpty()) {
            ShowInfoBox(refusal);
            // The focus goes to the typed box even when the follower is at fault, since that is
            // the one the user can change.
            p.typed->setFocus();
            return;
        }
        // Pair i fills places 2i and 2i + 1, giving the order top, bottom, left, right.
        margins[2 * i] = typed.value.toDouble();
        margins[2 * i + 1] = follower.value.toDouble();
    }
    // Written only after both pairs have passed, so a refused attempt leaves the public results
    // untouched.
    TopMargin = margins[0];
    BottomMargin = margins[1];
    LeftMargin = margins[2];
    RightMargin = margins[3];
    accept();
}
