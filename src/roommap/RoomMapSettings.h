#pragma once
// The status map's settings of one user: how many cells a row holds and how wide a cell is, kept
// in SYS_ROOM_PICTURE_TABLE; and the dialog that changes them.

#include <QDialog>
#include <QString>

class QPushButton;
class TKXEdit;

struct RoomMapSettings {
    int columns = 0;  // 0 when none was stored
    int width = 0;
};

inline constexpr int kRoomMapDefaultWidth = 83;
// As many cells and as wide a cell as a screen can show; a stored value beyond counts as none.
inline constexpr int kRoomMapMaxColumns = 300;
inline constexpr int kRoomMapMaxWidth = 1000;

// The user's settings; a value out of range reads as none stored.
RoomMapSettings ReadRoomMapSettings(const QString& userId);
// The user's row written, or added when he has none; a value out of range is stored as none.
// ERefused when the user is gone or stopped.
void WriteRoomMapSettings(const QString& userId, int columns, int width);

// The columns in force: the count, or when it is below 1 as many cells of `width` as fit
// `gridWidth` (the quotient less a half, rounded to the nearest, halves to even).
int RoomMapColumns(int count, int width, int gridWidth);

class TSetRoomPictureForm : public QDialog {
    Q_OBJECT
public:
    explicit TSetRoomPictureForm(QWidget* parent = nullptr);

    TKXEdit* KXEdit1;  // 每行房屋数量
    TKXEdit* KXEdit2;  // 每个显示宽度
    QPushButton* Button_ok;
    QPushButton* Button_close;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Button_okClick();
};
