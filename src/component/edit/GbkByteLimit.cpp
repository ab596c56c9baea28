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

class GbkLengthValidator : public QValidator {
public:
    GbkLengthValidator(int bytes, QLineEdit* edit, QValidator* typing)
        : QValidator(edit), m_bytes(bytes), m_edit(edit), m_typing(typing), m_last(edit->text())
    {
        connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { m_last = text; });
    }

    int bytes() const { return m_bytes; }
    void setBytes(int bytes) { m_bytes = bytes; }
    QValidator* typing() const { return m_typing; }
    void setTyping(QValidator* typing) { m_typing = typing; }

    State validate(QString& input, int& pos) const override
    {
        const State typed = m_typing ? m_typing->validate(input, pos) : Acceptable;
        if (typed == Invalid)
            return Invalid;
        const State fits = validateBytes(input, pos);
        return fits == Acceptable ? typed : fits;
    }

    void fixup(QString& input) const override
    {
        if (m_typing)
            m_typing->fixup(input);
    }

private:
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
        // What came in: the part of the new text that is not the old one's start or end.
        const qsizetype shorter = std::min(input.size(), m_last.size());
        qsizetype head = 0;
        while (head < shorter && input[head] == m_last[head])
            ++head;
        qsizetype tail = 0;
        while (tail < shorter - head && input[input.size() - 1 - tail] == m_last[m_last.size() - 1 - tail])
            ++tail;
        const qsizetype length = input.size() - head - tail;
        if (length <= 1)
            return Invalid;
        const QString around = input.left(head) + input.right(tail);
        const QString kept = leadingWithin(input.mid(head, length), std::max(0, m_bytes - GbkByteLength(around)));
        sayCut();
        if (kept.isEmpty() || GbkByteLength(around) > m_bytes)
            return Invalid;
        input = input.left(head) + kept + input.right(tail);
        pos = static_cast<int>(head + kept.size());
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

    int m_bytes;
    QLineEdit* m_edit;
    QPointer<QValidator> m_typing;
    QString m_last;
};

GbkLengthValidator* limiterOf(const QLineEdit* edit)
{
    return dynamic_cast<GbkLengthValidator*>(const_cast<QValidator*>(edit->validator()));
}

void dropIfOwned(const QLineEdit* edit, const QValidator* validator)
{
    if (validator && validator->parent() == edit)
        delete validator;
}

}  // namespace

void LimitGbkBytes(QLineEdit* edit, int bytes)
{
    GbkLengthValidator* limiter = limiterOf(edit);
    if (limiter && bytes > 0) {
        limiter->setBytes(bytes);
    } else if (limiter) {
        edit->setValidator(limiter->typing());
        delete limiter;
    } else if (bytes > 0) {
        edit->setValidator(new GbkLengthValidator(bytes, edit, const_cast<QValidator*>(edit->validator())));
    }
}

int GbkByteLimit(const QLineEdit* edit)
{
    const GbkLengthValidator* limiter = limiterOf(edit);
    return limiter ? limiter->bytes() : 0;
}

void SetTypingValidator(QLineEdit* edit, QValidator* validator)
{
    if (GbkLengthValidator* limiter = limiterOf(edit)) {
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
