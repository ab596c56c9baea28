#pragma once
// The cells of the plain grid: memo fields show their text with "..." (the whole text is in the
// pop-up), picture fields their picture stretched over the cell, other fields as the money cell
// delegate draws them, with "1900-01-01" shown empty.

#include "component/grid/MoneyCellDelegate.h"
#include "framework/dataset/FieldDef.h"

class TMemoCellDelegate : public TMoneyCellDelegate {
public:
    explicit TMemoCellDelegate(QObject* sender, QObject* parent = nullptr);

    // The text a memo cell shows in `width` pixels: all of it when it fits, else as much as fits,
    // followed by "...".
    static QString MemoCellText(const QString& text, const QFontMetrics& metrics, int width);
    static bool IsMemoField(const FieldDef& def);

protected:
    void drawContent(QPainter& painter, const QStyleOptionViewItem& option, const QModelIndex& index,
                     const TCellCanvas& canvas) const override;
};
