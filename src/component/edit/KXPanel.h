#pragma once
// A panel drawn as a coloured face over a drop shadow, with optional bevel lines and a caption
// drawn raised or lowered.

#include <QColor>
#include <QWidget>

enum TBorderLine { blNone, blRaised, blLowered };
enum TTextStyle { txNone, txLowered, txRaised };

class TKXPanel : public QWidget {
    Q_OBJECT
public:
    explicit TKXPanel(QWidget* parent = nullptr);

    void SetCaption(const QString& caption) { set(m_caption, caption); }
    const QString& Caption() const { return m_caption; }
    void SetAlignment(Qt::Alignment alignment) { set(m_alignment, alignment); }
    void SetBorderLine(TBorderLine line) { set(m_borderLine, line); }
    void SetColor_High(QColor colour) { set(m_high, colour); }
    void SetColor_Low(QColor colour) { set(m_low, colour); }
    void SetFaceColor(QColor colour) { set(m_face, colour); }
    void SetShadowColor(QColor colour) { set(m_shadow, colour); }
    // Kept within 0..10.
    void SetShadowWidth(int width) { set(m_shadowWidth, std::clamp(width, 0, 10)); }
    int ShadowWidth() const { return m_shadowWidth; }
    void SetTextStyle(TTextStyle style) { set(m_textStyle, style); }
    bool Locked = false;

    // The face's rectangle: the client area less the shadow.
    QRect FaceRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    template <typename T>
    void set(T& member, const T& value)
    {
        if (member == value)
            return;
        member = value;
        update();
    }

    QString m_caption;
    Qt::Alignment m_alignment = Qt::AlignHCenter;
    TBorderLine m_borderLine = blRaised;
    QColor m_high, m_low, m_face, m_shadow;
    int m_shadowWidth = 2;
    TTextStyle m_textStyle = txRaised;
};
