/*
 * Builds the tool bar of a module window and ties each button to a virtual handler, with the
 * function keys pressing the same buttons. A click passes through the base form's guarded call, so
 * an exception in a handler ends in the error report. Events go to HandleFormEvent before QWidget
 * sees them, which is how the first polish creates the form. Checking records which of save and
 * check was pressed last.
 */
#include "framework/KXAppForm.h"

#include <QCloseEvent>
#include <QToolButton>
#include <QVBoxLayout>

// The order of the bases matters: the QWidget exists before TKXBaseForm hangs its helpers on it,
// and TKXBaseForm is destroyed first, while the child controls are still alive.
TKXAppForm::TKXAppForm(QWidget* owner) : QWidget(owner, Qt::Window), TKXBaseForm(this, true)
{
    // The window deletes itself on closing, so it has to be created with new, and a plain pointer
    // to it must not be used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    CoolBar1 = new QWidget(this);
    CoolBar1->setObjectName("CoolBar1");
    auto* coolLayout = new QHBoxLayout(CoolBar1);
    coolLayout->setContentsMargins(0, 0, 0, 0);
    ToolBar1 = new QWidget(CoolBar1);
    ToolBar1->setObjectName("ToolBar1");
    ToolBar1->setFocusPolicy(Qt::StrongFocus);
    m_toolLayout = new QHBoxLayout(ToolBar1);
    m_toolLayout->setContentsMargins(2, 2, 2, 2);
    m_toolLayout->setSpacing(0);
    coolLayout->addWidget(ToolBar1);
    coolLayout->addStretch();
    m_layout->addWidget(CoolBar1);

    button_add = AddToolButton("button_add", "增加F5", true);
    button_edit = AddToolButton("button_edit", "编辑F6", true);
    button_delete = AddToolButton("button_delete", "删除F7", true);
    button_save = AddToolButton("button_save", "保存F8", true);
    button_cancel = AddToolButton("button_cancel", "取消F9", true);
    button_find = AddToolButton("button_find", "查找F10", true);
    button_First = AddToolButton("button_First", "头一条", false);
    button_Prior = AddToolButton("button_Prior", "前一条 ", false);
    button_next = AddToolButton("button_next", "下一条", false);
    button_Last = AddToolButton("button_Last", "末一条", false);
    Button_Other = AddToolButton("Button_Other", "补充", false);
    button_check = AddToolButton("button_check", "确认", true);
    button_print = AddToolButton("button_print", "打印F11", true);
    button_close = AddToolButton("button_close", "关闭F12", true);
    button_check->setProperty("tag", 1);
    button_close->setProperty("tag", 1);

    // The lambdas call the handlers when clicked, not now, so the override of the most derived
    // class runs although the connection is made in this constructor.
    ConnectButton(button_add, [this] { button_addClick(); });
    ConnectButton(button_edit, [this] { button_editClick(); });
    ConnectButton(button_delete, [this] { button_deleteClick(); });
    ConnectButton(button_save, [this] { button_saveClick(); });
    ConnectButton(button_cancel, [this] { button_cancelClick(); });
    ConnectButton(button_find, [this] { button_findClick(); });
    ConnectButton(button_First, [this] { button_FirstClick(); });
    ConnectButton(button_Prior, [this] { Button_PriorClick(); });
    ConnectButton(button_next, [this] { Button_NextClick(); });
    ConnectButton(button_Last, [this] { button_LastClick(); });
    ConnectButton(Button_Other, [this] { Button_OtherClick(); });
    ConnectButton(button_check, [this] { button_checkClick(); });
    ConnectButton(button_print, [this] { button_printClick(); });
    ConnectButton(button_close, [this] { button_closeClick(); });

    BindKey(Qt::Key_F5, button_add);
    BindKey(Qt::Key_F6, button_edit);
    BindKey(Qt::Key_F7, button_delete);
    BindKey(Qt::Key_F8, button_save);
    BindKey(Qt::Key_F9, button_cancel);
    BindKey(Qt::Key_F10, button_find);
    BindKey(Qt::Key_F11, button_print);
    BindKey(Qt::Key_F12, button_close);
}

void TKXAppForm::ShowMoveButtons(bool shown)
{
    for (QToolButton* step : {button_First, button_Prior, button_next, button_Last})
        step->setVisible(shown);
}

QToolButton* TKXAppForm::AddToolButton(const char* name, const char* caption, bool visible, QWidget* before)
{
    auto* button = new QToolButton(ToolBar1);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(QString::fromUtf8(caption));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setMinimumSize(49, 51);
    button->setCursor(Qt::PointingHandCursor);
    // A click leaves the focus in the edit being typed in, which is why button_saveClick moves it
    // explicitly.
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRaise(true);
    // Index -1 appends. With button_save at index 3 as `before`, the new button takes 3 and
    // button_save moves to 4.
    m_toolLayout->insertWidget(before ? m_toolLayout->indexOf(before) : -1, button);
    button->setVisible(visible);
    return button;
}

bool TKXAppForm::event(QEvent* event)
{
    HandleFormEvent(event);
    return QWidget::event(event);
}

void TKXAppForm::closeEvent(QCloseEvent* event)
{
    // The event is accepted whatever FormClose does, so an override of FormClose cannot keep the
    // window open.
    FormClose();
    event->accept();
}

void TKXAppForm::FormShow()
{
    TKXBaseForm::FormShow();
    // isHidden is true only for a bar that was itself hidden, not for one whose window is not on
    // screen yet.
    if (!CoolBar1->isHidden())
        ToolBar1->setFocus();
}

void TKXAppForm::button_saveClick()
{
    // Cleared before the focus moves, so code run by the focus change already sees a save. An
    // override that stores the record has to call this first, or the last typed text may be
    // missing from its field.
    Checking = false;
    // The edit being typed in hands its text to its field as it loses the focus.
    ToolBar1->setFocus();
}

void TKXAppForm::button_checkClick() { Checking = true; }

void TKXAppForm::button_closeClick() { close(); }
