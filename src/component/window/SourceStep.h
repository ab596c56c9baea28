#pragma once
// The move buttons of the viewers and lists over one subject of their opener's list: they step
// the opener's data set and load again; at either end the window loads again first and then says so.

#include <functional>

class TDataSet;

// `move`: 0 first, 1 prior, 2 next, 3 last. Nothing happens on a missing or empty data set.
void StepSourceAndReload(TDataSet* source, int move, const std::function<void()>& reload);
