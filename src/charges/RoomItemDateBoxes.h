#pragma once
// The date fields of the room charge item editors: a box's button, or Enter in an empty box, picks
// a date while the row is edited (at the field's date, or at the working date); after the button
// the focus moves on along the reading order, chosen or not.

#include <QString>
#include <functional>

class QWidget;
class TKXDBComboEdit;
class TDataSource;

enum class RoomItemDate { Start, End, PriorStart, PriorEnd, Reminder };

// Runs a handler the way the window runs its own (its errors shown, aborts quiet).
using RoomItemGuard = std::function<void(const std::function<void()>&)>;

// The box of the field, named after its column and bound to it on the source's dataset of the
// moment; the column its focus moves on to is found by name among the window's children.
TKXDBComboEdit* MakeRoomItemDateBox(QWidget* window, RoomItemGuard guard, TDataSource* source, RoomItemDate which);
QString RoomItemDateCaption(RoomItemDate which);
