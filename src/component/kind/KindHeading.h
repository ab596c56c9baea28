#pragma once
// The line that names the owner above a kind's list: bold, centred, a row of its own
// high enough for its font.

class QWidget;
class TKX3DLabel;

TKX3DLabel* MakeKindHeading(QWidget* parent);
