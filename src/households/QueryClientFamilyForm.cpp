/*
 * Sets up the read-only family query on the generic module list and adds three buttons that open
 * windows about the current member. Each of those windows works on this list's own query, so the
 * list must stay alive and keep its position until the modal window returns. The columns come from
 * the stored design, combined with the room captions and statuses read at the time they are built.
 */
#include "households/QueryClientFamilyForm.h"

#include "households/HouseholdViewers.h"
#include "rooms/ShowRoomForm.h"
#include "component/kind/DesignSeeding.h"
#include "foundation/MessageBoxes.h"
#include "foundation/SessionCaptions.h"
#include "foundation/SqlHelpers.h"
#include "foundation/WidgetOff.h"
#include "framework/ErrorReport.h"
#include "framework/KXQuery.h"
#include "households/HouseholdKind.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace {

// The list's entry in the households' windows.
constexpr int kQueryWindow = 1;

ModuleListSpec querySpec()
{
    // Copied once for all the captions below, so a window already built keeps these texts after a
    // rename.
    const QString title = HouseholdKind().title;
    ModuleListSpec spec;
    spec.window = kQueryWindow;
    spec.caption = title + "查询窗口";
    spec.findCaption = title;
    spec.groupName = "物业日常管理";
    spec.programName = title + "查询";
    spec.findAtFirstShow = false;
    spec.readOnly = true;
    return spec;
}

QStringList roomStatuses()
{
    QStringList names;
    auto query = OpenSelectQuery(kMainDatabaseName, "SELECT ROOM_STATUS FROM KX_ROOM_STATUS_TABLE "
                                                    "ORDER BY STATUS_ORDER, ROOM_STATUS");
    // The loop starts from isValid() because the query is already on its first row when it
    // arrives; starting with next() would lose that status. With no rows the list stays empty.
    for (bool more = query->isValid(); more; more = query->next())
        names << query->value(0).toString();
    return names;
}

}  // namespace

TQueryClientFamilyForm::TQueryClientFamilyForm(QWidget* owner) : TModuleListWindow(HouseholdKind(), querySpec(), owner)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    Button_Room = new QPushButton("相关物业资料", this);
    Button_Room->setObjectName("Button_Room");
    row->addWidget(Button_Room);
    // The guard wraps the whole action, so an error while opening the card is handled there and
    // does not escape into Qt's signal delivery.
    connect(Button_Room, &QPushButton::clicked, this, [this] { RunGuarded([this] { OpenRoomCard(); }); });
    Button_File = new QPushButton("相关电子文档资料", this);
    Button_File->setObjectName("Button_File");
    Button_Picture = new QPushButton("相关图片资料", this);
    Button_Picture->setObjectName("Button_Picture");
    row->addWidget(Button_File);
    row->addWidget(Button_Picture);
    row->addStretch();
    ListSide->addLayout(row);
    connect(Button_File, &QPushButton::clicked, this, [this] { RunGuarded([this] { OpenAttachments(false); }); });
    connect(Button_Picture, &QPushButton::clicked, this, [this] { RunGuarded([this] { OpenAttachments(true); }); });
}

void TQueryClientFamilyForm::OpenAttachments(bool pictures)
{
    // Without a current member there is no owner for the attachments, so the user is told and
    // nothing opens.
    if (!Query->GetActive() || Query->isEmpty()) {
        ShowInfoBox("没有" + Kind.title + "记录");
        return;
    }
    // Lives until the function returns, so the button that was pressed stays off for as long as
    // its modal list is open.
    const TWidgetOff off(pictures ? Button_Picture : Button_File);
    std::unique_ptr<TAttachmentListForm> list;
    if (pictures)
        list = std::make_unique<TShowFamilyPictureForm>();
    else
        list = std::make_unique<TShowClientDetailFileForm>();
    // The owner must be set before showing, as the list and its header line take the member from
    // it.
    list->OwnerDataSet = Query;
    ForceFocus(list.get());
    list->ShowModal();
}

void TQueryClientFamilyForm::OpenRoomCard()
{
    // Unlike the attachment buttons, this one does nothing and gives no message when there is no
    // member.
    if (!Query->GetActive() || Query->isEmpty())
        return;
    const TWidgetOff off(Button_Room);
    TShowRoomForm card;
    // The card gets the list's query itself, so stepping in the card also moves the current row
    // here.
    card.SourceDataSet = Query;
    ForceFocus(&card);
    card.ShowModal();
}

void TQueryClientFamilyForm::FormCreate()
{
    // The base is set up first; only then are missing defaults written, and a failure there is
    // reported without undoing that setup.
    TModuleListWindow::FormCreate();
    // The window still opens when the defaults cannot be written: it lists what is stored.
    try {
        EnsureDefaultDesign(Kind);
    } catch (...) {
        ReportException(this, std::current_exception());
    }
}

ColumnSet TQueryClientFamilyForm::BuildListColumns(const QList<UserFieldDefinition>& rows)
{
    RoomCaptions captions = ReadRoomCaptions();
    // The statuses are filled in before the columns are built, so BuildColumns sees them together
    // with the captions.
    captions.roomStatuses = roomStatuses();
    return BuildColumns(Kind, rows, ColumnVariant::Query, captions, Window());
}
