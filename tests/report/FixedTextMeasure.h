#pragma once
// A text measure that needs no fonts: every GBK byte is 8 pixels wide, a line is as high as the
// font's character height, and lines break at the cell's width. On one line a byte is half the
// character height wide (8 at the default 16), so a smaller font makes a figure narrower.

#include "report/ReportTextMeasure.h"

#include <memory>

class TFixedTextMeasure : public TReportTextMeasure {
public:
    static constexpr int kByteWidth = 8;
    int TextHeight(const TLogFont& font, const QString& text, int width) const override;
    int LetterHeight(const TLogFont& font) const override;
    int TextWidth(const TLogFont& font, const QString& text) const override;
};

// Installs the fixed measure for the life of the object.
class ScopedFixedTextMeasure {
public:
    ScopedFixedTextMeasure() : m_previous(SetReportTextMeasure(std::make_shared<TFixedTextMeasure>())) {}
    ~ScopedFixedTextMeasure() { SetReportTextMeasure(m_previous); }
    ScopedFixedTextMeasure(const ScopedFixedTextMeasure&) = delete;
    ScopedFixedTextMeasure& operator=(const ScopedFixedTextMeasure&) = delete;

private:
    std::shared_ptr<const TReportTextMeasure> m_previous;
};
