/*
 * Picks the screen font; any setting but BIG5 gets the GB one.
 */
#include "component/edit/LanguageFont.h"

QFont LanguageFont(TLanguage language)
{
    return language == BIG5 ? QFont("新細明體", 11) : QFont("宋体", 9);
}
