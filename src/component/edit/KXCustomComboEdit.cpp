/*
 * Builds a line edit with a holder widget at its right edge, carrying either a tool button or a
 * caption. Layout goes through PlaceButton, which sizes the holder from m_buttonWidth and keeps
 * the text clear of it. Whether text can be typed goes through ApplyLock, which asks the virtual
 * BoxLocked. Keys are tried as the click shortcut first, then pass the edit filter.
 */
#include "component/edit/KXCustomComboEdit.h"

#include "component/edit/KXEditFilter.h"
#include "component/edit/WholeFigureBox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QStyle>

// Creates either m_button or m_caption, by style; the other stays null for the life of the box.
// Methods that touch them therefore test m_button first.
TKXCustomComboEdit::TKXCustomComboEdit(QWidget* parent, ButtonStyle style)
    : QLineEdit(parent), m_style(style),
      m_focus(this, style == ButtonStyle::Glyph ? TImeRule::ByEditType : TImeRule::Unchanged),
      m_holder(new QWidget(this))
{
    m_holder->resize(21, 17);
    if (style == ButtonStyle::Glyph) {
        m_button = new TEditButton(m_holder);
        m_button->setGeometry(0, 0, 21, 17);
        connect(m_button, &QToolButton::clicked, this, &TKXCustomComboEdit::ButtonClick);
    } else {
        m_caption = new QLabel(m_holder);
        m_caption->move(0, 2);
    }
    resize(width(), 21);
    ShowFiguresWhole(this, [this] { return IsNumberKind(m_focus.EditType); });
}

void TKXCustomComboEdit::SetEditType(TEditTypes type)
{
    m_focus.EditType = type;
    // An etTime box is held to digits and colons in the caption style only; with a button its text
    // has no time pattern to meet.
    ApplyEditType(this, type, m_style == ButtonStyle::Caption);
}

bool TKXCustomComboEdit::runSelect()
{
    bool value = false;
    if (OnSelect)
        OnSelect(value);
    return value;
}

// setText clears the modified flag and does not emit textEdited, so both are supplied here, after
// it. Listeners then treat the value as typed. An equal value returns early and leaves the flag as
// it was.
void TKXCustomComboEdit::AcceptValue(const QString& value)
{
    if (value == text())
        return;
    setText(value);
    setModified(true);
    emit textEdited(value);
}

// --- the button -----------------------------------------------------------------------------

void TKXCustomComboEdit::SetButtonEnabled(bool enabled)
{
    m_buttonEnabled = enabled;
    if (m_button)
        m_button->setEnabled(enabled);
    // Disabling a visible button sets the width to 0 and hides the holder: the text gets the whole
    // box, and ClickKey no longer raises ButtonClick because it needs a width of at least 1.
    if (m_buttonVisible) {
        m_buttonWidth = enabled ? m_savedButtonWidth : 0;
        m_holder->setVisible(enabled);
    } else {
        m_buttonWidth = m_savedButtonWidth;
    }
    PlaceButton();
}

void TKXCustomComboEdit::SetButtonWidth(int width)
{
    if (width == m_buttonWidth)
        return;
    // Widths 0 and 1 hide the holder, and PlaceButton then counts the button as 0 wide whatever
    // m_buttonWidth says.
    m_holder->setVisible(width >= 2);
    if (width >= this->width())
        return;
    m_buttonWidth = width;
    // The ellipsis picture is drawn for the current width, so the width is stored first.
    // RebuildGlyph returns early in the caption style, which is why PlaceButton is still called
    // after it.
    RebuildGlyph();
    PlaceButton();
}

void TKXCustomComboEdit::SetButtonHint(const QString& hint)
{
    (m_button ? static_cast<QWidget*>(m_button) : m_caption)->setToolTip(hint);
}

void TKXCustomComboEdit::SetButtonCaption(const QString& caption)
{
    if (m_button) {
        m_button->setText(caption);
    } else {
        m_caption->setText(caption);
        m_caption->adjustSize();
        m_caption->move(0, 2);
    }
}

void TKXCustomComboEdit::SetGlyph(const QPixmap& glyph)
{
    m_glyph = glyph;
    m_glyphKind = gkCustom;
    RebuildGlyph();
}

void TKXCustomComboEdit::SetGlyphKind(TGlyphKind kind)
{
    if (kind == m_glyphKind)
        return;
    m_glyphKind = kind;
    RebuildGlyph();
}

void TKXCustomComboEdit::RebuildGlyph()
{
    if (!m_button)
        return;
    // Both looks are cleared first, since a QToolButton shows its arrow in place of its icon.
    m_button->setArrowType(Qt::NoArrow);
    m_button->setIcon({});
    switch (m_glyphKind) {
    case gkCustom:
        // A 64 by 16 strip with m_numGlyphs at 4 gives a 16 by 16 icon; a null pixmap leaves the
        // button without a picture.
        if (!m_glyph.isNull()) {
            // The first of NumGlyphs pictures side by side is the button's normal look.
            const int w = m_glyph.width() / m_numGlyphs;
            m_button->setIcon(QIcon(m_glyph.copy(0, 0, w, m_glyph.height())));
            m_button->setIconSize(QSize(w, m_glyph.height()));
        }
        break;
    case gkDefault:
        break;
    case gkDropDown:
        // The count is not restored afterwards, so a custom strip shown later needs SetNumGlyphs
        // again.
        m_numGlyphs = 1;
        m_button->setArrowType(Qt::DownArrow);
        // The style decides the width of a drop-down button, replacing a width set earlier.
        m_buttonWidth = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        break;
    case gkEllipsis: {
        m_numGlyphs = 1;
        const QPixmap dots = QPixmap::fromImage(MakeEllipsisGlyph(m_buttonWidth));
        m_button->setIcon(QIcon(dots));
        m_button->setIconSize(dots.size());
        break;
    }
    }
    PlaceButton();
}

void TKXCustomComboEdit::PlaceButton()
{
    // isVisibleTo is true before the box itself is on screen, so the layout is right for the first
    // show. A framed box 120 by 21 with a width of 21 puts the holder at x 97, y 2, sized 21 by
    // 17, and the right text margin becomes 23.
    const int w = m_holder->isVisibleTo(this) ? m_buttonWidth : 0;
    if (hasFrame())
        m_holder->setGeometry(width() - w - 2, 2, w, height() - 4);
    else
        m_holder->setGeometry(width() - w, 0, w, height());
    if (m_button)
        m_button->setGeometry(0, 0, w, m_holder->height());
    // Text never runs under the button.
    setTextMargins(0, 0, w > 0 ? w + 2 : 0, 0);
}

// --- input ----------------------------------------------------------------------------------

void TKXCustomComboEdit::SetDirectInput(bool on)
{
    m_directInput = on;
    ApplyLock();
}

void TKXCustomComboEdit::SetReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    ApplyLock();
}

// Derives QLineEdit's own flag from the stored ones, so m_readOnly and m_directInput keep their
// values while either locks the box.
void TKXCustomComboEdit::ApplyLock() { setReadOnly(BoxLocked()); }

void TKXCustomComboEdit::focusInEvent(QFocusEvent* event)
{
    PlaceButton();
    ApplyEnterLengthLimit(this, EditType());
    m_focus.enter();
    QLineEdit::focusInEvent(event);
    // A mouse click places the caret itself, so the text is selected only when focus comes another
    // way.
    if (event->reason() != Qt::MouseFocusReason && m_directInput)
        selectAll();
}

void TKXCustomComboEdit::focusOutEvent(QFocusEvent* event)
{
    m_focus.leave();
    QLineEdit::focusOutEvent(event);
}

void TKXCustomComboEdit::keyPressEvent(QKeyEvent* event)
{
    PlaceButton();
    // The shortcut is consumed even when the button has no width, so it does not reach the line
    // edit.
    if (!ClickKey.isEmpty() && QKeySequence(event->keyCombination()) == ClickKey) {
        if (m_buttonWidth >= 1)
            emit ButtonClick();
        event->accept();
        return;
    }
    const QString replaced = FilterEditKey(this, EditType(), event);
    if (replaced.isEmpty()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    QKeyEvent separator(event->type(), event->key(), event->modifiers(), replaced);
    QLineEdit::keyPressEvent(&separator);
}

int TKXCustomComboEdit::MinimumBoxHeight() const
{
    const int systemHeight = QFontMetrics(QApplication::font()).height();
    // The smaller font height counts: 16 for the application and 20 for the box give 16 + 4 + 1 =
    // 21.
    return std::min(systemHeight, fontMetrics().height()) + 4 + 1;
}

void TKXCustomComboEdit::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    // The nested resize comes back with the height at the minimum, so it does not recurse again
    // and places the button itself.
    if (height() < MinimumBoxHeight()) {
        resize(width(), MinimumBoxHeight());
        return;
    }
    PlaceButton();
}

void TKXCustomComboEdit::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        PlaceButton();
}
