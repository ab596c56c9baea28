#pragma once
// The rooms behind one line of the room statistics, read-only: a title line, the rooms with the
// designed columns in their status colours, and their print through the print dialog.

#include "component/kind/DefinitionRow.h"
#include "component/kind/DesignedColumns.h"
#include "component/window/KXAppPopForm.h"
#include "rooms/RoomListStatuses.h"
#include "roommap/RoomSumStatement.h"

#include <QList>

class TKX3DLabel;

class TShowRoomDetailForm : public TKXAppPopForm {
    Q_OBJECT
public:
    explicit TShowRoomDetailForm(QWidget* owner = nullptr);

    // Set by the creator before showing.
    QString Title;
    RoomSumStatement Statement;
    QList<UserFieldDefinition> FieldQuery;

    TKX3DLabel* KX3DLabel1;
    ColumnSet Columns;

    void FormShow() override;
    void Button_PrintClick() override;

private:
    void buildColumns();

    QList<RoomListStatus> m_statuses;
};
