#pragma once
// Where the slots of a grid of four columns lie: the editor's and card's columns, the designer's
// slightly different ones, the labels beside the controls and the designer's slot buttons.

#include "component/kind/KindDescription.h"
#include "component/kind/LayoutPlan.h"

#include <QRect>

namespace user_field_geometry {

inline constexpr int kControlWidth = 135;
inline constexpr int kControlHeight = 20;
inline constexpr int kColumnStep = 201;
// The note spans all four columns; the designer's note box is two pixels wider.
inline constexpr int kNoteWidth = kControlWidth + 3 * kColumnStep;
inline constexpr int kDesignerNoteWidth = kNoteWidth + 2;
// A pair fills one slot with its date box and its time box.
inline constexpr int kPairDateWidth = 96;
inline constexpr int kTimeWidth = kControlWidth - kPairDateWidth;

inline int noteWidth(LayoutMode mode) { return mode == LayoutMode::Designer ? kDesignerNoteWidth : kNoteWidth; }

inline int rowOf(int slot) { return (slot - 1) / 4; }
inline int columnOf(int slot) { return (slot - 1) % 4; }
inline int rowTop(int row) { return 10 + 20 * row; }

// The control's place in a slot; the note slot is the full-width row under the grid.
QRect slotRect(const KindSpec& kind, LayoutMode mode, int slot);
QRect parkedRect(int width);
// Right-aligned, ending 2 pixels left of the control and 4 pixels lower.
QRect labelRect(const QRect& control);
QRect designerButtonRect(const KindSpec& kind, int slot);

}  // namespace user_field_geometry
