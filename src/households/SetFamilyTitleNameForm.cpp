#include "households/SetFamilyTitleNameForm.h"

#include "component/edit/KXEdit.h"
#include "foundation/Errors.h"
#include "foundation/MessageBoxes.h"
#include "foundation/SessionCaptions.h"
#include "foundation/SqlHelpers.h"

namespace {

// The family query program of the group "物业日常管理".
constexpr int kQueryGroup = 3;
constexpr int kQueryProgram = 0;

}  // namespace

TSetFamilyTitleNameForm::TSetFamilyTitleNameForm(QWidget* parent) : TSetTitleNameForm(parent)
{
    setObjectName("SetFamilyTitleNameForm");
    resize(301, 153);
}

void TSetFamilyTitleNameForm::showEvent(QShowEvent* event)
{
    TSetTitleNameForm::showEvent(event);
    if (!OldTitle.isEmpty())
        KXEdit1->setText(OldTitle);
}

int TSetFamilyTitleNameForm::TitleBytes() const { return kFamilyTitleBytes; }

bool TSetFamilyTitleNameForm::SaveTitle(const QString& title)
{
    if (OldTitle.isEmpty())
        return true;
    // The rows the update touched decide: none means the query program's row is gone, and the
    // title would not be read back at the next start.
    int touched = 0;
    try {
        touched = ExecBound(kMainDatabaseName,
                            "UPDATE SYS_PROGRAM_TABLE SET PROGRAM_NAME = ? WHERE COMPOSE_ID = ? AND PROGRAM_ID = ?",
                            {title + "查询", kQueryGroup, kQueryProgram})
                      .numRowsAffected();
    } catch (const EDatabaseError&) {
        ShowInfoBox("标题保存过程发生错误");
        return false;
    }
    if (touched == 0) {
        ShowInfoBox("该查询程序的记录已经被其他用户删除，标题没有保存");
        return false;
    }
    GFamilyTitle = title;
    GFamilyQueryTitle = title + "查询";
    return true;
}
