#include "edifices/EdificeWorksHook.h"

#include <utility>

namespace {

EdificeWorksWindow& installed()
{
    static EdificeWorksWindow window;
    return window;
}

}  // namespace

EdificeWorksWindow SetEdificeWorksWindow(EdificeWorksWindow window) { return std::exchange(installed(), std::move(window)); }

EdificeWorksWindow EdificeWorksWindowOf() { return installed(); }
