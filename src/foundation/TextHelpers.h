#pragma once
// Small text routines shared by the whole program: cutting and padding, GBK byte counting and
// wrapping for print, field type codes, and filling a combo box from a column.

#include <QByteArray>
#include <QString>
#include <QStringList>

class QComboBox;
class QSqlQuery;

// GBK is the byte form in which text widths are counted and a few files store their texts.
QByteArray ToGbk(const QString& text);
QString FromGbk(const QByteArray& bytes);
int GbkByteLength(const QString& text);

// The part after the n-th delimiter up to the next one (or the end). n = -1: the part after the
// last delimiter, or the whole text when there is none. Empty for n = 0 or too few delimiters.
QString GetDelimitedPart(const QString& text, const QString& delimiter, int n);

// The path up to and including its last "\" or "/"; empty when it has none or ends with one.
QString ExtractFolderPart(const QString& path);

// The text without the characters below code 33 at either end (blanks, tabs, line breaks and other
// control characters), as typed values are trimmed before they are checked or stored.
QString TrimBlanks(const QString& text);

// The last n characters of "000000000" followed by the text.
QString ZeroPadLeft(const QString& text, int n);

// True when the first n GBK bytes of the text hold an odd number of bytes of 0xA0 or more, that is
// when byte n opens a two-byte GB2312 character.
bool IsDoubleByteLead(const QString& text, int n);

// Breaks the text with CR LF into lines of at most `width` GBK bytes, never inside a two-byte
// character; existing line breaks start a new line. A width below 1 leaves the text as it is.
QString WrapTextLines(const QString& text, int width);

inline int IntMax(int a, int b) { return a > b ? a : b; }
inline int IntMin(int a, int b) { return a < b ? a : b; }

// "C" for "String", "N" for "Integer" and "Float", "D" for "Date", "C" for any other word.
QString FieldTypeToCode(const QString& typeWord);

// Replaces the combo's items by the field's texts of every row; the query is left after its last row.
void FillComboItemsFromField(QComboBox& combo, QSqlQuery& query, const QString& fieldName);
void FillComboItemsFromField(QComboBox& combo, const QStringList& texts);
