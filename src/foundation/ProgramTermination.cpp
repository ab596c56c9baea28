/*
 * Records a termination request and then runs the installed hook, or exits the application with
 * code 0 when the hook is empty. The flag is set first, so a hook already sees
 * TerminationRequested() as true.
 */
#include "foundation/ProgramTermination.h"

#include <QCoreApplication>

namespace {
bool gRequested = false;

TerminationHook& currentHook()
{
    static TerminationHook hook;
    return hook;
}
}  // namespace

void RequestTermination()
{
    gRequested = true;
    if (const TerminationHook& hook = currentHook())
        hook();
    else
        QCoreApplication::exit(0);
}

bool TerminationRequested() { return gRequested; }

TerminationHook SetTerminationHook(TerminationHook hook)
{
    TerminationHook previous = std::move(currentHook());
    currentHook() = std::move(hook);
    return previous;
}

void ClearTerminationRequest() { gRequested = false; }
