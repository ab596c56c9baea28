#pragma once
// A text label drawn with a shadow, raised or inset look. The accelerator ("&x") gives the focus
// to FocusControl.

#include <QColor>
#include <QPointer>
#include <QWidget>

enum TDrawType { dtNone, dtShadow, dtLightRaised, dtHeavyRaised, dtLightInsert, dtHeavyInsert };

class TKX3DLabel : public QWidget {
    Q_OBJECT
public:
    explicit TKX3DLabel(QWidget* parent = nullptr);

    void SetCaption(const QString& caption);
    const QString& Caption() const { return m_caption; }
    void SetAlignment(Qt::Alignment alignment);
    void SetAutoSize(bool on);
    void SetShowAccelChar(bool on);
    void SetWordWrap(bool on);
    void SetTransparent(bool on);
    void SetLightColor(QColor colour);
    void SetDarkColor(QColor colour);
    void SetDrawType(TDrawType type);
    // Values outside -50..50 are ignored.
    void SetShadowIndent(int indent);
    int ShadowIndent() const { return m_indent; }
    void SetFocusControl(QWidget* control);

    // The caption as drawn: "&" marks removed when accelerators are shown.
    QString DrawnText() const;

    // In a layout the label asks for its text's height, so that a caption line never collapses.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void MouseEnter();
    void MouseLeave();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void AdjustBounds();
    void UpdateShortcut();

    QString m_caption;
    Qt::Alignment m_alignment = Qt::AlignLeft;
    bool m_autoSize = true;
    bool m_showAccel = true;
    bool m_wordWrap = false;
    bool m_transparent = false;
    QColor m_light = Qt::white, m_dark = Qt::black;
    TDrawType m_drawType = dtLightRaised;
    int m_indent = 2;
    QPointer<QWidget> m_focusControl;
    int m_shortcut = 0;
};
