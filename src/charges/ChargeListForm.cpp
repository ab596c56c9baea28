/*
 * Prepares the tool bar shared by the charge lists and gives them a batch loop, the room text and
 * two pickers made on demand. A click on the batch button reaches the derived list through the
 * virtual button_batchClick, which can hand its rows to RunListedBatch.
 */
#include "charges/ChargeListForm.h"

#include "charges/SelectChargeItemEditForm.h"
#include "foundation/Refusal.h"
#include "framework/KXQuery.h"
#include "rooms/SelectRegionRoomForm.h"

#include <QPushButton>
#include <QToolButton>

TChargeListForm::TChargeListForm(QWidget* owner, const QString& formKey, const QString& layoutTable,
                                 const QString& checkCaption)
    : TProjectListForm(owner, formKey, layoutTable)
{
    button_save->hide();
    button_cancel->hide();
    Button_Other->hide();
    // Both lists step through their records from the tool bar.
    ShowMoveButtons();
    button_check->setText(checkCaption);
    button_check->show();
    button_batch = AddToolButton("button_batch", "批处理", true, button_find);
    BindKey(Qt::Key_F8, button_batch);
    connect(button_batch, &QToolButton::clicked, this, [this] { RunGuarded([this] { button_batchClick(); }); });
}

// Defined here because the header only forward-declares the picker classes, and unique_ptr needs
// the complete types to delete them.
TChargeListForm::~TChargeListForm() = default;

void TChargeListForm::FormCreate()
{
    TProjectListForm::FormCreate();
    Decimals = GetFormDecimals(kChargeDecimalsName);
}

QString TChargeListForm::RoomText() const
{
    return Query->fieldByName("ROOM_ADD").asString() + Query->fieldByName("ROOM_ID").asString() + " " +
           Query->fieldByName("CLIENT_NAME").asString();
}

TSelectChargeItemEditForm* TChargeListForm::ChargeItems()
{
    // Created without an owner widget, so the unique_ptr alone owns it; callers borrow the pointer
    // and must not delete it.
    if (!ChargeItemPicker)
        ChargeItemPicker = std::make_unique<TSelectChargeItemEditForm>();
    return ChargeItemPicker.get();
}

void TChargeListForm::RunListedBatch(const QString& caption, TOptionKind kind, int count,
                                     const std::function<void(int)>& step)
{
    TKXThread progress;
    progress.Caption = caption;
    progress.Kind = kind;
    progress.AllowStop = true;
    progress.Start();
    progress.SetBar1Max(count);
    try {
        // A stop is noticed between rows, so a step that has begun is finished. The bar counts
        // from 1: with 3 rows it shows 1, 2, 3 while step gets 0, 1, 2.
        for (int i = 0; i < count && !progress.Cancelled(); ++i) {
            progress.SetBar1Position(i + 1);
            step(i);
        }
    } catch (const ERefused& refusal) {
        // A refusal that holds for every row (the user deleted or stopped meanwhile) ends the
        // run, said once its transaction rolled back and the list shows what was done before.
        progress.Stop();
        RefreshList(true);
        SayRefusalAfterRollback(refusal, Query->connectionName);
    }
    progress.Stop();
    RefreshList(true);
}

TSelectRegionRoomForm* TChargeListForm::Rooms()
{
    if (!RoomPicker) {
        RoomPicker = std::make_unique<TSelectRegionRoomForm>();
        // The right is asked once, when the picker is made, and the kept picker goes on with that
        // answer.
        RoomPicker->AllProjects = MaySeeAll();
    }
    return RoomPicker.get();
}
