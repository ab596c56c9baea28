/*
 * Registers ApplyImeToForm with the framework through its hook setter.
 */
#include "component/window/BaseWindowHooks.h"

#include "component/edit/ApplyImeToForm.h"
#include "framework/KXSetForm.h"

void InstallBaseWindowHooks() { SetApplyImeHook(ApplyImeToForm); }
