#include "rooms/ShowRoomForm.h"

#include "component/KX3DLabel.h"
#include "component/KXDBEdit.h"
#include "component/KXPanel.h"
#include "component/kind/UserFieldGeometry.h"
#include "framework/ErrorReport.h"
#include "framework/KXChild.h"
#include "framework/KXDataSource.h"
#include "framework/KXNavigation.h"
#include "framework/KXQuery.h"
#include "rooms/RoomDefaultFieldSet.h"
#include "rooms/RoomAttachmentKinds.h"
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
constexpr int kTitleWidth = 777;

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

    auto* content = new QVBoxLayout(ClientArea);
    content->setContentsMargins(0, 0, 0, 0);
    content->setSpacing(0);

    TitleBar = new TKXPanel(ClientArea);
    TitleBar->setObjectName("TitleBar");
    TitleBar->setFixedHeight(30);
    TitleBar->SetFaceColor(QColor(70, 194, 255));
    Label24 = new TKX3DLabel(TitleBar);
    Label24->setObjectName("Label24");
    QFont titleFont("楷体_GB2312");
    titleFont.setPixelSize(16);
    titleFont.setBold(true);
    Label24->setFont(titleFont);
    Label24->setGeometry(0, 5, kTitleWidth, 20);
    Label24->SetAlignment(Qt::AlignCenter);
    content->addWidget(TitleBar);

    FieldPanel = new QWidget(ClientArea);
    FieldPanel->setObjectName("FieldPanel");
    FieldPanel->setMinimumSize(geo::slotRect(RoomKind(), LayoutMode::Card, 4).right() + 4, kFixedRowTop + 24);
    content->addWidget(FieldPanel, 1);

    Label22 = FixedLabel("Label22", "排列序号", 63);
    KXDBEdit1 = FixedEdit("KXDBEdit1", "ROOM_ORDER", 63);
    Label23 = FixedLabel("Label23", "收费结存", 666);
    KXDBEdit2 = FixedEdit("KXDBEdit2", "CLIENT_PAY_SURPLUS", 666);

    Panel3 = new QLabel(this);
    Panel3->setObjectName("Panel3");
    Panel3->setFixedHeight(23);
    Panel3->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel3->setAutoFillBackground(true);
    static_cast<QVBoxLayout*>(layout())->addWidget(Panel3);

    for (QPushButton* b : {Button_add, button_edit, button_delete, button_save, button_cancel, Button_Print, button_Ok})
        b->hide();
    DS->OnStateChange = [this](QObject*) { ShowRoomStatusColor(); };
}

QLabel* TShowRoomForm::FixedLabel(const char* name, const char* caption, int controlLeft)
{
    auto* label = new QLabel(QString::fromUtf8(caption), FieldPanel);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setGeometry(geo::labelRect(QRect(controlLeft, kFixedRowTop, geo::kControlWidth, geo::kControlHeight)));
    return label;
}

TKXDBEdit* TShowRoomForm::FixedEdit(const char* name, const char* column, int left)
{
    auto* edit = new TKXDBEdit(FieldPanel);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setGeometry(left, kFixedRowTop, geo::kControlWidth, geo::kControlHeight);
    edit->SetDataSource(DS);
    edit->SetDataField(QString::fromLatin1(column));
    edit->SetReadOnly(true);
    return edit;
}

void TShowRoomForm::FormCreate()
{
    TKXBasePopEditShowForm::FormCreate();
    if (KXChild)
        KXChild->RestoreTop = 160;
    PrepareQuery(*QyRoom);
    PrepareQuery(*QyStatusColor);
    QyStatusColor->OpenData();
    SourceQuery = QyRoom;
    // The card still opens when the defaults cannot be written: it lays out what is stored.
    try {
        WriteDefaultRoomFields();
    } catch (...) {
        ReportException(this, std::current_exception());
    }
}

void TShowRoomForm::FormShow()
{
    TKXBasePopEditShowForm::FormShow();
    move(x(), 50);
    FieldDefinitions = ReadUserFieldDefinitions(RoomKind());
    SlotControls = BuildUserFieldControls(placeFields(RoomKind(), FieldDefinitions, LayoutMode::Card), FieldPanel, DS);
    QyRoom->SetFieldsData(ShowRoomFieldsData(FieldDefinitions));
    LoadRoom();
}

void TShowRoomForm::LoadRoom()
{
    QString roomRecordId;
    if (SourceDataSet && SourceDataSet->isActive() && !SourceDataSet->isEmpty())
        roomRecordId = SourceDataSet->fieldByName("ROOM_RECORD_ID").asString();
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

void TShowRoomForm::ShowRoomStatusColor()
{
    const QString status =
        QyRoom->isActive() && !QyRoom->isEmpty() ? QyRoom->fieldByName("STATUS").asString() : QString();
    Panel3->setText(status);
    if (!QyStatusColor->isActive())
        return;
    for (int row = 0; row < QyStatusColor->recordCount(); ++row) {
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
