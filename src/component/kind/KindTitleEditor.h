#pragma once
// The module title a kind's designer renames through "修改标题", named by the kind's title target
// ("DemandTitle", "TruckTitle", "SecurityTitle", "ParkingSpaceTitle", "ProjectTitle", "EdificeWord").

#include <QString>

class QWidget;

// The session's title for the target; null for a target the title editor does not know.
const QString* KindModuleTitle(const QString& target);

// Runs the title editor on the target's title; true when the title was saved as another one.
bool RunKindTitleEditor(const QString& target, QWidget* parent = nullptr);
