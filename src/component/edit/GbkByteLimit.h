#pragma once
// Keeps an edit's text within the GBK bytes its column holds: typing stops at the limit, and a
// paste that would pass it is cut there with the message of a text too long, naming the label
// beside the edit. A limit of characters is a typing limit too: unlike QLineEdit's own maxLength it
// never cuts a text the program sets, so a stored figure longer than the box admits is shown whole,
// and such a text may be corrected in place: an edit may make it as long as it was set, no longer.
// The limits sit above the validator of what may be typed at all (an edit type's digits), so each
// can be set or changed without losing the others.

#include <QString>

class QLineEdit;
class QValidator;

// QLineEdit's "no limit" length.
inline constexpr int kNoMaxLength = 32767;

// A limit of 0 or less takes the limit off.
void LimitGbkBytes(QLineEdit* edit, int bytes);
// The limit in force; 0 for none.
int GbkByteLimit(const QLineEdit* edit);
// Typing and pasting stop at `characters`; 0 or less takes the limit off.
void LimitTypedLength(QLineEdit* edit, int characters);
// The character limit in force; 0 for none.
int TypedLengthLimit(const QLineEdit* edit);
// Sets the validator of what may be typed, beneath the limits when there is one; null for
// none. A replaced validator the edit owns is deleted.
void SetTypingValidator(QLineEdit* edit, QValidator* validator);

// Where a change put new text: its start and length within `input`, the rest being the old text's
// start and end. A key typed inserts at most one character; a paste or a drop more.
struct TextInsertion {
    qsizetype head = 0;
    qsizetype length = 0;
};
TextInsertion InsertionOf(const QString& input, const QString& last);
