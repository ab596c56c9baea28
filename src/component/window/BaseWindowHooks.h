#pragma once
// What the framework's base windows take from this folder: the edit controls' input methods.

void InstallBaseWindowHooks();
