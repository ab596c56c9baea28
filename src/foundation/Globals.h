#pragma once
// All of the session state at once, for the definitions in Globals.cpp. Code includes the theme
// headers it uses instead: SessionUser.h, SessionWorkstation.h, SessionAppearance.h,
// SessionCaptions.h, SessionOptions.h, SessionStart.h, and SessionTypes.h for the types alone.

#include "foundation/SessionAppearance.h"
#include "foundation/SessionCaptions.h"
#include "foundation/SessionOptions.h"
#include "foundation/SessionStart.h"
#include "foundation/SessionTypes.h"
#include "foundation/SessionUser.h"
#include "foundation/SessionWorkstation.h"
