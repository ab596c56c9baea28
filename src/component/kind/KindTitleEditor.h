#pragma once
// The module title a kind's designer renames through "修改标题", named by the kind's title target
// ("DemandTitle", "TruckTitle", "SecurityTitle", "ParkingSpaceTitle", "ProjectTitle", "EdificeWord").

#include <QString>
#include <functional>

class QWidget;

// A module whose title editor is a window of a subsystem above: the subsystem installs, under the
// target's name, the session title it renames and the editor; the editor answers whether it saved.
using KindTitleEditorRun = std::function<bool(QWidget* parent)>;
void InstallKindTitleEditor(const QString& target, QString* title, KindTitleEditorRun run);

// The session's title for the target; null for a target the title editor does not know.
const QString* KindModuleTitle(const QString& target);

// Runs the title editor on the target's title; true when the title was saved as another one.
bool RunKindTitleEditor(const QString& target, QWidget* parent = nullptr);
