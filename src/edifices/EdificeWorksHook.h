#pragma once
// The works of the maintenance-works window's current edifice, a window of the works folder that
// builds after this one: installed by it, opened from "相关维修工程资料".

#include "framework/RightsRecord.h"

#include <functional>

class QWidget;
class TKXQuery;

// Shows the works of the edifices' current row, modally; it may step the edifices.
using EdificeWorksWindow = std::function<void(QWidget* parent, TKXQuery& edifices, const TRightsRecord& rights)>;

// Installs the window; returns the one it replaces.
EdificeWorksWindow SetEdificeWorksWindow(EdificeWorksWindow window);
// Empty while none is installed.
EdificeWorksWindow EdificeWorksWindowOf();
