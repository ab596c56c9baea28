#pragma once
// The module window with a tool bar: the named tool buttons, F5 to F12 pressing them, and the
// save, audit and close steps every module window shares. Module windows are top-level windows
// owned by the main window and free themselves when closed.

#include "framework/KXBaseForm.h"

#include <QWidget>

class QToolButton;
class QHBoxLayout;
class QVBoxLayout;

class TKXAppForm : public QWidget, public TKXBaseForm {
    Q_OBJECT
public:
    explicit TKXAppForm(QWidget* owner = nullptr);

    QWidget* CoolBar1;
    QWidget* ToolBar1;  // a flat row of tool buttons
    QToolButton* button_add;
    QToolButton* button_edit;
    QToolButton* button_delete;
    QToolButton* button_save;
    QToolButton* button_cancel;
    QToolButton* button_find;
    QToolButton* button_First;
    QToolButton* button_Prior;
    QToolButton* button_next;
    QToolButton* button_Last;
    QToolButton* Button_Other;
    QToolButton* button_check;
    QToolButton* button_print;
    QToolButton* button_close;

    void FormShow() override;

    // Button handlers; a window overrides the ones it needs and usually calls the base one.
    virtual void button_addClick() {}
    virtual void button_editClick() {}
    virtual void button_deleteClick() {}
    virtual void button_saveClick();
    virtual void button_cancelClick() {}
    virtual void button_findClick() {}
    virtual void button_FirstClick() {}
    virtual void Button_PriorClick() {}
    virtual void Button_NextClick() {}
    virtual void button_LastClick() {}
    virtual void Button_OtherClick() {}
    virtual void button_checkClick();
    virtual void button_printClick() {}
    virtual void button_closeClick();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // The area below the tool bar.
    QVBoxLayout* FormLayout() const { return m_layout; }
    // A tool-bar button styled as the others, placed before `before` or at the end.
    QToolButton* AddToolButton(const char* name, const char* caption, bool visible, QWidget* before = nullptr);
    // The four buttons that step through the window's list, hidden until a window shows them.
    void ShowMoveButtons(bool shown = true);

private:
    QVBoxLayout* m_layout;
    QHBoxLayout* m_toolLayout;
};
