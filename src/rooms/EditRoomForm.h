#pragma once
// The room editor: adds and changes the rooms of the rooms window's room query in place, with the
// fields the office defined laid out on the card, the project's name path as title and the status
// in its colour. A new room gets its key, its order number within its project, the creator and
// the initial status.

#include "component/kind/RecordEditor.h"
#include "framework/KXNavigation.h"
#include "framework/KXQueryTypes.h"
#include "rooms/RoomListStatuses.h"

#include <QList>

class QLabel;
class TKX3DLabel;
class TKXDBEdit;
class TKXPanel;
class TSelectRegionForm;

class TEditRoomForm : public TRecordEditor {
    Q_OBJECT
public:
    explicit TEditRoomForm(QWidget* owner = nullptr);

    // Set by the creator before showing (SourceQuery and Rights of the base too).
    QList<RoomListStatus> StatusQuery;      // the statuses, in status order
    QString ProjectId;                      // the project of a new room; the root asks for one
    TSelectRegionForm* ProjectPicker = nullptr;  // the creator's kept picker
    bool AutoAdd = false;

    TInsertDataArray InsertData;

    TKXPanel* TitleBar;
    TKX3DLabel* Label24;
    QLabel* Label22;
    TKXDBEdit* KXDBEdit1;
    QLabel* Label23;
    TKXDBEdit* KXDBEdit2;
    QLabel* Panel3;

    void FormCreate() override;
    void FormShow() override;
    void Button_addClick() override;
    void button_cancelClick() override;
    void button_OkClick() override;
    void button1_firstClick() override;
    void button1_priorClick() override;
    void button1_nextClick() override;
    void button1_lastClick() override;
    void DSStateChange();

    void ShowProjectTitle();
    void ShowRoomStatusColor();

protected:
    void WriteBeforeSave() override;
    QString RecordNumberCaption() const override;
    bool StatusStillShown() const override;

private:
    void SetTitle(const QString& projectId);
    void Step(TNavMove move);

    bool m_fullProjectRefused = false;
};
