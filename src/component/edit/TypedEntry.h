#pragma once
// What a clerk typed into a dialog's own edits (a record's fields are the dataset's to check),
// read through the one value check before anything is written or worked out from it. The first
// refusal is shown naming the field, its edit takes the focus, and the reads after it give empty
// values; the window goes on only when accepted().

#include "foundation/ValueCheck.h"

#include <optional>

class QLineEdit;

// A box's number while it is typed into, for the figures worked out from it: an empty box is 0,
// a text that is no number (ReadTypedNumber) nothing.
std::optional<Decimal> TypedFigure(const QString& typed);
// A whole number (a count, a width, a number of places) read whole: a text that is no number, or
// one with a fraction ("5.5" is not rounded), is refused naming the caption. An empty text is 0;
// the caller checks the range.
NumberReading ReadWholeNumber(const QString& typed, const QString& caption);

class TTypedEntry {
public:
    // A number for its column, read whole (ReadTypedNumber) and rounded to the column's scale; an
    // empty edit reads as 0, as the edits always did.
    Decimal number(QLineEdit* edit, const QString& caption, const ValueColumn& column);
    // A whole number, read as ReadWholeNumber reads it.
    Decimal whole(QLineEdit* edit, const QString& caption);
    // A text within its column's width, without a lone surrogate or a NUL.
    QString text(QLineEdit* edit, const QString& caption, const ValueColumn& column);
    // A real calendar date in the one form it is stored in ("2024-2-9" becomes "2024-02-09", in the
    // edit too); empty for an empty edit.
    QString date(QLineEdit* edit, const QString& caption);

    bool accepted() const { return m_refusal.isEmpty(); }
    const QString& refusal() const { return m_refusal; }

private:
    void refuse(QLineEdit* edit, const QString& refusal);

    QString m_refusal;
};
