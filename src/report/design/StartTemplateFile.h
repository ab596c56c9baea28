#pragma once
// The template file the program was started with, its first command-line parameter: every
// designer opens it when it is created. Empty when the program was started without one.

#include <QString>

void SetStartTemplateFile(const QString& fileName);
QString StartTemplateFile();
