#pragma once
// The screen font of a language setting: GB "宋体" 9 points, BIG5 "新細明體" 11 points.

#include <QFont>

enum TLanguage { GB, BIG5 };

QFont LanguageFont(TLanguage language);
