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
    bool figure = false;  // a sum or count: drawn whole or as "###"
};

class TGridFooter : public QWidget {
public:
    explicit TGridFooter(QWidget* parent = nullptr);

    std::function<std::vector<TFooterCell>()> cells;
    QSize sizeHint() const override;

    // Whether the cell's text is drawn whole in the footer's font (false: as "###").
    bool ShowsWhole(const TFooterCell& cell) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    // A figure drawn as "###" is given whole in the tooltip.
    bool event(QEvent* event) override;

private:
    QRect cellRect(const TFooterCell& cell) const { return {cell.x, 0, cell.width, height()}; }
};
