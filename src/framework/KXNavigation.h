#pragma once
// The first, prior, next and last buttons of the base windows. Prior and next that cannot move
// (the cursor is already at the first or the last record) say so.

class TDataSet;

enum class TNavMove { First, Prior, Next, Last };

// An empty or missing dataset moves nowhere; with `reportEmpty` it says "没有数据记录".
void NavigateRecord(TDataSet* dataSet, TNavMove move, bool reportEmpty);
