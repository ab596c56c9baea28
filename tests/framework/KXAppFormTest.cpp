/*
 * Checks the tool bar and the function keys of TKXAppForm without a database. CountingForm
 * overrides click handlers to record their names, so a test can press keys and then compare the
 * list with the buttons that should have reacted.
 */
#include "foundation/Errors.h"
#include "foundation/SessionWorkstation.h"
#include "framework/KXAppForm.h"
#include "support/ScriptedPresenter.h"

#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// The delete handler throws after recording itself, which checks that a key press survives EAbort
// without a box. The close handler still calls the base, because the real closing is under test.
class CountingForm : public TKXAppForm {
public:
    void button_addClick() override { pressed << "add"; }
    void button_deleteClick() override
    {
        pressed << "delete";
        throw EAbort();  // a refusal stops the handler silently
    }
    void button_findClick() override { pressed << "find"; }
    void button_printClick() override { pressed << "print"; }
    void button_closeClick() override
    {
        pressed << "close";
        TKXAppForm::button_closeClick();
    }
    QStringList pressed;
};

TEST(KXAppFormTest, ToolButtonsInTheirOrderWithCaptionsAndStartingVisibility)
{
    CountingForm form;
    QStringList names, captions, hidden;
    for (QToolButton* button : form.ToolBar1->findChildren<QToolButton*>()) {
        names << button->objectName();
        captions << button->text();
        // The form is not shown yet, so isVisible() would be false for every button. isHidden()
        // tells which ones were hidden explicitly.
        if (button->isHidden())
            hidden << button->objectName();
    }
    EXPECT_EQ(names, (QStringList{"button_add", "button_edit", "button_delete", "button_save", "button_cancel",
                                  "button_find", "button_First", "button_Prior", "button_next", "button_Last",
                                  "Button_Other", "button_check", "button_print", "button_close"}));
    EXPECT_EQ(captions, (QStringList{"增加F5", "编辑F6", "删除F7", "保存F8", "取消F9", "查找F10", "头一条",
                                     "前一条 ", "下一条", "末一条", "补充", "确认", "打印F11", "关闭F12"}));
    EXPECT_EQ(hidden, (QStringList{"button_First", "button_Prior", "button_next", "button_Last", "Button_Other"}));
    EXPECT_EQ(form.button_close->property("tag").toInt(), 1);
    EXPECT_EQ(form.button_check->property("tag").toInt(), 1);
}

TEST(KXAppFormTest, FunctionKeysPressOnlyEnabledVisibleButtons)
{
    ScopedPresenter boxes;
    GSqlType = urStandard;  // the working date from the workstation: no database here
    // Created with new because the window deletes itself on closing; the QPointer turns null when
    // that happens.
    auto* form = new CountingForm;
    QPointer<CountingForm> alive = form;
    form->show();
    form->button_print->setEnabled(false);
    form->button_find->setVisible(false);
    // F10 belongs to the hidden button, F11 to the disabled one and F4 to none, so just F5 and F7
    // may be recorded.
    for (Qt::Key key : {Qt::Key_F5, Qt::Key_F7, Qt::Key_F10, Qt::Key_F11, Qt::Key_F4})
        QTest::keyClick(form, key);
    EXPECT_EQ(form->pressed, (QStringList{"add", "delete"}));
    EXPECT_TRUE(boxes->boxes.empty());

    QTest::keyClick(form, Qt::Key_F12);
    // No event loop runs here, so the deferred deletion has to be delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(alive);  // a module window frees itself when closed
}

}  // namespace
