#pragma once
// The conditions of the find dialogs, built without any window: a field description, a relation
// and the values typed or picked give one SQL condition in literal form (quotes doubled, numbers
// only when they read as numbers) and the readable value, or a refusal with its message.

#include "foundation/Dialect.h"
#include "foundation/SessionTypes.h"
#include "framework/KXQueryTypes.h"

#include <QList>
#include <QString>
#include <QStringList>

struct TFindConnectTypeName {
    QString Operator;
    QString Caption;
};
using TFindConnectNamearray = QList<TFindConnectTypeName>;

inline constexpr const char* kLikeCaption = "相似";
inline constexpr const char* kEqualCaption = "等于";

// The five relations in their fixed order: Like, =, <>, <=, >=.
const TFindConnectNamearray& FindRelations();
// The operator of a relation caption; empty for an unknown caption.
QString FindOperatorOf(const QString& relationCaption);

// What the relation box offers and how it stands for a field.
struct FindRelationBox {
    bool withLike = true;        // "相似" listed first
    bool fixedToEqual = false;   // set to "等于" and disabled
    bool presetEqual = false;    // set to "等于", left enabled
    bool unchanged = false;      // S and MAX leave the box as it is
};
FindRelationBox RelationBoxFor(const TFieldsData& field);

// The upper-case find kind of a field; empty when the field is not offered.
QString FindKindOf(const TFieldsData& field);
// Whether the field is listed in the field box, and the entry it is listed under.
bool IsFindField(const TFieldsData& field);
QString FindFieldEntry(const TFieldsData& field);

// Whether the field's identifiers (column, alias, subquery parts) name catalogue tables and columns,
// so that they may enter a condition.
bool FindFieldIsKnown(const TFieldsData& field);

// Kinds that raise the picker of the window, per dialog.
bool RaisesPopup(const QString& kind, bool simpleDialog);

enum class FindFocus { None, FieldBox, RelationBox, ValueBox, YearBox, MonthBox };

struct FindConditionRequest {
    const TFieldsData* field = nullptr;
    QString relationCaption;
    QString text;      // the shown value box: text box, date box or value list
    QString year;
    QString month;
    QString pickedId;
    QString pickedValue;
    // Values bound to the "?" of a whole condition a picker wrote.
    QVariantList pickedValues;
    TSqlType sqlType = urStandard;
    SqlEngine engine = SqlEngine::SQLite;
    bool simpleDialog = false;
};

struct FindConditionResult {
    bool ok = false;
    QString message;  // empty for a quiet refusal
    FindFocus focus = FindFocus::None;
    QString condition;
    QVariantList values;  // bound to the "?" of the condition, in order
    QString readableValue;
    // Kind BF: the picked ID after its "@" part is cut off; the relation box is then fixed to "等于".
    QString pickedId;
    bool relationFixed = false;
};

FindConditionResult BuildFindCondition(const FindConditionRequest& request);

// Literal forms of condition values.
QString FindTextLiteral(const QString& value);
QString FindPatternLiteral(const QString& value);  // "%value%", with its escape clause
QString FindPrefixLiteral(const QString& value);   // "value%", with its escape clause
// The number as typed, when it reads as a decimal number.
bool ReadsAsFindNumber(const QString& value);

// Cleans a card reading typed into the text box so that only the card number is left.
QString CleanCardReading(const QString& text, bool simpleDialog);

// The conditions and readable lines of the multi-condition dialog. Entry 0 has no joiner; later
// entries start with " and " or " or ", which the window keeps when it joins them in order.
class FindConditionList {
public:
    enum class Joiner { None, And, Or };

    // False with `message` when a joiner is needed and none is chosen.
    bool add(const FindConditionResult& built, const QString& fieldCaption, const QString& relationCaption,
             Joiner joiner, QString& message);
    void removeAt(int index);
    void clear();

    bool isEmpty() const { return m_conditions.isEmpty(); }
    int count() const { return m_conditions.size(); }
    const QStringList& conditions() const { return m_conditions; }
    // The values bound to the conditions' "?", in the order the conditions are joined.
    QVariantList values() const;
    const QStringList& lines() const { return m_lines; }
    // Strips the leading joiner of the first condition, as confirming does.
    void stripFirstJoiner();

private:
    QStringList m_conditions;
    QStringList m_lines;
    QList<QVariantList> m_values;
};
