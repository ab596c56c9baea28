/*
 * Holds one process-wide file name, a function-local static that the setter overwrites and the
 * getter copies out.
 */
#include "report/design/StartTemplateFile.h"

namespace {

QString& startFile()
{
    static QString file;
    return file;
}

}  // namespace

void SetStartTemplateFile(const QString& fileName) { startFile() = fileName; }

QString StartTemplateFile() { return startFile(); }
