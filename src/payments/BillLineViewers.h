#pragma once
// The read-only windows behind a bill line: the receivable it pays and the room's fixed charge
// item it pays. The windows that show them install these; the bill editor calls them.

#include <functional>

class QWidget;
class TKXQuery;

struct BillLineViewers {
    // Shown modally over the bill's room (`rooms`) and its lines, on the current line.
    std::function<void(QWidget* owner, TKXQuery& rooms, TKXQuery& lines)> receivable;
    std::function<void(QWidget* owner, TKXQuery& rooms, TKXQuery& lines)> roomItem;
};

BillLineViewers& BillLineViewer();
