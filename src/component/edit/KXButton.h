#pragma once
// A push button that paints itself: a flat face in its colour, a bevel whose look follows the
// pressed state, an optional picture and a caption in one of nine places.

#include <QAbstractButton>
#include <QColor>
#include <QPixmap>

enum TKXButtonAlignment {
    alTopLeft,
    alTopCenter,
    alTopRight,
    alMiddleLeft,
    alMiddleCenter,
    alMiddleRight,
    alBottomLeft,
    alBottomCenter,
    alBottomRight
};
enum TButtonBevel { bbLowered, bbNone, bbRaised };
enum TButtonStyleFlag : unsigned { bsAutoSize = 1, bsCenter = 2, bsStretch = 4, bsShowFocus = 8, bsShowKey = 16 };

class TKXButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit TKXButton(QWidget* parent = nullptr);

    void SetAlignment(TKXButtonAlignment alignment);
    void SetBevelStyle(TButtonBevel style);
    void SetBevelSize(int size);
    int BevelSize() const { return m_bevelSize; }
    void SetColor(QColor colour);
    QColor Color() const { return m_colour; }
    void SetPicture(const QPixmap& picture);
    void SetSpacing(int spacing);
    int Spacing() const { return m_spacing; }
    void SetStyle(unsigned style);

    // The caption without its first "&", and the place of the accelerator (-1 when none).
    static QString PlainCaption(const QString& caption, int* accelerator = nullptr);
    // The bevel colours: each component 64 lighter or darker, kept within 0..255.
    static QColor LightOf(QColor colour);
    static QColor DarkOf(QColor colour);

    QSize sizeHint() const override { return {75, 25}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void ApplyAutoSize();
    QRect PictureRect() const;

    TKXButtonAlignment m_alignment = alMiddleCenter;
    TButtonBevel m_bevel = bbRaised;
    int m_bevelSize = 2;
    QColor m_colour;
    QPixmap m_picture;
    int m_spacing = 2;
    unsigned m_style = bsCenter | bsShowFocus | bsShowKey;
};
