#pragma once
// Sets every session value to its start value. Runs once at start-up; tests call it to start clean.

void InitSessionGlobals();
