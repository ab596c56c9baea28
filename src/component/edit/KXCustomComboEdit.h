/*
 * Holds what the picker edits share: the button area, the choice of glyph and the lock on typing.
 * Subclasses change the lock by overriding BoxLocked and calling ApplyLock when its inputs change.
 * The picker stays outside the class: ButtonClick asks for it, and AcceptValue takes a value in as
 * if it had been typed.
 */
#pragma once
// A one-line edit with a picker button inside its right edge. The button (or ClickKey, Alt+Down)
// raises ButtonClick; the window's handler opens the picker. The label variant shows a caption in
// place of the button.

#include "component/edit/EditButton.h"
#include "component/edit/EditTypes.h"
#include "component/edit/KXFocusBehaviour.h"
#include "framework/KXDataControl.h"

#include <QKeySequence>
#include <QLineEdit>
#include <QPixmap>

class QLabel;

// gkCustom shows the pixmap from SetGlyph, gkDefault leaves the button without a picture,
// gkDropDown uses the style's down arrow, and gkEllipsis draws dots to suit the button's width.
enum TGlyphKind : unsigned char { gkCustom, gkDefault, gkDropDown, gkEllipsis };

class TKXCustomComboEdit : public QLineEdit, public IKXDataControl {
    Q_OBJECT
public:
    // Fixed at construction. It also picks the input-method rule: by edit type for Glyph,
    // unchanged for Caption.
    enum class ButtonStyle { Glyph, Caption };
    explicit TKXCustomComboEdit(QWidget* parent = nullptr, ButtonStyle style = ButtonStyle::Glyph);

    TKXFocusBehaviour& Focus() { return m_focus; }
    void SetEditType(TEditTypes type);
    TEditTypes EditType() const { return m_focus.EditType; }
    TSelectEvent OnSelect;

    void SetButtonEnabled(bool enabled);
    bool ButtonEnabled() const { return m_buttonEnabled; }
    void SetButtonVisible(bool visible) { m_buttonVisible = visible; }
    void SetButtonWidth(int width);
    int ButtonWidth() const { return m_buttonWidth; }
    void SetButtonHint(const QString& hint);
    void SetButtonCaption(const QString& caption);
    void SetGlyph(const QPixmap& glyph);
    // RebuildGlyph divides by this count, so it must not reach 0: a count of 0 is stored as 1, and
    // 9 as 4. Nothing is redrawn here, so set it before SetGlyph.
    void SetNumGlyphs(int count) { m_numGlyphs = std::clamp(count, 1, 4); }
    void SetGlyphKind(TGlyphKind kind);
    TGlyphKind GlyphKind() const { return m_glyphKind; }
    void SetDirectInput(bool on);
    bool DirectInput() const { return m_directInput; }
    // Not virtual. TKXDBComboEdit hides it with one that sets the link's flag, so code holding a
    // base pointer should call setControlReadOnly.
    void SetReadOnly(bool readOnly);
    bool ReadOnly() const { return m_readOnly; }
    // An empty sequence turns the shortcut off.
    QKeySequence ClickKey = QKeySequence(Qt::ALT | Qt::Key_Down);

    // Takes a value offered from outside; marks the box changed when it differs.
    void AcceptValue(const QString& value);

    // Null in the caption style, as CaptionLabel is in the glyph style.
    QWidget* Button() const { return m_button; }
    QLabel* CaptionLabel() const { return m_caption; }
    // isVisible is false while a parent is hidden, so this tells what is on screen, unlike the
    // isVisibleTo test used for layout.
    bool ButtonShown() const { return m_holder->isVisible() && m_holder->width() > 0; }

    TKXControlKind controlKind() const override { return TKXControlKind::ComboEdit; }
    void setControlColours(QColor colour, QColor focusColour) override { m_focus.setColours(colour, focusColour); }
    void setControlReadOnly(bool readOnly) override { SetReadOnly(readOnly); }
    void setPickerButtonEnabled(bool enabled) override { SetButtonEnabled(enabled); }
    bool runSelect() override;
    bool takesTextInput() const override { return IsTextKind(EditType()); }

signals:
    void ButtonClick();

protected:
    // The box's own read-only state; the bound variant adds the dataset's.
    virtual bool BoxLocked() const { return m_readOnly || !m_directInput; }
    void ApplyLock();
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void PlaceButton();
    void RebuildGlyph();
    int MinimumBoxHeight() const;

    ButtonStyle m_style;
    TKXFocusBehaviour m_focus;
    QWidget* m_holder;
    TEditButton* m_button = nullptr;
    QLabel* m_caption = nullptr;
    bool m_buttonEnabled = true;
    bool m_buttonVisible = true;
    // The width in use; at 0 the shortcut raises nothing.
    int m_buttonWidth = 21;
    int m_savedButtonWidth = 21;
    QPixmap m_glyph;
    int m_numGlyphs = 1;
    TGlyphKind m_glyphKind = gkCustom;
    // When off, the text cannot be typed but the button still works.
    bool m_directInput = true;
    bool m_readOnly = false;
};
