#include "component/edit/KXEditFilter.h"

#include "component/edit/GbkByteLimit.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>

namespace {
QString decimalSeparator() { return QLocale().decimalPoint(); }
}  // namespace

TKXEditValidator::TKXEditValidator(TEditTypes type, QObject* parent) : QValidator(parent), m_type(type) {}

QValidator::State TKXEditValidator::validate(QString& input, int&) const
{
    static const QRegularExpression integer("^-?[0-9]*$");
    static const QRegularExpression date("^[0-9/-]*$");
    static const QRegularExpression time("^[0-9:]*$");
    switch (m_type) {
    case etInteger:
        return integer.match(input).hasMatch() ? Acceptable : Invalid;
    case etFloat: {
        const QRegularExpression number("^-?[0-9]*(" + QRegularExpression::escape(decimalSeparator()) + "[0-9]*)?$");
        return number.match(input).hasMatch() ? Acceptable : Invalid;
    }
    case etDate:
        return date.match(input).hasMatch() ? Acceptable : Invalid;
    case etTime:
        return !m_timeDigits || time.match(input).hasMatch() ? Acceptable : Invalid;
    case etString:
    case etPhone:
        break;
    }
    return Acceptable;
}

void ApplyEditType(QLineEdit* edit, TEditTypes type, bool timeDigitsOnly)
{
    const bool filtered = type == etInteger || type == etFloat || type == etDate || (type == etTime && timeDigitsOnly);
    TKXEditValidator* validator = nullptr;
    if (filtered) {
        validator = new TKXEditValidator(type, edit);
        validator->setTimeDigitsOnly(timeDigitsOnly);
    }
    // A byte limit set on the edit stays above it.
    SetTypingValidator(edit, validator);
}

void ApplyEnterLengthLimit(QLineEdit* edit, TEditTypes type)
{
    if (type == etFloat && TypedLengthLimit(edit) == 0)
        LimitTypedLength(edit, 16);
    else if (type == etDate)
        LimitTypedLength(edit, 10);
}

QString FilterEditKey(QLineEdit* edit, TEditTypes type, const QKeyEvent* event)
{
    const QString text = event->text();
    if (type == etInteger && (text == "-" || edit->text().contains('-')) && TypedLengthLimit(edit) == 0)
        LimitTypedLength(edit, 11);
    if (type == etFloat && (text == "," || text == "."))
        return decimalSeparator();
    return {};
}
