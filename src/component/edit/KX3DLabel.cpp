/*
 * Draws a caption as one or two offset copies in the light or dark colour with the text itself on
 * top. Setters that change the space the text needs go through AdjustBounds, which resizes the
 * label itself when auto-size is on and otherwise only tells the layout. The accelerator is a
 * grabbed shortcut that arrives in event() and hands the focus on, so it has to be renewed
 * whenever the caption, the accelerator setting or the focus control changes.
 */
#include "component/edit/KX3DLabel.h"

#include <QEvent>
#include <QPainter>
#include <QShortcutEvent>
#include <cstdlib>

TKX3DLabel::TKX3DLabel(QWidget* parent) : QWidget(parent)
{
    resize(66, 18);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QString TKX3DLabel::DrawnText() const
{
    // No more than the first 255 characters are drawn or measured.
    QString text = m_caption.left(255);
    if (m_showAccel) {
        QString plain;
        for (qsizetype i = 0; i < text.size(); ++i) {
            // The character after a mark is kept whatever it is, so "A && &B" is drawn as "A & B";
            // a mark at the very end is dropped.
            if (text[i] == '&' && i + 1 < text.size())
                ++i;
            else if (text[i] == '&')
                continue;
            plain += text[i];
        }
        text = plain;
    }
    return text;
}

void TKX3DLabel::SetCaption(const QString& caption)
{
    m_caption = caption;
    UpdateShortcut();
    AdjustBounds();
    update();
}

void TKX3DLabel::SetAlignment(Qt::Alignment alignment)
{
    if (alignment == m_alignment)
        return;
    m_alignment = alignment;
    update();
}

void TKX3DLabel::SetAutoSize(bool on)
{
    m_autoSize = on;
    AdjustBounds();
}

void TKX3DLabel::SetShowAccelChar(bool on)
{
    if (on == m_showAccel)
        return;
    m_showAccel = on;
    UpdateShortcut();
    update();
}

void TKX3DLabel::SetWordWrap(bool on)
{
    m_wordWrap = on;
    AdjustBounds();
    update();
}

void TKX3DLabel::SetTransparent(bool on)
{
    m_transparent = on;
    // An opaque widget must paint its whole area itself, which paintEvent does by filling the
    // background. A transparent label skips that fill, so the attribute has to go with it.
    setAttribute(Qt::WA_OpaquePaintEvent, !on);
    update();
}

void TKX3DLabel::SetLightColor(QColor colour)
{
    m_light = colour;
    update();
}

void TKX3DLabel::SetDarkColor(QColor colour)
{
    m_dark = colour;
    update();
}

void TKX3DLabel::SetDrawType(TDrawType type)
{
    m_drawType = type;
    AdjustBounds();
    update();
}

void TKX3DLabel::SetShadowIndent(int indent)
{
    if (indent < -50 || indent > 50)
        return;
    m_indent = indent;
    // The indent counts towards the size for a shadow only.
    if (m_drawType == dtShadow)
        AdjustBounds();
    update();
}

void TKX3DLabel::SetFocusControl(QWidget* control)
{
    m_focusControl = control;
    UpdateShortcut();
}

void TKX3DLabel::UpdateShortcut()
{
    // The old key is released first, or it would stay grabbed beside the new one; 0 stands for no
    // shortcut.
    if (m_shortcut) {
        releaseShortcut(m_shortcut);
        m_shortcut = 0;
    }
    if (m_showAccel && m_focusControl) {
        const QKeySequence key = QKeySequence::mnemonic(m_caption);
        if (!key.isEmpty())
            m_shortcut = grabShortcut(key);
    }
}

bool TKX3DLabel::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Shortcut:
        // When the control is gone or takes no focus, the event goes on to the base class.
        if (static_cast<QShortcutEvent*>(event)->shortcutId() == m_shortcut && m_focusControl && isEnabled()
            && m_focusControl->focusPolicy() != Qt::NoFocus) {
            m_focusControl->setFocus(Qt::ShortcutFocusReason);
            return true;
        }
        break;
    case QEvent::Enter:
        emit MouseEnter();
        break;
    case QEvent::Leave:
        emit MouseLeave();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void TKX3DLabel::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        AdjustBounds();
}

QSize TKX3DLabel::sizeHint() const
{
    QString text = DrawnText();
    if (text.isEmpty())
        text = " ";
    // Wrapped text is measured at the present width, so narrowing the label makes its hint taller.
    const int flags = m_wordWrap ? Qt::TextWordWrap | Qt::TextExpandTabs : Qt::TextExpandTabs;
    const QRect bounds = fontMetrics().boundingRect(QRect(0, 0, m_wordWrap ? width() : 32767, 32767), flags, text);
    // Room for the offset copies: a shadow of indent -3 adds 3 pixels each way, the other draw
    // types add 2.
    const int extra = m_drawType == dtShadow ? std::abs(m_indent) : 2;
    return {bounds.width() + extra, bounds.height() + extra};
}

QSize TKX3DLabel::minimumSizeHint() const { return {0, sizeHint().height()}; }

void TKX3DLabel::AdjustBounds()
{
    updateGeometry();
    if (!m_autoSize)
        return;
    // Right-aligned text keeps its right edge: a label at x 100 and 66 wide that shrinks to 40
    // moves to x 126.
    const int right = x() + width();
    const QSize size = sizeHint();
    if (m_alignment & Qt::AlignRight)
        setGeometry(right - size.width(), y(), size.width(), size.height());
    else
        resize(size);
}

void TKX3DLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!m_transparent)
        painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.setFont(font());
    const QString text = DrawnText();
    const int flags = static_cast<int>(m_alignment & Qt::AlignHorizontal_Mask) | Qt::AlignTop | Qt::TextExpandTabs
        | (m_wordWrap ? Qt::TextWordWrap : 0);
    auto draw = [&](int dx, int dy, const QColor& colour) {
        painter.setPen(colour);
        painter.drawText(rect().translated(dx, dy), flags, text);
    };
    if (!isEnabled()) {
        draw(0, 0, palette().color(QPalette::Disabled, QPalette::WindowText));
        return;
    }
    int tx = 0;
    switch (m_drawType) {
    case dtShadow:
        if (m_indent > 0)
            draw(m_indent, m_indent, m_dark);
        else if (m_indent < 0) {
            // The shadow stays at the origin and the text moves instead, so nothing falls outside
            // the top left: indent -2 puts the text at (2, 2).
            draw(0, 0, m_dark);
            tx = -m_indent;
        }
        break;
    case dtLightRaised:
        draw(-1, -1, m_light);
        break;
    case dtHeavyRaised:
        draw(-1, -1, m_light);
        draw(1, 1, m_dark);
        break;
    case dtLightInsert:
        draw(1, 1, m_light);
        break;
    case dtHeavyInsert:
        draw(1, 1, m_light);
        draw(-1, -1, m_dark);
        break;
    case dtNone:
        break;
    }
    // Drawn last, so that the text covers the copies beneath it.
    draw(tx, tx, palette().color(QPalette::WindowText));
}
