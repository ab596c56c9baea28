#pragma once
// What an edit admits by its kind of value: integers a sign and digits, decimal numbers besides
// one decimal separator, dates digits with "-" and "/". A number's one minus may be typed
// anywhere and stands in front, where the number reads it. Typed "," or "." stand for the
// system's decimal separator. A key the rule refuses types nothing. A paste (or a drop) is never
// dropped or cut without a word: a number that reads whole ("￥1,250.00") is taken in the box's own
// form ("1250.00"), and any other paste the rule refuses, or one that would pass the box's length,
// is refused whole with a message naming the field.

#include "component/edit/EditTypes.h"
#include "component/edit/GbkByteLimit.h"

#include <QValidator>

class QKeyEvent;
class QLineEdit;

class TKXEditValidator : public QValidator {
public:
    TKXEditValidator(TEditTypes type, QLineEdit* edit);
    void setTimeDigitsOnly(bool on) { m_timeDigits = on; }
    State validate(QString& input, int& pos) const override;

private:
    State keyRule(const QString& input) const;
    static void signInFront(QString& input, qsizetype typedAt);
    State pasted(QString& input, int& pos, State state) const;
    void sayRefused(const QString& sentence) const;

    TEditTypes m_type;
    bool m_timeDigits = false;
    QLineEdit* m_edit;
    QString m_last;  // the text before the change being validated
};

// Installs the validator of the kind on the edit (none for free text).
void ApplyEditType(QLineEdit* edit, TEditTypes type, bool timeDigitsOnly = false);
// The typing limits set on entering: decimal numbers 16 when unlimited, dates always 10.
void ApplyEnterLengthLimit(QLineEdit* edit, TEditTypes type);
// Runs before the edit's own key handling; returns the text the key should type ("" to leave the
// event as it is). An integer edit gets the limit 11 once a sign is typed.
QString FilterEditKey(QLineEdit* edit, TEditTypes type, const QKeyEvent* event);
