/*
 * Passes the complaint kind, a titled statistics specification and the room window's index to the
 * generic statistics window.
 */
#include "complaints/ClientTruckQueryForm.h"

#include "complaints/ComplaintKind.h"

TClientTruckQueryForm::TClientTruckQueryForm(QWidget* owner)
    : TStatisticsWindow(ComplaintKind(),
                        TitledStatisticsSpec(ComplaintKind(), "物业日常管理", ComplaintStatisticsWindow),
                        ComplaintRoomWindow, owner)
{
}
