#pragma once
// How a list of a kind follows a design change: under its "正在处理数据......" panel, with its grid's
// stored layout dropped (the layouts are gone; the grid neither applies nor saves the one it holds).

#include <functional>

class QWidget;
class TKXNDBGrid;

void RebuildUnderBusyPanel(QWidget& panel, TKXNDBGrid& grid, const std::function<void()>& rebuild);
