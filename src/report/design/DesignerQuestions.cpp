/*
 * Asks for a template's title and for the answer to the closing question. The title is limited
 * while it is typed and checked again in confirm(), which alone leads to accept(); the closing
 * question needs no check and ends with the answer as its result code.
 */
#include "report/design/DesignerQuestions.h"

#include "component/dialog/DialogFunctionKeys.h"
#include "component/dialog/DialogLayout.h"
#include "component/edit/GbkByteLimit.h"
#include "component/edit/TypedEntry.h"
#include "foundation/MessageBoxes.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TSavePrintTableForm::TSavePrintTableForm(QWidget* parent) : QDialog(parent)
{
    setObjectName("SavePrintTableForm");
    setWindowTitle("报表模板标题录入编辑选择窗口");
    setFixedSize(373, 176);
    KXEdit1 = new QLineEdit(this);
    KXEdit1->setObjectName("KXEdit1");
    // Both limits hold together: a Chinese character takes two bytes in GBK, so the column's width
    // can be reached before the limit on length.
    LimitTypedLength(KXEdit1, kTitleLimit);
    LimitGbkBytes(KXEdit1, KnownColumn("SYS_PRINT_NAME_TABLE", "PRINT_NAME").width);
    auto* content = new QVBoxLayout;
    content->addWidget(new QLabel("报表模板标题", this));
    content->addWidget(KXEdit1);
    QPushButton* ok = DialogButton(this, "Button_ok", "确定[F3]", [this] { confirm(); });
    QPushButton* close = DialogButton(this, "Button_Close", "关闭[F12]", [this] { reject(); });
    LayOutDialog(this, content, {ok, close});
    InstallConfirmCloseKeys(this, ok, close);
}

QString TSavePrintTableForm::Title() const { return KXEdit1->text().trimmed(); }

void TSavePrintTableForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    KXEdit1->setFocus();
}

// Title() is trimmed, so blanks alone count as empty.
void TSavePrintTableForm::confirm()
{
    if (Title().isEmpty()) {
        ShowInfoBox("必须输入报表模板标题");
        KXEdit1->setFocus();
        return;
    }
    // The initialiser runs the entry check first, then accepted() decides; a refusal leaves the
    // dialog open.
    if (TTypedEntry typed; typed.text(KXEdit1, "报表模板标题", KnownColumn("SYS_PRINT_NAME_TABLE", "PRINT_NAME")),
        !typed.accepted())
        return;
    accept();
}

// Cancel is 0, the same as QDialog::Rejected, so Escape or closing the window counts as
// cancelling.
TDesignerCloseQuestion::TDesignerCloseQuestion(QWidget* parent) : QDialog(parent)
{
    setObjectName("DesignerCloseQuestion");
    setWindowTitle("注意");
    auto* content = new QVBoxLayout;
    content->addWidget(new QLabel(QString::fromUtf8(kSaveQuestion), this));
    LayOutDialog(this, content,
                 {DialogButton(this, "Button_yes", "是", [this] { done(Yes); }),
                  DialogButton(this, "Button_no", "否", [this] { done(No); }),
                  DialogButton(this, "Button_cancel", "取消", [this] { done(Cancel); })});
}
