/*
 * Builds the designer's small dialogs, which only collect values and touch no template or cell.
 * Each constructor creates its widgets and ends by passing them to okCancel, which adds the
 * confirm and cancel buttons. The widgets themselves hold the state, except for the colours, which
 * sit in two fields beside their sample. A result is read after the dialog has run and counts only
 * when it was accepted.
 */
#include "report/design/CellDialogs.h"

#include "component/dialog/DialogLayout.h"
#include "report/ReportCell.h"
#include "report/ReportColor.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ModalRunner.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

QCheckBox* check(QWidget* parent, const char* name, const char* text)
{
    auto* box = new QCheckBox(QString::fromUtf8(text), parent);
    box->setObjectName(name);
    return box;
}

// Without an `ok` of its own a dialog accepts whatever it holds; one that has to check its input
// passes a function, which must then call accept() itself or the dialog stays open.
void okCancel(QDialog* dialog, QLayout* content, std::function<void()> ok = {})
{
    if (!ok)
        ok = [dialog] { dialog->accept(); };
    LayOutDialog(dialog, content,
                 {DialogButton(dialog, "Button_ok", "确定", ok),
                  DialogButton(dialog, "Button_cancel", "取消", [dialog] { dialog->reject(); })});
}

}  // namespace


TfrmNewTable::TfrmNewTable(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmNewTable");
    setWindowTitle("请输入表格的行列的数目");
    auto* form = new QFormLayout;
    Edit1 = new QLineEdit("10", this);
    Edit1->setObjectName("Edit1");
    Edit2 = new QLineEdit("6", this);
    Edit2->setObjectName("Edit2");
    // The validator lets through anything from no digit to three, so an empty text, 0 and 999 can
    // all be typed; the range is left to confirm().
    for (QLineEdit* edit : {Edit1, Edit2})
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,3}"), edit));
    form->addRow("行：", Edit1);
    form->addRow("列：", Edit2);
    okCancel(this, form, [this] { confirm(); });
}

// An empty text reads as 0, which confirm() turns down as below 1.
int TfrmNewTable::Rows() const { return Edit1->text().toInt(); }
int TfrmNewTable::Columns() const { return Edit2->text().toInt(); }

// Rows are checked before columns, and the first bad number keeps the dialog open with the focus
// in its field: 501 rows pass the validator but stop here, and 60 columns are the last accepted.
void TfrmNewTable::confirm()
{
    if (Rows() < 1 || Rows() > kMaxRows) {
        ShowInfoBox(QString("行数必须在1到%1之间").arg(kMaxRows));
        Edit1->setFocus();
        return;
    }
    if (Columns() < 1 || Columns() > kMaxColumns) {
        ShowInfoBox(QString("列数必须在1到%1之间").arg(kMaxColumns));
        Edit2->setFocus();
        return;
    }
    accept();
}

TBorderForm::TBorderForm(QWidget* parent) : QDialog(parent)
{
    setObjectName("BorderForm");
    setWindowTitle("边框线");
    auto* group = new QGroupBox("边框线", this);
    auto* grid = new QGridLayout(group);
    LeftLine = check(group, "LeftLine", "左边线");
    TopLine = check(group, "TopLine", "上边线");
    RightLine = check(group, "RightLine", "右边线");
    BottomLine = check(group, "BottomLine", "下边线");
    // Addresses of the members, since the spin boxes do not exist until the loop makes them; both
    // arrays run left, top, right, bottom, so that the tick and the width of one side share a row.
    QSpinBox** spins[] = {&SpinEdit1, &SpinEdit2, &SpinEdit3, &SpinEdit4};
    QCheckBox* boxes[] = {LeftLine, TopLine, RightLine, BottomLine};
    for (int i = 0; i < 4; ++i) {
        auto* spin = new QSpinBox(group);
        spin->setObjectName(QString("SpinEdit%1").arg(i + 1));
        // Raising the minimum to 1 also lifts the spin box's initial 0, so each width starts at 1,
        // as in a default TCellBorders.
        spin->setRange(1, 2);
        *spins[i] = spin;
        boxes[i]->setChecked(true);
        grid->addWidget(boxes[i], i, 0);
        grid->addWidget(spin, i, 1);
    }
    auto* all = DialogButton(this, "Button_all", "添加全部", [this] {
        for (QCheckBox* box : {LeftLine, TopLine, RightLine, BottomLine})
            box->setChecked(true);
    });
    auto* none = DialogButton(this, "Button_none", "取消全部", [this] {
        for (QCheckBox* box : {LeftLine, TopLine, RightLine, BottomLine})
            box->setChecked(false);
    });
    grid->addWidget(all, 4, 0);
    grid->addWidget(none, 4, 1);
    auto* content = new QVBoxLayout;
    content->addWidget(group);
    okCancel(this, content);
}

// A spin box clamps to its range, so a width of 0 comes back from Borders() as 1 and one of 3 as
// 2.
void TBorderForm::SetBorders(const TCellBorders& b)
{
    LeftLine->setChecked(b.left);
    TopLine->setChecked(b.top);
    RightLine->setChecked(b.right);
    BottomLine->setChecked(b.bottom);
    SpinEdit1->setValue(b.leftWidth);
    SpinEdit2->setValue(b.topWidth);
    SpinEdit3->setValue(b.rightWidth);
    SpinEdit4->setValue(b.bottomWidth);
}

// Filled by position: the four flags and then the four widths must keep the field order of
// TCellBorders. A side without a tick still reports its width.
TCellBorders TBorderForm::Borders() const
{
    return {LeftLine->isChecked(), TopLine->isChecked(), RightLine->isChecked(), BottomLine->isChecked(),
            SpinEdit1->value(),    SpinEdit2->value(),   SpinEdit3->value(),    SpinEdit4->value()};
}

TDiagonalForm::TDiagonalForm(QWidget* parent) : QDialog(parent)
{
    setObjectName("DiagonalForm");
    setWindowTitle("斜线设置");
    auto* group = new QGroupBox("斜线", this);
    auto* grid = new QGridLayout(group);
    LeftDiagonal1 = check(group, "LeftDiagonal1", "左斜线1");
    LeftDiagonal2 = check(group, "LeftDiagonal2", "左斜线2");
    LeftDiagonal3 = check(group, "LeftDiagonal3", "左斜线3");
    RightDiagonal1 = check(group, "RightDiagonal1", "右斜线1");
    RightDiagonal2 = check(group, "RightDiagonal2", "右斜线2");
    RightDiagonal3 = check(group, "RightDiagonal3", "右斜线3");
    grid->addWidget(LeftDiagonal1, 0, 0);
    grid->addWidget(LeftDiagonal2, 1, 0);
    grid->addWidget(LeftDiagonal3, 2, 0);
    grid->addWidget(RightDiagonal1, 0, 1);
    grid->addWidget(RightDiagonal2, 1, 1);
    grid->addWidget(RightDiagonal3, 2, 1);
    auto* content = new QVBoxLayout;
    content->addWidget(group);
    okCancel(this, content);
}

// The flags of the ticked boxes are or-ed together, so several diagonals fit in one number; a
// dialog confirmed untouched gives 0.
int TDiagonalForm::Diagonal() const
{
    const std::pair<QCheckBox*, int> bits[] = {
        {LeftDiagonal1, kDiagonalTopLeftToBottomRight},  {LeftDiagonal2, kDiagonalTopLeftToRightMiddle},
        {LeftDiagonal3, kDiagonalTopLeftToBottomMiddle}, {RightDiagonal1, kDiagonalTopRightToBottomLeft},
        {RightDiagonal2, kDiagonalTopRightToLeftMiddle}, {RightDiagonal3, kDiagonalTopRightToBottomMiddle},
    };
    int value = 0;
    for (const auto& [box, bit] : bits)
        if (box->isChecked())
            value |= bit;
    return value;
}

TColorForm::TColorForm(QWidget* parent) : QDialog(parent)
{
    setObjectName("ColorForm");
    setWindowTitle("颜色设置");
    Sample = new QLabel("颜色设置", this);
    Sample->setObjectName("Sample");
    Sample->setAlignment(Qt::AlignCenter);
    Sample->setMinimumSize(180, 60);
    // A label does not fill its background by default; without this the back colour would not
    // show.
    Sample->setAutoFillBackground(true);
    QFont bold = Sample->font();
    bold.setBold(true);
    Sample->setFont(bold);
    auto* content = new QVBoxLayout;
    content->addWidget(Sample);
    auto* row = new QHBoxLayout;
    row->addWidget(DialogButton(this, "Button_text", "前景色", [this] { pick(true); }));
    row->addWidget(DialogButton(this, "Button_back", "背景色", [this] { pick(false); }));
    content->addLayout(row);
    okCancel(this, content);
    SetColours(TextColour, BackColour);
}

// Fields and sample change together here; assigning the fields directly would leave the sample
// showing the old colours. With red in the low byte, 0x0000FF is pure red, hence PaintColour on
// the way to Qt.
void TColorForm::SetColours(int text, int back)
{
    TextColour = text;
    BackColour = back;
    QPalette colours = Sample->palette();
    colours.setColor(QPalette::WindowText, PaintColour(text));
    colours.setColor(QPalette::Window, PaintColour(back));
    Sample->setPalette(colours);
}

// A picked colour goes into the fields at once, before the colour form itself is confirmed, so
// they are to be used only after its acceptance.
void TColorForm::pick(bool text)
{
    QColorDialog dialog(PaintColour(text ? TextColour : BackColour), this);
    dialog.setObjectName("ColorDialog");
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (RunModal(dialog) != QDialog::Accepted)
        return;
    // Back to the stored byte order; the colour not being picked is passed on unchanged.
    const int chosen = StoredColour(dialog.currentColor());
    text ? SetColours(chosen, BackColour) : SetColours(TextColour, chosen);
}

TVSplitForm::TVSplitForm(QWidget* parent) : QDialog(parent)
{
    setObjectName("VSplitForm");
    setWindowTitle("横向拆分单元格");
    auto* group = new QGroupBox("拆分个数", this);
    auto* inner = new QVBoxLayout(group);
    VSplitCount = new QSpinBox(group);
    VSplitCount->setObjectName("VSplitCount");
    // Fewer than two parts would be no split.
    VSplitCount->setRange(2, 50);
    VSplitCount->setValue(2);
    inner->addWidget(VSplitCount);
    auto* content = new QVBoxLayout;
    content->addWidget(group);
    okCancel(this, content);
}
