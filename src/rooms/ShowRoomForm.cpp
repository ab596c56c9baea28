/*
 * Shows one room read-only, following the cursor of a data set that belongs to another window. The
 * constructor builds the fixed frame, FormCreate prepares the queries and loads the status
 * colours, and FormShow lays out the defined fields before LoadRoom runs. Each navigation button
 * moves the source's cursor and loads the room again by its key, so the card's own query serves
 * one ROOM_RECORD_ID at a time. Title and status are refreshed after every load.
 */
#include "rooms/ShowRoomForm.h"

#include "component/edit/KX3DLabel.h"
#include "component/edit/KXDBEdit.h"
#include "component/edit/KXPanel.h"
#include "component/kind/UserFieldGeometry.h"
#include "framework/ErrorReport.h"
#include "framework/KXChild.h"
#include "framework/KXDataSource.h"
#include "framework/KXNavigation.h"
#include "framework/KXQuery.h"
#include "component/kind/DesignSeeding.h"
#include "rooms/RoomAttachmentKinds.h"
#include "rooms/RoomCardFrame.h"
#include "rooms/RoomKind.h"
#include "rooms/ShowRoomFormFields.h"
#include "rooms/StatusColourText.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace geo = user_field_geometry;

namespace {

constexpr int kFixedRowTop = 151;

}  // namespace

TShowRoomForm::TShowRoomForm(QWidget* owner) : TKXBasePopEditShowForm(owner)
{
    setObjectName("ShowRoomForm");
    setWindowTitle("物业资料显示窗口");
    resize(807, 300);

    QyRoom = new TKXQuery(this);
    QyRoom->setObjectName("QyRoom");
    QyRoom->SetTableName("KX_ROOM_TABLE");
    QyStatusColor = new TKXQuery(this);
    QyStatusColor->setObjectName("QyStatusColor");
    QyStatusColor->setSql("SELECT  *  FROM  KX_ROOM_STATUS_TABLE ORDER BY STATUS_ORDER,ROOM_STATUS");
    // Nothing the card shows may be changed.
    DS->AutoEdit = false;

    // The frame is built on DS, the base form's data source, and its widgets are copied into
    // members because later methods fill them.
    const RoomCardFrame frame =
        BuildRoomCardFrame(ClientArea, static_cast<QVBoxLayout*>(layout()), DS, LayoutMode::Card, kFixedRowTop);
    TitleBar = frame.TitleBar;
    Label24 = frame.Label24;
    FieldPanel = frame.FieldPanel;
    Label22 = frame.Label22;
    KXDBEdit1 = frame.KXDBEdit1;
    Label23 = frame.Label23;
    KXDBEdit2 = frame.KXDBEdit2;
    Panel3 = frame.Panel3;
    KXDBEdit1->SetReadOnly(true);
    KXDBEdit2->SetReadOnly(true);

    // Hides the base form's editing, printing and OK buttons; the four navigation buttons are not
    // in this list.
    for (QPushButton* b : {Button_add, button_edit, button_delete, button_save, button_cancel, Button_Print, button_Ok})
        b->hide();
    // Repaints the status whenever the data source reports a state change, in addition to the
    // explicit call in LoadRoom.
    DS->OnStateChange = [this](QObject*) { ShowRoomStatusColor(); };
}

void TShowRoomForm::FormCreate()
{
    TKXBasePopEditShowForm::FormCreate();
    if (KXChild)
        KXChild->RestoreTop = 160;
    // Both queries are prepared before use. The status colours are opened once here and then
    // searched in memory for each room.
    PrepareQuery(*QyRoom);
    PrepareQuery(*QyStatusColor);
    QyStatusColor->OpenData();
    // Hands the base form the card's own query, not the caller's data set, which stays in
    // SourceDataSet.
    SourceQuery = QyRoom;
    // The card still opens when the defaults cannot be written: it lays out what is stored.
    try {
        EnsureDefaultDesign(RoomKind());
    } catch (...) {
        ReportException(this, std::current_exception());
    }
}

void TShowRoomForm::FormShow()
{
    TKXBasePopEditShowForm::FormShow();
    move(x(), 50);
    // The order matters: the definitions decide both the controls and the query's field
    // descriptions, and these must be in place before LoadRoom opens the query. Reading them here
    // picks up the design as stored at this showing.
    FieldDefinitions = ReadUserFieldDefinitions(RoomKind());
    SlotControls = BuildUserFieldControls(placeFields(RoomKind(), FieldDefinitions, LayoutMode::Card), FieldPanel, DS);
    QyRoom->SetFieldsData(ShowRoomFieldsData(FieldDefinitions));
    LoadRoom();
}

// Copies the key out of the source's current row and reopens QyRoom with it. Without a source, or
// with a closed or empty one, the key stays empty; when the query then returns no row, title and
// status come out blank.
void TShowRoomForm::LoadRoom()
{
    QString roomRecordId;
    if (SourceDataSet && SourceDataSet->isActive() && !SourceDataSet->isEmpty())
        roomRecordId = SourceDataSet->fieldByName("ROOM_RECORD_ID").asString();
    // The query is closed before its text and parameter change, so the reopened one holds the new
    // room.
    QyRoom->CloseData();
    QyRoom->setSql("SELECT * FROM KX_ROOM_TABLE WHERE ROOM_RECORD_ID = ? ORDER BY ROOM_ORDER, ROOM_ID");
    QyRoom->setPositionalParams({roomRecordId});
    QyRoom->OpenData();
    ShowRoomTitle();
    // The data source reports the opening before the cursor stands on the row, too early to read
    // the status.
    ShowRoomStatusColor();
}

void TShowRoomForm::ShowRoomTitle()
{
    Label24->SetCaption(QyRoom->isActive() && !QyRoom->isEmpty() ? RoomAttachmentHeaderText(*QyRoom) : QString());
}

// Writes the room's status on Panel3 and paints the panel with the colour of the first status row
// of the same name. The comparison is exact, case included. It may run while QyRoom is closed or
// empty, which gives an empty status, and before the colours are open, which ends after the text
// is set.
void TShowRoomForm::ShowRoomStatusColor()
{
    const QString status =
        QyRoom->isActive() && !QyRoom->isEmpty() ? QyRoom->fieldByName("STATUS").asString() : QString();
    Panel3->setText(status);
    if (!QyStatusColor->isActive())
        return;
    for (int row = 0; row < QyStatusColor->recordCount(); ++row) {
        // The search moves the cursor of QyStatusColor and leaves it on the matching row, so
        // nothing else should rely on its position.
        QyStatusColor->moveTo(row);
        if (QyStatusColor->fieldByName("ROOM_STATUS").asString() != status)
            continue;
        // An empty or unreadable colour text gives the button face.
        const QColor colour = StatusColourOf(QyStatusColor->fieldByName("STATUS_COLOR").asString())
                                  .value_or(QApplication::palette().color(QPalette::Button));
        QPalette palette = Panel3->palette();
        palette.setColor(QPalette::Window, colour);
        Panel3->setPalette(palette);
        return;
    }
}

// Steps the other window's cursor itself, so that window's current record changes too. A missing,
// closed or empty source makes the button do nothing, and the card keeps what it shows.
void TShowRoomForm::StepSource(TNavMove move)
{
    if (!SourceDataSet || !SourceDataSet->isActive() || SourceDataSet->isEmpty())
        return;
    NavigateRecord(SourceDataSet, move, false);
    LoadRoom();
}

void TShowRoomForm::button1_firstClick() { StepSource(TNavMove::First); }
void TShowRoomForm::button1_priorClick() { StepSource(TNavMove::Prior); }
void TShowRoomForm::button1_nextClick() { StepSource(TNavMove::Next); }
void TShowRoomForm::button1_lastClick() { StepSource(TNavMove::Last); }
