#pragma once
// A push button as wide as its caption needs. The style's own hint makes every text button at
// least 80 pixels wide, so a row of a dozen short captions ("首条", "下条") outgrows a small screen.

#include <QPushButton>

class TCaptionButton : public QPushButton {
    Q_OBJECT
public:
    TCaptionButton(const QString& caption, QWidget* parent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};
