#pragma once
// The room card: read-only, it shows the room of another window's current record with the fields
// the office defined, the room's address as a title, its status in the status's colour, its order
// number and its carried balance, and steps that window's records.

#include "component/kind/UserFieldControls.h"
#include "component/kind/UserFieldDefinitions.h"
#include "framework/KXBasePopEditShowForm.h"
#include "framework/KXNavigation.h"

#include <QList>

class QLabel;
class TDataSet;
class TKX3DLabel;
class TKXDBEdit;
class TKXPanel;
class TKXQuery;

class TShowRoomForm : public TKXBasePopEditShowForm {
    Q_OBJECT
public:
    explicit TShowRoomForm(QWidget* owner = nullptr);

    // The caller's dataset, set before showing; it needs a ROOM_RECORD_ID field. The card moves
    // its cursor but does not own it.
    TDataSet* SourceDataSet = nullptr;

    TKXQuery* QyRoom;
    TKXQuery* QyStatusColor;
    // The room field definitions the card was laid out from.
    QList<UserFieldDefinition> FieldDefinitions;
    UserFieldWidgets SlotControls;

    QWidget* FieldPanel;
    QLabel* Label22;
    TKXDBEdit* KXDBEdit1;
    QLabel* Label23;
    TKXDBEdit* KXDBEdit2;
    TKXPanel* TitleBar;
    TKX3DLabel* Label24;
    QLabel* Panel3;

    void FormCreate() override;
    void FormShow() override;
    void button1_firstClick() override;
    void button1_priorClick() override;
    void button1_nextClick() override;
    void button1_lastClick() override;

    // Reads the room of the caller's current record and shows its title and status.
    void LoadRoom();
    void ShowRoomTitle();
    void ShowRoomStatusColor();

private:
    void StepSource(TNavMove move);
};
