#pragma once
// What a window's cell-attribute handler gets: the cell it may colour and the colours and font the
// grid is about to draw it with. The handler changes the canvas; the grid then draws with it.

#include <QColor>
#include <QFont>
#include <QString>
#include <QStyle>
#include <QVariant>
#include <functional>

class QObject;
class TDataSet;

struct TGridCell {
    TDataSet* dataSet = nullptr;
    int row = -1;
    int column = -1;  // the dataset's field index
    QString fieldName;
    QVariant value;
};

struct TCellCanvas {
    QFont font;
    QColor brushColor;
    QColor fontColor;
};

using TApplyCellAttrEvent =
    std::function<void(QObject* sender, const TGridCell& cell, TCellCanvas& canvas, QStyle::State state)>;
