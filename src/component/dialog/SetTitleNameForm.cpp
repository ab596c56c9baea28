#include "component/dialog/SetTitleNameForm.h"

#include "component/dialog/DialogFunctionKeys.h"
#include "component/dialog/DialogLayout.h"
#include "component/edit/GbkByteLimit.h"
#include "component/edit/KXEdit.h"
#include "component/edit/TypedEntry.h"
#include "foundation/Dialect.h"
#include "foundation/SessionAppearance.h"
#include "foundation/SessionCaptions.h"
#include "foundation/MessageBoxes.h"
#include "foundation/SqlHelpers.h"
#include "foundation/SysOptions.h"
#include "foundation/SystemHelpers.h"
#include "foundation/TextHelpers.h"
#include "foundation/UserStanding.h"
#include "framework/FormControls.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <algorithm>

namespace {

TitleCaptionsRefresh& captionsRefresh()
{
    static TitleCaptionsRefresh refresh;
    return refresh;
}

// The renamable modules are programs of group 3.
constexpr int kServiceGroup = 3;

struct TitleRename {
    int manageProgram;
    int statProgram;  // 0: the module has no statistics program
    QString* title;
    QString* manageTitle;
    QString* statTitle;
};

// Renames the module's programs together; the session titles change only when every rename
// succeeded, and a failed second rename takes the first one back.
void renameModule(const QString& title, const TitleRename& rename)
{
    UserWriteTransaction transaction(kMainDatabaseName);
    if (!SetProgramName(title, kServiceGroup, rename.manageProgram, "管理"))
        return;
    if (rename.statProgram && !SetProgramName(title, kServiceGroup, rename.statProgram, "统计"))
        return;
    transaction.commit();
    *rename.title = title;
    *rename.manageTitle = title + "管理";
    if (rename.statTitle)
        *rename.statTitle = title + "统计";
}

}  // namespace

TitleCaptionsRefresh SetTitleCaptionsRefresh(TitleCaptionsRefresh refresh)
{
    std::swap(captionsRefresh(), refresh);
    return refresh;
}

void RefreshTitleCaptions()
{
    if (captionsRefresh())
        captionsRefresh()();
}

TSetTitleNameForm::TSetTitleNameForm(QWidget* parent) : QDialog(parent)
{
    setObjectName("SetTitleNameForm");
    setWindowTitle("标题编辑修改窗口");
    KXEdit1 = new TKXEdit(this);
    KXEdit1->setObjectName("KXEdit1");
    KXEdit1->setControlColours(ColourFromTColor(GEditColor), ColourFromTColor(GEditColor));
    Button_ok = DialogButton(this, "Button_ok", "保存", [this] { Button_okClick(); });
    Button_Close = DialogButton(this, "Button_Close", "关闭", [this] { reject(); });
    auto* content = new QHBoxLayout;
    content->addWidget(KXEdit1);
    LayOutDialog(this, content, {Button_ok, Button_Close});
    InstallConfirmCloseKeys(this, Button_ok, Button_Close);
}

void TSetTitleNameForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

int TSetTitleNameForm::TitleBytes() const
{
    // A module's title names its programs with "管理" or "统计" after it; the edifice word is an
    // option of its own.
    for (const QString* module : {&DemandTitleText, &TruckTitleText, &SecurityTitleText, &ParkingSpaceTitleText,
                                  &ProjectTitleText})
        if (!module->isEmpty())
            return KnownColumn("SYS_PROGRAM_TABLE", "PROGRAM_NAME").width -
                   std::max(GbkByteLength("管理"), GbkByteLength("统计"));
    return EdificeWordText.isEmpty() ? 0 : KnownColumn("SYS_ID_TABLE", "AUTO_ID").width;
}

void TSetTitleNameForm::FormShow()
{
    LimitGbkBytes(KXEdit1, TitleBytes());
    // Only the two complaint-like titles start filled in; the others start with an empty edit.
    if (!DemandTitleText.isEmpty())
        KXEdit1->setText(DemandTitleText);
    if (!TruckTitleText.isEmpty())
        KXEdit1->setText(TruckTitleText);
    activateWindow();
    raise();
    KXEdit1->setFocus();
}

void TSetTitleNameForm::Button_okClick()
{
    const QString title = KXEdit1->text().trimmed();
    if (title.isEmpty()) {
        ShowInfoBox("必须输入标题");
        KXEdit1->setFocus();
        return;
    }
    if (TTypedEntry typed; typed.text(KXEdit1, "标题", {0, -1, TitleBytes()}), !typed.accepted())
        return;
    if (!SaveTitle(title)) {
        KXEdit1->setFocus();
        return;
    }
    RefreshTitleCaptions();
    accept();
}

bool TSetTitleNameForm::SaveTitle(const QString& title)
{
    if (!DemandTitleText.isEmpty())
        renameModule(title, {1, 3, &GDemandTitle, &GDemandManageTitle, &GDemandStatTitle});
    else if (!TruckTitleText.isEmpty())
        renameModule(title, {2, 4, &GTruckTitle, &GTruckManageTitle, &GTruckStatTitle});
    else if (!SecurityTitleText.isEmpty())
        renameModule(title, {5, 0, &GSecurityTitle, &GSecurityManageTitle, nullptr});
    else if (!ParkingSpaceTitleText.isEmpty())
        renameModule(title, {6, 0, &GParkingSpaceTitle, &GParkingSpaceManageTitle, nullptr});
    else if (!ProjectTitleText.isEmpty())
        renameModule(title, {7, 0, &GProjectTitle, &GProjectManageTitle, nullptr});
    else if (!EdificeWordText.isEmpty() && SaveSysOption("维修工程", title))
        GEdificeWord = title;
    return true;
}
