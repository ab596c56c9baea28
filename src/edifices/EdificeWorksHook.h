#pragma once
// The works of the maintenance-works window, windows of the works folder that builds after this
// one: the works of the current edifice behind "相关维修工程资料", and the works page. Installed by
// the works folder.

#include "framework/RightsRecord.h"

#include <functional>

class QWidget;
class TKXQuery;
class TModuleListWindow;

struct EdificeWorks {
    // Shows the works of the edifices' current row, modally; it may step the edifices.
    std::function<void(QWidget* parent, TKXQuery& edifices, const TRightsRecord& rights)> window;
    // Makes the works page, a list of the works on the edifices of the window's chosen project.
    std::function<TModuleListWindow*(QWidget* parent)> page;
};

// Installs the works; returns the ones they replace.
EdificeWorks SetEdificeWorks(EdificeWorks works);
// Empty members while none are installed.
const EdificeWorks& EdificeWorksOf();
