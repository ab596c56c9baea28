#pragma once
// Keeps an edit's text within the GBK bytes its column holds: typing stops at the limit, and a
// paste that would pass it is cut there with the message of a text too long, naming the label
// beside the edit. The limit sits above the validator of what may be typed at all (an edit type's
// digits), so either can be set or changed without losing the other.

class QLineEdit;
class QValidator;

// A limit of 0 or less takes the limit off.
void LimitGbkBytes(QLineEdit* edit, int bytes);
// The limit in force; 0 for none.
int GbkByteLimit(const QLineEdit* edit);
// Sets the validator of what may be typed, beneath the byte limit when there is one; null for
// none. A replaced validator the edit owns is deleted.
void SetTypingValidator(QLineEdit* edit, QValidator* validator);
