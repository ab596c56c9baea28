#pragma once
// The button inside a combo edit: a tool button with a separating line on its left edge.

#include <QImage>
#include <QToolButton>

class TEditButton : public QToolButton {
    Q_OBJECT
public:
    explicit TEditButton(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The three-dot picture of an ellipsis button of the given width: max(1, width - 6) by 4 pixels.
QImage MakeEllipsisGlyph(int buttonWidth);
