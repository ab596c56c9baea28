#pragma once
// How the windows look: the session colours, the language, the child windows' show mode and the
// main window's client size and status text.

#include "foundation/SessionTypes.h"

#include <QString>

extern TColor GBrowseColor;
extern TColor GFocusColor;
extern TColor GEditColor;
extern TColor GLabelColor;
extern QString GLanguage;
extern int GChildWindowParam;
extern int GMainClientWidth;
extern int GMainClientHeight;
extern QString GStatusBarText;

inline constexpr const char* kDefaultStatusBarText = "欢迎使用物业管理系统";
