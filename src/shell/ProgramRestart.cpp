#include "shell/ProgramRestart.h"

#include <QCoreApplication>
#include <QThread>

namespace {
bool restartRequested = false;
}  // namespace

void RequestProgramRestart()
{
    restartRequested = true;
    // Leaves the loop without the main window's close guards: the open windows belong to the
    // database that was just replaced. Outside a running loop an exit would end the next loop that
    // starts, whatever it waits for.
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(0);
}

bool ProgramRestartRequested() { return restartRequested; }

void ClearProgramRestart() { restartRequested = false; }
