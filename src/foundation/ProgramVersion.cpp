#include "foundation/ProgramVersion.h"

// Given to this one source by the build, so that a new version recompiles nothing else.
QString ProgramVersion() { return QStringLiteral(TENEMO_PROGRAM_VERSION); }
