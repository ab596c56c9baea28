/*
 * Loads and stores one user's column count and cell width, and runs the dialog in which he changes
 * them. Reading and writing put both values through the same limits, so 0 stands for none on
 * either side. The dialog is stricter, refuses 0, and writes the row itself before it closes as
 * accepted, so its caller has nothing left to save. A count of 0 is turned into real columns by
 * RoomMapColumns, from the grid's width.
 */
#include "roommap/RoomMapSettings.h"

#include "component/edit/KXEdit.h"
#include "component/edit/TypedEntry.h"
#include "foundation/BoundedSetting.h"
#include "foundation/MessageBoxes.h"
#include "foundation/Dialect.h"
#include "foundation/OwnerHold.h"
#include "foundation/SessionAppearance.h"
#include "foundation/SessionUser.h"
#include "foundation/SessionWorkstation.h"
#include "foundation/SqlHelpers.h"
#include "foundation/UserStanding.h"
#include "framework/ErrorReport.h"
#include "framework/FormControls.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

RoomMapSettings ReadRoomMapSettings(const QString& userId)
{
    auto query = OpenSelectQuery(kMainDatabaseName,
                                 "SELECT COL_COUNT, COL_WIDTH FROM SYS_ROOM_PICTURE_TABLE WHERE USE_ID = ?", {userId});
    // Starts as 0 and 0, which is also the result when the query fails or the user has no row.
    RoomMapSettings settings;
    if (query && query->isValid()) {
        settings.columns = BoundedSetting(query->value(0).toString(), 0, kRoomMapMaxColumns, 0);
        settings.width = BoundedSetting(query->value(1).toString(), 0, kRoomMapMaxWidth, 0);
    }
    return settings;
}

void WriteRoomMapSettings(const QString& userId, int columns, int width)
{
    columns = BoundedSetting(columns, 0, kRoomMapMaxColumns, 0);
    width = BoundedSetting(width, 0, kRoomMapMaxWidth, 0);
    // Refused for a user deleted or stopped meanwhile, as every write made for him.
    UserWriteTransaction transaction(kMainDatabaseName);
    // The row stands under its user, whose delete takes it: held first, so that the delete waits.
    HoldDeclaredOwner(kMainDatabaseName, "SYS_ROOM_PICTURE_TABLE", "SYS_USER_TABLE", {userId},
                      "该用户已被其它用户删除，不能保存物业状态图设置");
    // The check runs inside the transaction, after the owner is held, and chooses between adding
    // the row and changing it. The two statements bind the same values in a different order: the
    // user comes first in the insert and last in the update.
    if (!SelectRowExists(kMainDatabaseName, "SELECT USE_ID FROM SYS_ROOM_PICTURE_TABLE WHERE USE_ID = ?", {userId}))
        ExecBound(kMainDatabaseName, "INSERT INTO SYS_ROOM_PICTURE_TABLE (USE_ID, COL_COUNT, COL_WIDTH) VALUES (?, ?, ?)",
                {userId, columns, width});
    else
        ExecBound(kMainDatabaseName, "UPDATE SYS_ROOM_PICTURE_TABLE SET COL_COUNT = ?, COL_WIDTH = ? WHERE USE_ID = ?",
                {columns, width, userId});
    transaction.commit();
}

int RoomMapColumns(int count, int width, int gridWidth)
{
    if (count >= 1)
        return count;
    // With 1000 pixels and a width of 83 the quotient is 12.05, less a half 11.55, which rounds to
    // 12. At 1079 pixels it is exactly 13, and 12.5 rounds to the even 12. The inner max keeps a
    // width of 0 from dividing by zero, the outer one gives a very narrow grid one column.
    const double fitting = static_cast<double>(gridWidth) / std::max(width, 1) - 0.5;
    return std::max(1, static_cast<int>(std::nearbyint(fitting)));
}

TSetRoomPictureForm::TSetRoomPictureForm(QWidget* parent) : QDialog(parent)
{
    setObjectName("SetRoomPictureForm");
    setWindowTitle("物业状态图设置窗口");
    const auto edit = [this](const char* name) {
        auto* box = new TKXEdit(this);
        box->setObjectName(name);
        box->SetEditType(etInteger);
        box->setControlColours(ColourFromTColor(GEditColor), ColourFromTColor(GFocusColor));
        return box;
    };
    KXEdit1 = edit("KXEdit1");
    KXEdit2 = edit("KXEdit2");
    auto* fields = new QFormLayout;
    fields->addRow("每行房屋数量", KXEdit1);
    fields->addRow("每个显示宽度", KXEdit2);
    Button_ok = new QPushButton("确定", this);
    Button_ok->setObjectName("Button_ok");
    Button_close = new QPushButton("关闭", this);
    Button_close->setObjectName("Button_close");
    connect(Button_ok, &QPushButton::clicked, this, &TSetRoomPictureForm::Button_okClick);
    connect(Button_close, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button_ok);
    buttons->addWidget(Button_close);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
}

void TSetRoomPictureForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    KXEdit1->setFocus();
}

void TSetRoomPictureForm::Button_okClick()
{
    TTypedEntry typed;
    // Both boxes are read before the result is asked for, so one accepted() covers the two
    // entries.
    const Decimal count = typed.whole(KXEdit1, "每行房屋数量");
    const Decimal width = typed.whole(KXEdit2, "每个显示宽度");
    if (!typed.accepted())
        return;
    if (count <= Decimal(0)) {
        ShowInfoBox("每行房屋数量必须大于零");
        return;
    }
    if (width <= Decimal(0)) {
        ShowInfoBox("每个显示宽度必须大于零");
        return;
    }
    // The limits are compared as Decimal, before the conversion to int below, so a huge entry is
    // refused here and never reaches the cast.
    if (count > Decimal(kRoomMapMaxColumns)) {
        ShowInfoBox(QString("每行房屋数量不能大于%1").arg(kRoomMapMaxColumns));
        return;
    }
    if (width > Decimal(kRoomMapMaxWidth)) {
        ShowInfoBox(QString("每个显示宽度不能大于%1").arg(kRoomMapMaxWidth));
        return;
    }
    try {
        WriteRoomMapSettings(GCurrentUserId, static_cast<int>(std::lround(count.toDouble())),
                             static_cast<int>(std::lround(width.toDouble())));
    } catch (...) {
        // A failed write is reported and the dialog stays open with what was typed; accept() is
        // reached only once the row is written.
        ReportException(this, std::current_exception());
        return;
    }
    accept();
}
