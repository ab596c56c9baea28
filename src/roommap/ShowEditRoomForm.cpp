/*
 * Edits one room through a query of its own, QyShow, which it hands to the base editor as
 * SourceQuery. RoomRecordId must be set before OpenRoom or FormShow reads the record. The window
 * then replaces the base's project title with the room's address and connects seven side buttons
 * to the room's sub-windows.
 */
#include "roommap/ShowEditRoomForm.h"

#include "component/edit/KX3DLabel.h"
#include "foundation/SessionCaptions.h"
#include "foundation/SessionOptions.h"
#include "framework/KXDataSource.h"
#include "framework/KXQuery.h"
#include "rooms/RoomRecordStatements.h"

#include <QGridLayout>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

TShowEditRoomForm::TShowEditRoomForm(QWidget* owner) : TEditRoomForm(owner)
{
    setObjectName("ShowEditRoomForm");
    QyShow = new TKXQuery(this);
    QyShow->setObjectName("QyShow");
    QyShow->SetTableName("KX_ROOM_TABLE");
    QyShow->KEY_FIELD_NAME = "ROOM_RECORD_ID";
    // A room is changed here only in its initial status.
    QyShow->ActiveStatus = true;
    // Status, balance and audit columns are left to the audit and the cash desk.
    m_statements = RoomRecordStatements();
    // Without an insert statement this window has none to add a room with, in line with the hidden
    // add button.
    m_statements.insertSql.clear();
    QyShow->updateObject = &m_statements;
    SourceQuery = QyShow;
    for (QPushButton* button : {Button_add, button_delete, Button_Print, button1_first, button1_prior, button1_next,
                                button1_last})
        button->hide();
    // Detached from the data source as well, so that a change of its state does not bring the
    // hidden button back.
    DS->Button_Add = nullptr;

    auto* sideButtons = new QWidget(this);
    sideButtons->setObjectName("Panel2");
    auto* grid = new QGridLayout(sideButtons);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    SpeedButtons = QList<QToolButton*>(7, nullptr);
    const struct {
        int number;
        int row;
        int column;
        QString caption;
    } places[] = {{2, 0, 0, GRoomWord + "说明"},       {1, 0, 1, GRoomWord + "图片资料"},
                  {4, 0, 2, GRoomWord + "电子文档"},   {3, 0, 3, "物业固定收费项目"},
                  {7, 1, 0, "物业应收费用录入编辑"},   {5, 1, 1, "物业收费单据录入编辑"},
                  {6, 1, 2, "物业收费单据收费明细"}};
    // The number, not the place in the grid, decides the list position: the button numbered 7
    // stands first in the second row but is stored at index 6. FormShow relies on this when it
    // connects number n to entry n - 1.
    for (const auto& place : places) {
        auto* button = new QToolButton(sideButtons);
        button->setObjectName(QString("SpeedButton%1").arg(place.number));
        button->setText(place.caption);
        button->setAutoRaise(true);
        button->setEnabled(false);
        button->setMinimumWidth(150);
        grid->addWidget(button, place.row, place.column);
        SpeedButtons[place.number - 1] = button;
    }
    auto* outer = static_cast<QVBoxLayout*>(layout());
    // Goes in just before the last item of the outer layout, which must be a vertical box for the
    // cast to hold.
    outer->insertWidget(outer->count() - 1, sideButtons);
}

void TShowEditRoomForm::FormShow()
{
    QyShow->SetStatusEditValue(GRoomInitialStatus);
    // A record already read by OpenRoom is used as it is. It has to be open before the base's
    // FormShow, which reads the room's project from it; the address follows because the base sets
    // a title of its own.
    if (!QyShow->GetActive())
        OpenRoomRecord();
    TEditRoomForm::FormShow();
    ShowRoomAddress();
    // The map's kept pickers are used when the creator passed them, otherwise this window's own.
    const RoomSubWindowHost host{*this, *this, *QyShow, Kept ? *Kept : m_ownKept};
    for (int number = 1; number <= SpeedButtons.size(); ++number)
        ConnectRoomSubWindow(number, *SpeedButtons[number - 1], host);
}

void TShowEditRoomForm::button_cancelClick()
{
    TEditRoomForm::button_cancelClick();
    // The title is the room's address here, not its project.
    ShowRoomAddress();
}

// Closing first makes a second call read the room afresh.
void TShowEditRoomForm::OpenRoomRecord()
{
    QyShow->CloseData();
    QyShow->setSql("SELECT * FROM KX_ROOM_TABLE WHERE ROOM_RECORD_ID = ?");
    QyShow->setPositionalParams({RoomRecordId});
    QyShow->OpenData();
}

bool TShowEditRoomForm::OpenRoom()
{
    OpenRoomRecord();
    return !QyShow->isEmpty();
}

void TShowEditRoomForm::ShowRoomAddress()
{
    Label24->SetCaption(QyShow->isEmpty() ? QString() : QyShow->fieldByName("ROOM_ADD").asString());
}

QString TShowEditRoomForm::RoomStatus() const
{
    return QyShow->GetActive() && !QyShow->isEmpty() ? QyShow->fieldByName("STATUS").asString() : QString();
}
