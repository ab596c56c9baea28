/*
 * Shows a long text in a read-only box and can save it to a text file. Whoever opens the window
 * fills Memo1, and Button_SaveClick writes what the box holds at that moment. Saving leaves the
 * window open; the close button ends it with reject.
 */
#include "component/dialog/ErrorMsgForm.h"

#include "foundation/FileDialogs.h"
#include "component/dialog/DialogLayout.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ModalRunner.h"

#include <QFile>
#include <QFileDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TErrorMsgForm::TErrorMsgForm(QWidget* parent) : QDialog(parent)
{
    setObjectName("ErrorMsgForm");
    setWindowTitle("信息显示窗口");
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName("Memo1");
    Memo1->setReadOnly(true);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setFont(QFont("宋体", 9));
    Button_Save = DialogButton(this, "Button_Save", "保存", [this] { Button_SaveClick(); });
    Button_Close = DialogButton(this, "Button_Close", "关闭", [this] { reject(); });
    auto* content = new QVBoxLayout;
    content->addWidget(Memo1);
    LayOutDialog(this, content, {Button_Save, Button_Close});
    resize(500, 400);
}

void TErrorMsgForm::Button_SaveClick()
{
    QFileDialog dialog(this);
    dialog.setObjectName("SaveDialog");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    PrepareFileDialog(dialog);
    dialog.setNameFilter("txt (*.txt)");
    dialog.setDefaultSuffix("txt");
    dialog.selectFile(DefaultFileName);
    if (RunModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    QFile file(dialog.selectedFiles().constFirst());
    // Truncate replaces the content of an existing file, and Text writes line ends the way the
    // platform does.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        ShowErrorBox("文件保存失败：" + file.fileName());
        return;
    }
    QString text = Memo1->toPlainText();
    // Ends the last line where needed without doubling a line end; an empty box gives an empty
    // file.
    if (!text.isEmpty() && !text.endsWith('\n'))
        text += '\n';
    file.write(text.toUtf8());
}
