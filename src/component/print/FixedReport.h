#pragma once
// A fixed report as its preview sees it: the name its stored margins are kept under, its page
// margins (millimetres) and the routine that paints its pages on a printer.

#include <QString>
#include <functional>

class QPrinter;

struct TFixedReport {
    QString name;
    double topMargin = 0;
    double bottomMargin = 0;
    double leftMargin = 0;
    double rightMargin = 0;
    std::function<void(QPrinter& printer)> paint;
};
