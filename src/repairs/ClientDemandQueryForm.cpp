#include "repairs/ClientDemandQueryForm.h"

#include "repairs/RepairKind.h"

TClientDemandQueryForm::TClientDemandQueryForm(QWidget* owner)
    : TStatisticsWindow(RepairKind(), TitledStatisticsSpec(RepairKind(), "物业日常管理", RepairStatisticsWindow),
                        RepairRoomWindow, owner)
{
}
