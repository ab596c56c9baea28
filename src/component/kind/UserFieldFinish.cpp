#include "component/kind/UserFieldFinish.h"

#include "component/kind/UserFieldGeometry.h"

#include <algorithm>

namespace geo = user_field_geometry;

namespace {

// Emptiness is judged by the caption alone, so a field captioned "未定义" counts as empty too.
bool slotEmpty(const LayoutPlan& layout, int slot) { return layout.caption(slot).caption == kUndefinedSlotCaption; }

// Rows counted from 1.
bool rowEmpty(const LayoutPlan& layout, int row)
{
    for (int s = (row - 1) * 4 + 1; s <= row * 4; ++s) {
        if (!slotEmpty(layout, s))
            return false;
    }
    return true;
}

UserFieldControlPlan* controlNamed(LayoutPlan& layout, const QString& name)
{
    for (UserFieldControlPlan& c : layout.controls) {
        if (c.objectName == name)
            return &c;
    }
    return nullptr;
}

void widenTexts(const KindSpec& kind, LayoutPlan& layout, const QMap<int, QString>& slotControls)
{
    for (auto it = slotControls.begin(); it != slotControls.end(); ++it) {
        const int s = it.key();
        const int c = geo::columnOf(s);
        if (c == 3 || s >= kind.noteSlot())
            continue;
        int k = 0;
        while (k < 3 - c && slotEmpty(layout, s + k + 1))
            ++k;
        if (UserFieldControlPlan* control = controlNamed(layout, it.value()))
            control->geometry.setWidth(geo::kControlWidth + geo::kColumnStep * k);
    }
}

// The first row in use from the bottom gets the note right under it; with rows 2 and 3 both empty
// the note goes under row 1. Row 1 itself is never examined.
int noteRow(const KindSpec& kind, const LayoutPlan& layout)
{
    if (!kind.noteChain.isEmpty()) {
        int row = 0;
        for (const QList<int>& rows : kind.noteChain) {
            // A row outside the grid matches nothing.
            const auto empty = [&](int r) { return r >= 1 && r <= kind.gridRows() && rowEmpty(layout, r); };
            if (!rows.isEmpty() && std::all_of(rows.begin(), rows.end(), empty))
                row = *std::min_element(rows.begin(), rows.end());
        }
        return row;
    }
    for (int r = kind.gridRows(); r >= 3; --r) {
        if (rowEmpty(layout, r) && !rowEmpty(layout, r - 1))
            return r;
    }
    if (rowEmpty(layout, 2) && rowEmpty(layout, 3))
        return 2;
    return 0;
}

void moveNote(const KindSpec& kind, LayoutPlan& layout)
{
    UserFieldCaptionPlan& label = layout.captions[kind.noteSlot() - 1];
    if (label.caption == kUndefinedSlotCaption)
        return;
    const int row = noteRow(kind, layout);
    if (row == 0)
        return;
    const int top = geo::rowTop(row - 1);
    for (UserFieldControlPlan& c : layout.controls) {
        if (c.part == UserFieldControlPart::Note && c.slot == kind.noteSlot())
            c.geometry.moveTop(top);
    }
    label.geometry.moveTop(top + 4);
}

}  // namespace

void FinishUserFieldLayout(const KindSpec& kind, LayoutPlan& layout, const QMap<int, QString>& slotControls)
{
    for (int s = 2; s <= kind.slotCount; ++s) {
        if (slotEmpty(layout, s))
            layout.captions[s - 1].shown = false;
    }
    widenTexts(kind, layout, slotControls);
    moveNote(kind, layout);
}
