/*
 * Builds the year dialog in code and holds it open until the typed year passes its check. The
 * confirm button runs Button_okClick, which either shows one refusal and leaves the dialog up or
 * calls accept(); the close button goes straight to reject() with no check. Callers read Year()
 * after the dialog is accepted, and it trims the text the same way the check did.
 */
#include "shell/YearForm.h"

#include "component/edit/KXEdit.h"
#include "foundation/SessionAppearance.h"
#include "foundation/MessageBoxes.h"
#include "framework/FormControls.h"
#include "shell/DialogKeys.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TYearForm::TYearForm(QWidget* parent) : QDialog(parent)
{
    setObjectName("YearForm");
    setWindowTitle("删除年份输入窗口");
    // A fixed border without a close box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    YearEdit = new TKXEdit(this);
    YearEdit->setObjectName("YearEdit");
    YearEdit->SetEditType(etInteger);
    YearEdit->SetMaxLength(4);
    Button_ok = new QPushButton("确定", this);
    Button_ok->setObjectName("Button_ok");
    Button_Close = new QPushButton("关闭", this);
    Button_Close->setObjectName("Button_Close");
    for (QPushButton* button : {Button_ok, Button_Close})
        button->setAutoDefault(false);  // Enter in the edit moves on, it never confirms by itself

    auto* form = new QFormLayout;
    form->addRow("删除年份", YearEdit);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button_ok);
    buttons->addWidget(Button_Close);
    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addLayout(form);
    layout->addStretch();
    layout->addLayout(buttons);

    connect(Button_ok, &QPushButton::clicked, this, &TYearForm::Button_okClick);
    connect(Button_Close, &QPushButton::clicked, this, &QDialog::reject);
    InstallDialogKeys(this, {YearEdit}, Button_ok, Button_Close);
    setFixedSize(265, 149);
    FormCreate();
}

void TYearForm::FormCreate()
{
    // Runs at the end of the constructor because YearEdit must already exist here.
    YearEdit->setControlColours(ColourFromTColor(GEditColor), ColourFromTColor(GFocusColor));
}

QString TYearForm::Year() const { return YearEdit->text().trimmed(); }

void TYearForm::Button_okClick()
{
    const QString year = Year();
    // Emptiness is tested first because an empty text also has a length other than 4 and would get
    // the wrong message: "" asks for a year, "208" gets the four-digit message.
    const char* refusal = year.isEmpty()       ? "必须输入删除数据的年份"
                          : year.length() != 4 ? "错误的年份,年份必须是4位数,正确的年份如2000年是:\"2000\""
                                               : nullptr;
    if (refusal) {
        ShowInfoBox(refusal);
        // The dialog stays open with the typed text in place, and the focus goes back so that the
        // user can correct it.
        YearEdit->setFocus();
        return;
    }
    accept();
}
