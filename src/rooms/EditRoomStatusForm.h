#pragma once
// The editor of the room statuses: each status's name, kind, colour and note. The list keeps
// exactly one status of the initial kind, orders the statuses by kind and name, refuses to delete
// a status that rooms are in, and takes the rooms along when a status is renamed.

#include "component/grid/GridCellAttr.h"
#include "framework/KXBasePopForm.h"

#include <QColor>
#include <memory>

class QColorDialog;
class QStackedWidget;
class TKXComboEdit;
class TKXDBComboBox;
class TKXDBEdit;
class TKXNDBGrid;

inline constexpr const char* kEditRoomStatusFormKey = "EditRoomStatusForm";

class TEditRoomStatusForm : public TKXBasePopForm {
    Q_OBJECT
public:
    explicit TEditRoomStatusForm(QWidget* owner = nullptr);
    ~TEditRoomStatusForm() override;

    TKXDBEdit* KXDBEdit1;          // ROOM_STATUS
    TKXDBComboBox* KXDBComboBox1;  // STATUS_TYPE while adding or editing
    TKXDBEdit* KXDBEdit3;          // STATUS_TYPE while browsing
    TKXComboEdit* KXComboEdit2;    // shows STATUS_COLOR, its button chooses it
    TKXDBEdit* KXDBEdit2;          // NOTE
    QStackedWidget* TypeStack;
    QColorDialog* ColorDialog;
    TKXNDBGrid* DBGrid1;

    void FormCreate() override;
    void FormShow() override;
    void button_deleteClick() override;
    void button_saveClick() override;

    void QueryBeforePost();
    // Deletes the current status unless rooms are in it, in a transaction of its own.
    void DeleteCurrentStatus();
    void QueryAfterScroll();
    void DSStateChange();
    void KXComboEdit2ButtonClick();
    void DBGrid1ApplyCellAttr(const TGridCell& cell, TCellCanvas& canvas) const;

private:
    void ShowStatusColour();
    void SetColourBox(const QColor& colour);

    QColor m_dialogColour = Qt::black;
};
