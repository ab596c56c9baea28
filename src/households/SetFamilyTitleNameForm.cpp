#include "households/SetFamilyTitleNameForm.h"

#include "component/edit/KXEdit.h"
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
    const SqlParams key{kQueryGroup, kQueryProgram};
    const bool stored = SelectRowExists(
        kMainDatabaseName, "SELECT PROGRAM_ID FROM SYS_PROGRAM_TABLE WHERE COMPOSE_ID = ? AND PROGRAM_ID = ?", key);
    if (stored && !ExecSqlText(kMainDatabaseName,
                               "UPDATE SYS_PROGRAM_TABLE SET PROGRAM_NAME = ? WHERE COMPOSE_ID = ? AND PROGRAM_ID = ?",
                               SqlParams{title + "查询"} + key)) {
        // The title read back at the next start would not be this one.
        ShowInfoBox("标题保存过程发生错误");
        return false;
    }
    GFamilyTitle = title;
    GFamilyQueryTitle = title + "查询";
    return true;
}
