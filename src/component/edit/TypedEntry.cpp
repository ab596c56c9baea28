/*
 * Reads dialog edits one after another and stops at the first refusal. Each read of TTypedEntry
 * looks at accepted() first, so after a refusal the later ones return empty values without another
 * message. A caller therefore reads all its edits and tests accepted() once before using any
 * value. The free functions only return their result and show nothing.
 */
#include "component/edit/TypedEntry.h"

#include "foundation/MessageBoxes.h"
#include "foundation/StoredValueText.h"

#include <QLineEdit>

std::optional<Decimal> TypedFigure(const QString& typed)
{
    if (typed.trimmed().isEmpty())
        return Decimal();
    return ReadTypedNumber(typed);
}

NumberReading ReadWholeNumber(const QString& typed, const QString& caption)
{
    const std::optional<Decimal> value = TypedFigure(typed);
    if (!value)
        return {Decimal(), ValueFaultText(ValueFault::NotANumber, caption)};
    // "5.5" differs from its value rounded to no places and is refused.
    if (*value != value->rounded(0))
        return {Decimal(), caption + "必须是整数"};
    return {*value, {}};
}

Decimal TTypedEntry::number(QLineEdit* edit, const QString& caption, const ValueColumn& column)
{
    const QString typed = edit->text();
    // An empty edit gives 0 here and never reaches the column check.
    if (!accepted() || typed.trimmed().isEmpty())
        return Decimal();
    const NumberReading reading = ReadNumber(typed, column, caption);
    if (!reading.refusal.isEmpty())
        refuse(edit, reading.refusal);
    return reading.value;
}

Decimal TTypedEntry::whole(QLineEdit* edit, const QString& caption)
{
    if (!accepted())
        return Decimal();
    const NumberReading reading = ReadWholeNumber(edit->text(), caption);
    if (!reading.refusal.isEmpty())
        refuse(edit, reading.refusal);
    return reading.value;
}

QString TTypedEntry::text(QLineEdit* edit, const QString& caption, const ValueColumn& column)
{
    const QString typed = edit->text();
    if (!accepted())
        return {};
    if (const QString refusal = TextRefusal(typed, column.width, caption); !refusal.isEmpty()) {
        refuse(edit, refusal);
        return {};
    }
    // Returned as typed, with leading and trailing blanks; only the date is trimmed.
    return typed;
}

QString TTypedEntry::date(QLineEdit* edit, const QString& caption)
{
    const QString typed = edit->text().trimmed();
    if (!accepted() || typed.isEmpty())
        return {};
    const QDateTime moment = ReadDateText(typed);
    if (!moment.isValid()) {
        refuse(edit, ValueFaultText(ValueFault::NotADate, caption));
        return {};
    }
    const QString stored = StoredDateText(moment);
    // An edit already in the stored form is left alone, which spares its cursor and change
    // signals.
    if (edit->text() != stored)
        edit->setText(stored);
    return stored;
}

void TTypedEntry::refuse(QLineEdit* edit, const QString& refusal)
{
    // No method clears this, so a new attempt at the dialog takes a new TTypedEntry.
    m_refusal = refusal;
    ShowInfoBox(refusal);
    edit->setFocus();
}
