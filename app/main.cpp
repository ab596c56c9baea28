// Program entry: wires the subsystems together and starts.
#include "ProgramWiring.h"
#include "framework/ErrorReport.h"
#include "report/design/StartTemplateFile.h"
#include "shell/ProgramEntry.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    TenemoApplication app(argc, argv);
    WireProgram();
    // A template file named on the command line opens in every designer.
    SetStartTemplateFile(QCoreApplication::arguments().value(1));
    return ProgramEntry();
}
