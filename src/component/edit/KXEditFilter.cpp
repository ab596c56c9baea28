#include "component/edit/KXEditFilter.h"

#include "component/edit/GbkByteLimit.h"
#include "foundation/DecimalText.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ValueCheck.h"
#include "framework/FormControls.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>

namespace {
QString decimalSeparator() { return QLocale().decimalPoint(); }

// A number that reads whole, in the form the keys type: the sign in front, no "￥", no grouping
// commas, no blanks, the system's separator. Nullopt for any other text.
std::optional<QString> plainNumber(const QString& text, int& pos)
{
    if (!ReadTypedNumber(text))
        return std::nullopt;
    QString plain;
    int cursor = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'￥' || c == u',' || c == u'+' || c.isSpace())
            continue;
        plain += c == u'.' ? decimalSeparator() : QString(c);
        if (i < pos)
            cursor = static_cast<int>(plain.size());
    }
    pos = cursor;
    return plain;
}
}  // namespace

TKXEditValidator::TKXEditValidator(TEditTypes type, QLineEdit* edit)
    : QValidator(edit), m_type(type), m_edit(edit), m_last(edit->text())
{
    connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { m_last = text; });
}

QValidator::State TKXEditValidator::validate(QString& input, int& pos) const
{
    // A text the program sets has no undo step: it is shown whole, for the check of its save.
    if (!m_edit->isUndoAvailable())
        return keyRule(input);
    const TextInsertion in = InsertionOf(input, m_last);
    // A key inserts one character at most; the rule alone decides it.
    if (in.length <= 1) {
        if (in.length == 1 && IsNumberKind(m_type))
            signInFront(input, in.head);
        return keyRule(input);
    }
    return pasted(input, pos, keyRule(input));
}

void TKXEditValidator::signInFront(QString& input, qsizetype typedAt)
{
    // A minus typed anywhere in a number makes it negative: the sign goes in front, where the
    // number reads it, and the caret stays beside the digits it stood by. A second minus is left
    // where it fell, for the rule to refuse.
    if (typedAt == 0 || input[typedAt] != u'-' || input.count(u'-') != 1)
        return;
    input.remove(typedAt, 1);
    input.prepend(u'-');
}

QValidator::State TKXEditValidator::pasted(QString& input, int& pos, State state) const
{
    // A box already off the rule (a text set so) is left to the check of its save.
    if (state != Acceptable && keyRule(m_last) != Acceptable)
        return Invalid;
    const QString caption = LabelBeside(qobject_cast<QComboBox*>(m_edit->parentWidget()) ? m_edit->parentWidget() : m_edit);
    QString taken = input;
    int cursor = pos;
    if (state != Acceptable && IsNumberKind(m_type))
        if (const std::optional<QString> plain = plainNumber(input, cursor))
            taken = *plain;
    if (keyRule(taken) != Acceptable) {
        const bool number = IsNumberKind(m_type);
        sayRefused(ValueFaultText(number ? ValueFault::NotANumber : ValueFault::NotADate, caption) + ",没有粘贴");
        return Invalid;
    }
    // Taken whole or not at all: a figure cut at the limit would be another figure.
    const int limit = TypedLengthLimit(m_edit);
    if (limit > 0 && taken.size() > limit && taken.size() > m_last.size()) {
        const QString subject = caption.isEmpty() ? QString("数值") : caption;
        sayRefused(QString("%1太长,最多%2个字符,没有粘贴").arg(subject).arg(limit));
        return Invalid;
    }
    input = taken;
    pos = cursor;
    return Acceptable;
}

void TKXEditValidator::sayRefused(const QString& sentence) const
{
    // Said once the paste is done, not from within the edit's own change.
    QTimer::singleShot(0, m_edit, [edit = QPointer<QLineEdit>(m_edit), sentence] {
        if (edit)
            ShowInfoBox(sentence);
    });
}

QValidator::State TKXEditValidator::keyRule(const QString& input) const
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
