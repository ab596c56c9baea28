/*
 * Registers the component layer's ApplyImeToForm as the framework's input-method hook.
 */
#include "component/BaseWindowHooks.h"

#include "component/ApplyImeToForm.h"
#include "framework/KXSetForm.h"

void InstallBaseWindowHooks() { SetApplyImeHook(ApplyImeToForm); }
