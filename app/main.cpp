// Program entry: wires the subsystems together and starts.
#include "ProgramWiring.h"
#include "framework/ErrorReport.h"
#include "shell/ProgramEntry.h"

int main(int argc, char** argv)
{
    TenemoApplication app(argc, argv);
    WireProgram();
    return ProgramEntry();
}
