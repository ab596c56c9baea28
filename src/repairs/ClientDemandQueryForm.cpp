/*
 * Opens the repair statistics and shows the audit button after the base FormShow, whose own button
 * settings therefore cannot hide it again.
 */
#include "repairs/ClientDemandQueryForm.h"

#include "repairs/RepairKind.h"

#include <QToolButton>

TClientDemandQueryForm::TClientDemandQueryForm(QWidget* owner)
    : TStatisticsWindow(RepairKind(), TitledStatisticsSpec(RepairKind(), "物业日常管理", RepairStatisticsWindow),
                        RepairRoomWindow, owner)
{
}

void TClientDemandQueryForm::FormShow()
{
    TStatisticsWindow::FormShow();
    button_check->show();
}
