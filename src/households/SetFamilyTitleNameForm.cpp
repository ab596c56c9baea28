#include "households/SetFamilyTitleNameForm.h"

#include "component/dialog/DialogFunctionKeys.h"
#include "component/dialog/DialogLayout.h"
#include "component/dialog/SetTitleNameForm.h"
#include "component/edit/GbkByteLimit.h"
#include "component/edit/KXEdit.h"
#include "foundation/MessageBoxes.h"
#include "foundation/SessionAppearance.h"
#include "foundation/SessionCaptions.h"
#include "foundation/SqlHelpers.h"
#include "framework/FormControls.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace {

// The family query program of the group "物业日常管理".
constexpr int kQueryGroup = 3;
constexpr int kQueryProgram = 0;

}  // namespace

TSetFamilyTitleNameForm::TSetFamilyTitleNameForm(QWidget* parent) : QDialog(parent)
{
    setObjectName("SetFamilyTitleNameForm");
    setWindowTitle("标题编辑修改窗口");
    KXEdit1 = new TKXEdit(this);
    KXEdit1->setObjectName("KXEdit1");
    KXEdit1->setControlColours(ColourFromTColor(GEditColor), ColourFromTColor(GEditColor));
    LimitGbkBytes(KXEdit1, kFamilyTitleBytes);
    Button_ok = DialogButton(this, "Button_ok", "保存", [this] { Button_okClick(); });
    Button_Close = DialogButton(this, "Button_Close", "关闭", [this] { reject(); });
    auto* content = new QHBoxLayout;
    content->addWidget(KXEdit1);
    LayOutDialog(this, content, {Button_ok, Button_Close});
    InstallConfirmCloseKeys(this, Button_ok, Button_Close);
    resize(301, 153);
}

void TSetFamilyTitleNameForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!OldTitle.isEmpty())
        KXEdit1->setText(OldTitle);
    activateWindow();
    raise();
    KXEdit1->setFocus();
}

void TSetFamilyTitleNameForm::Button_okClick()
{
    const QString title = KXEdit1->text().trimmed();
    if (title.isEmpty()) {
        ShowInfoBox("必须输入标题");
        KXEdit1->setFocus();
        return;
    }
    if (!OldTitle.isEmpty()) {
        const SqlParams key{kQueryGroup, kQueryProgram};
        const bool stored = SelectRowExists(
            kMainDatabaseName, "SELECT PROGRAM_ID FROM SYS_PROGRAM_TABLE WHERE COMPOSE_ID = ? AND PROGRAM_ID = ?", key);
        if (stored && !ExecSqlText(kMainDatabaseName,
                                   "UPDATE SYS_PROGRAM_TABLE SET PROGRAM_NAME = ? WHERE COMPOSE_ID = ? AND PROGRAM_ID = ?",
                                   SqlParams{title + "查询"} + key)) {
            // The title read back at the next start would not be this one.
            ShowInfoBox("标题保存过程发生错误");
            KXEdit1->setFocus();
            return;
        }
        GFamilyTitle = title;
        GFamilyQueryTitle = title + "查询";
        RefreshTitleCaptions();
    }
    accept();
}
