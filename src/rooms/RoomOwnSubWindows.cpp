/*
 * Registers the note, picture and document buttons of a room, each with a function that opens its
 * window on the context's room query. The entries name no program, so the context carries the
 * rights of the window whose button was pressed. The sub-windows are local objects shown modally,
 * and are gone once the opening function returns.
 */
#include "rooms/RoomOwnSubWindows.h"

#include "foundation/MessageBoxes.h"
#include "foundation/ModalRunner.h"
#include "foundation/SessionCaptions.h"
#include "framework/KXQuery.h"
#include "rooms/RoomSubWindows.h"
#include "rooms/SelectRoomFileForm.h"
#include "rooms/SelectRoomPictureForm.h"
#include "rooms/SetRoomNoteForm.h"

namespace {

// The attachment lists take the window's add right, and no other.
template <class List>
void openAttachments(RoomSubWindowContext& context)
{
    List list;
    list.OwnerDataSet = &context.RoomQuery;
    list.Rights.Add = context.Rights.Add;
    ForceFocus(&list);
    list.ShowModal();
}

// With "房屋" as GRoomWord and "图片资料" as `what`, this gives "没有房屋记录,不能有房屋图片资料".
QString emptyList(const QString& what) { return "没有" + GRoomWord + "记录,不能有" + GRoomWord + what; }

}  // namespace

void RegisterRoomOwnSubWindows()
{
    // Caption and message are functions, so that GRoomWord is read when they are needed and not
    // fixed at registration.
    RegisterRoomSubWindow({2, [] { return GRoomWord + "说明"; }, {}, [] { return emptyList("说明资料"); }, {}, {},
                           [](RoomSubWindowContext& context) {
                               TSetRoomNoteForm note;
                               note.OwnerDataSet = &context.RoomQuery;
                               // The note takes the full set of rights, unlike the attachment
                               // lists.
                               note.Rights = context.Rights;
                               ForceFocus(&note);
                               RunModal(note);
                           }});
    RegisterRoomSubWindow({1, [] { return GRoomWord + "图片资料"; }, {}, [] { return emptyList("图片资料"); }, {}, {},
                           openAttachments<TSelectRoomPictureForm>});
    RegisterRoomSubWindow({4, [] { return GRoomWord + "电子文档"; }, {}, [] { return emptyList("电子文档"); }, {}, {},
                           openAttachments<TSelectRoomFileForm>});
}
