#pragma once
// The footer row under a grid: one cell per shown column, at the column's place, with its text or,
// for a financial column, its digit boxes.

#include <QWidget>
#include <functional>
#include <vector>

struct TFooterCell {
    int x = 0;
    int width = 0;
    QString text;
    Qt::Alignment alignment = Qt::AlignLeft;
    int digitBoxes = -1;  // >= 0: the cell is drawn as that many digit boxes
};

class TGridFooter : public QWidget {
public:
    explicit TGridFooter(QWidget* parent = nullptr);

    std::function<std::vector<TFooterCell>()> cells;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
