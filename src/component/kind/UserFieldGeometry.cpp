/*
 * Computes the pixel rectangles of slots, labels and designer buttons. Slots are numbered from 1
 * and fill rows of four. The note slot is tested first because it takes a full row of its own and
 * must not go through the column rule.
 */
#include "component/kind/UserFieldGeometry.h"

namespace user_field_geometry {

namespace {
constexpr int kLabelWidth = 60;
constexpr int kLabelHeight = 12;
constexpr int kLeft = 63;
constexpr int kDesignerLefts[4] = {63, 264, 466, 668};
constexpr int kButtonLefts[4] = {0, 196, 398, 600};
}  // namespace

QRect slotRect(const KindSpec& kind, LayoutMode mode, int slot)
{
    const bool designer = mode == LayoutMode::Designer;
    if (slot == kind.noteSlot()) {
        // The 21-slot designer's note box stands a pixel higher than its row; the 33-slot one in it.
        const int top = rowTop(kind.gridRows()) - (designer && kind.slotCount == 21 ? 1 : 0);
        return {kLeft, top, noteWidth(mode), kControlHeight};
    }
    const int c = columnOf(slot);
    // In the editor slot 6 lies in row 1, column 1, so its left is 63 + 201 = 264 and its top 10 +
    // 20 = 30. The designer's table agrees for the first two columns and lies one and two pixels
    // further right in the last two.
    const int left = designer ? kDesignerLefts[c] : kLeft + kColumnStep * c;
    return {left, rowTop(rowOf(slot)), kControlWidth, kControlHeight};
}

QRect parkedRect(int width) { return {kLeft, kParkedTop, width, kControlHeight}; }

QRect labelRect(const QRect& control)
{
    // A control at left 63 gets a label from 63 - 2 - 60 = 1 with a width of 60.
    return {control.left() - 2 - kLabelWidth, control.top() + 4, kLabelWidth, kLabelHeight};
}

QRect designerButtonRect(const KindSpec& kind, int slot)
{
    if (slot == kind.noteSlot())
        return {0, rowTop(kind.gridRows()), 65, kControlHeight};
    const int c = columnOf(slot);
    return {kButtonLefts[c], rowTop(rowOf(slot)), c == 0 ? 65 : 70, kControlHeight};
}

}  // namespace user_field_geometry
