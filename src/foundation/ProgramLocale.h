#pragma once
// The program speaks Chinese (China): Qt's own texts of its standard dialogs, buttons and the
// calendar come from Qt's Chinese translation, and dates, day and month names from the Chinese
// locale. Installed once at start, before any window exists.

#include <QString>

// Sets the default locale and loads Qt's Chinese texts from `translationsFolder` (empty: the
// folder of the installed Qt). False when the translation could not be loaded; the locale is set
// either way and the standard dialogs then keep Qt's English texts.
bool InstallChineseLocale(const QString& translationsFolder = {});

// Undoes InstallChineseLocale: the previous default locale and no Qt translation.
void RemoveChineseLocale();
