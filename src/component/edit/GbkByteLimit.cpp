#include "component/edit/GbkByteLimit.h"

#include "foundation/MessageBoxes.h"
#include "foundation/TextHelpers.h"
#include "foundation/ValueCheck.h"
#include "framework/FormControls.h"

#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QValidator>
#include <algorithm>

namespace {

// The longest start of `text` within `bytes` GBK bytes, never splitting a surrogate pair.
QString leadingWithin(const QString& text, int bytes)
{
    qsizetype end = 0;
    int used = 0;
    while (end < text.size()) {
        const qsizetype width = text[end].isHighSurrogate() && end + 1 < text.size() ? 2 : 1;
        const int more = GbkByteLength(text.mid(end, width));
        if (used + more > bytes)
            break;
        used += more;
        end += width;
    }
    return text.left(end);
}

class TypingLimitValidator : public QValidator {
public:
    TypingLimitValidator(QLineEdit* edit, QValidator* typing)
        : QValidator(edit), m_edit(edit), m_typing(typing), m_last(edit->text()), m_set(edit->text())
    {
        connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) {
            m_last = text;
            // A text the program sets has no undo step; an emptied box has nothing left to correct.
            if (!m_edit->isUndoAvailable() || text.isEmpty())
                m_set = text;
        });
    }

    int bytes() const { return m_bytes; }
    void setBytes(int bytes) { m_bytes = std::max(0, bytes); }
    int characters() const { return m_characters; }
    void setCharacters(int characters) { m_characters = std::max(0, characters); }
    bool limits() const { return m_bytes > 0 || m_characters > 0; }
    QValidator* typing() const { return m_typing; }
    void setTyping(QValidator* typing) { m_typing = typing; }

    State validate(QString& input, int& pos) const override
    {
        const State typed = m_typing ? m_typing->validate(input, pos) : Acceptable;
        if (typed == Invalid)
            return Invalid;
        if (validateCharacters(input, pos) == Invalid)
            return Invalid;
        const State fits = m_bytes > 0 ? validateBytes(input, pos) : Acceptable;
        return fits == Acceptable ? typed : fits;
    }

    void fixup(QString& input) const override
    {
        if (m_typing)
            m_typing->fixup(input);
    }

private:
    // Typing stops at the limit and a paste is cut there, as QLineEdit's own limit does; a text set
    // by the program (it has no undo step) stays whole, and one past the limit may be corrected
    // in place: no edit makes it longer than the limit or than it was set.
    State validateCharacters(QString& input, int& pos) const
    {
        if (m_characters == 0 || !m_edit->isUndoAvailable())
            return Acceptable;
        const qsizetype most = std::max<qsizetype>(m_characters, m_set.size());
        if (input.size() <= most || input.size() <= m_last.size())
            return Acceptable;
        const TextInsertion in = InsertionOf(input, m_last);
        const qsizetype room = most - (input.size() - in.length);
        if (in.length <= 1 || room <= 0)
            return Invalid;
        qsizetype kept = room;
        if (input[in.head + kept - 1].isHighSurrogate())
            --kept;
        if (kept == 0)
            return Invalid;
        input.remove(in.head + kept, in.length - kept);
        pos = static_cast<int>(in.head + kept);
        return Acceptable;
    }

    // Typing stops at the limit; a paste that would pass it is cut there, and the clerk is told.
    State validateBytes(QString& input, int& pos) const
    {
        const int bytes = GbkByteLength(input);
        if (bytes <= m_bytes)
            return Acceptable;
        // A stored text already past the limit may still be made shorter.
        if (bytes < GbkByteLength(m_last))
            return Acceptable;
        // A text set by the program (a stored one among them) has no undo step: it stays whole,
        // for the check of its save to name.
        if (!m_edit->isUndoAvailable())
            return Invalid;
        // And it may be corrected in place, up to the bytes it was set with.
        const int most = std::max(m_bytes, GbkByteLength(m_set));
        if (bytes <= most)
            return Acceptable;
        const TextInsertion in = InsertionOf(input, m_last);
        if (in.length <= 1)
            return Invalid;
        const QString around = input.left(in.head) + input.right(input.size() - in.head - in.length);
        const QString kept = leadingWithin(input.mid(in.head, in.length), std::max(0, most - GbkByteLength(around)));
        sayCut();
        if (kept.isEmpty() || GbkByteLength(around) > most)
            return Invalid;
        input = input.left(in.head) + kept + input.mid(in.head + in.length);
        pos = static_cast<int>(in.head + kept.size());
        return Acceptable;
    }

    // Said once the paste is done, not from within the edit's own change.
    void sayCut() const
    {
        QTimer::singleShot(0, m_edit, [edit = QPointer<QLineEdit>(m_edit), bytes = m_bytes] {
            if (edit)
                ShowInfoBox(ValueFaultText(ValueFault::TooLong, LabelBeside(edit), bytes));
        });
    }

    int m_bytes = 0;
    int m_characters = 0;
    QLineEdit* m_edit;
    QPointer<QValidator> m_typing;
    QString m_last;
    QString m_set;  // the text as the program last set it
};

TypingLimitValidator* limiterOf(const QLineEdit* edit)
{
    return dynamic_cast<TypingLimitValidator*>(const_cast<QValidator*>(edit->validator()));
}

void dropIfOwned(const QLineEdit* edit, const QValidator* validator)
{
    if (validator && validator->parent() == edit)
        delete validator;
}

// The edit's limiter, made when a limit is set and dropped when none is left.
template <typename Set>
void setLimit(QLineEdit* edit, int value, Set set)
{
    TypingLimitValidator* limiter = limiterOf(edit);
    if (!limiter && value <= 0)
        return;
    if (!limiter) {
        limiter = new TypingLimitValidator(edit, const_cast<QValidator*>(edit->validator()));
        edit->setValidator(limiter);
    }
    set(*limiter, value);
    if (!limiter->limits()) {
        edit->setValidator(limiter->typing());
        delete limiter;
    }
}

}  // namespace

TextInsertion InsertionOf(const QString& input, const QString& last)
{
    const qsizetype shorter = std::min(input.size(), last.size());
    qsizetype head = 0;
    while (head < shorter && input[head] == last[head])
        ++head;
    qsizetype tail = 0;
    while (tail < shorter - head && input[input.size() - 1 - tail] == last[last.size() - 1 - tail])
        ++tail;
    return {head, input.size() - head - tail};
}

void LimitGbkBytes(QLineEdit* edit, int bytes)
{
    setLimit(edit, bytes, [](TypingLimitValidator& limiter, int value) { limiter.setBytes(value); });
}

int GbkByteLimit(const QLineEdit* edit)
{
    const TypingLimitValidator* limiter = limiterOf(edit);
    return limiter ? limiter->bytes() : 0;
}

void LimitTypedLength(QLineEdit* edit, int characters)
{
    // QLineEdit's own limit would cut a text the program sets.
    edit->setMaxLength(kNoMaxLength);
    setLimit(edit, characters, [](TypingLimitValidator& limiter, int value) { limiter.setCharacters(value); });
}

int TypedLengthLimit(const QLineEdit* edit)
{
    const TypingLimitValidator* limiter = limiterOf(edit);
    return limiter ? limiter->characters() : 0;
}

void SetTypingValidator(QLineEdit* edit, QValidator* validator)
{
    if (TypingLimitValidator* limiter = limiterOf(edit)) {
        QValidator* old = limiter->typing();
        limiter->setTyping(validator);
        if (old != validator)
            dropIfOwned(edit, old);
        return;
    }
    const QValidator* old = edit->validator();
    edit->setValidator(validator);
    if (old != validator)
        dropIfOwned(edit, old);
}
