/*
 * Connects the household windows to the rooms window, the module table and the kind's designer.
 * Installation only registers callbacks; the windows themselves are created when a callback runs.
 */
#include "households/HouseholdWindows.h"

#include "component/kind/KindTitleEditor.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ModalRunner.h"
#include "foundation/SessionCaptions.h"
#include "households/HouseholdKind.h"
#include "households/QueryClientFamilyForm.h"
#include "households/SelectClientDetailForm.h"
#include "households/SetFamilyTitleNameForm.h"
#include "report/DefaultTemplates.h"
#include "rooms/RoomForm.h"
#include "rooms/RoomSubWindows.h"
#include "shell/ModuleTable.h"

namespace {

constexpr int kMembersButton = 11;

void openMembers(RoomSubWindowContext& context)
{
    TSelectClientDetailForm members;
    // The room list is borrowed, not owned: the members window also uses it in its destructor, so
    // it must outlive this call.
    members.RoomQuery = &context.RoomQuery;
    // The rooms window prints the room with its own fields; other windows of rooms print none.
    if (auto* rooms = qobject_cast<TRoomForm*>(&context.Owner))
        members.RoomPrintFields = rooms->Columns.printFields;
    members.Rights = context.Rights;
    ForceFocus(&members);
    members.ShowModal();
}

bool runTitleEditor(QWidget* parent)
{
    TSetFamilyTitleNameForm editor(parent);
    // Needed before the editor runs, because with an empty old title it accepts without saving
    // anything.
    editor.OldTitle = HouseholdKind().title;
    ForceFocus(&editor);
    return RunModal(editor) == QDialog::Accepted;
}

}  // namespace

void InstallHouseholdWindows()
{
    InstallKindTitleEditor(kFamilyTitleTarget, &GFamilyTitle, runTitleEditor);
    RegisterModuleWindow(kQueryClientFamilyFormKey, [](QWidget* owner) { return new TQueryClientFamilyForm(owner); });
    RoomSubWindow members;
    members.Button = kMembersButton;
    // The texts are functions rather than strings, so a rename shows the next time they are asked
    // for.
    members.Caption = [] { return HouseholdKind().title + "录入编辑"; };
    members.EmptyListMessage = [] { return "没有物业或住户记录,不能有" + HouseholdKind().title; };
    members.Open = openMembers;
    RegisterRoomSubWindow(members);
    InstallHouseholdTemplateColumns();
}

// 0 and 1 are positions in the kind's windows list: the members of a room and the family query.
void InstallHouseholdTemplateColumns() { RegisterKindTemplateColumns(HouseholdKind(), {0, 1}); }
