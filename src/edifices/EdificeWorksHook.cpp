/*
 * Holds the single installed set of works in a function-local static, created on first use.
 */
#include "edifices/EdificeWorksHook.h"

#include <utility>

namespace {

EdificeWorks& installed()
{
    static EdificeWorks works;
    return works;
}

}  // namespace

EdificeWorks SetEdificeWorks(EdificeWorks works) { return std::exchange(installed(), std::move(works)); }

const EdificeWorks& EdificeWorksOf() { return installed(); }
