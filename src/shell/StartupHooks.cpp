/*
 * Keeps one set of hooks, created empty on first use.
 */
#include "shell/StartupHooks.h"

StartupHooks& InstalledStartupHooks()
{
    static StartupHooks hooks;
    return hooks;
}
