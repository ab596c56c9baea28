/*
 * Turns one search, a field description with a relation and a typed or picked value, into SQL
 * condition text and a readable value, and gathers such conditions into a list. BuildFindCondition
 * runs a Builder, which checks the field's names and looks for NUL characters, then chooses a
 * method by the field's kind. Each method ends in a refusal, with a message and the box to focus,
 * or in a condition. Typed values enter the SQL as quoted literals or checked numbers; conditions
 * made by a picker are taken over as text. FindConditionList keeps conditions, display lines and
 * bound values in step.
 */
#include "component/find/FindCondition.h"

#include "foundation/CatalogueNames.h"
#include "foundation/LikePattern.h"
#include "foundation/ValueCheck.h"
#include "foundation/schema/SchemaCatalogue.h"

#include <QDate>
#include <QRegularExpression>

namespace {

const char* const kNeedValue = "必须有一个查找的值";
const char* const kNeedDate = "必须有一个查找的日期";
const char* const kNeedYear = "必须有一个查找的年份";
const char* const kBadYear = "错误的年份,正确的年份如2000年是:“2000”";
const char* const kNeedMonth = "必须有一个查找的月份";
const char* const kBadMonth = "错误的月份,正确的月份如8月是:“08”";
const char* const kNeedPick = "必须从弹出的窗口里选择一个值";
const char* const kPickChanged = "选择出来的值不能改变";
const char* const kUnknownField = "该查找字段不能用于查找";
const char* const kNulCharacter = "查找的值里不能有空字符(NUL)";

FindConditionResult refuse(const QString& message, FindFocus focus)
{
    FindConditionResult result;
    result.message = message;
    result.focus = focus;
    return result;
}

FindConditionResult accept(const QString& condition, const QString& readable)
{
    FindConditionResult result;
    result.ok = true;
    result.condition = condition;
    result.readableValue = readable;
    return result;
}

bool isTextType(const TFieldsData& field) { return field.FieldType.trimmed().toUpper() == "C"; }
bool isDateType(const TFieldsData& field) { return field.FieldType.trimmed().toUpper() == "D"; }
// Any type other than C or D counts as a number, an empty one too, so its value must then read as
// a number.
bool isNumberType(const TFieldsData& field) { return !isTextType(field) && !isDateType(field); }

QString qualified(const TFieldsData& field)
{
    return field.Alias.isEmpty() ? field.FieldName : field.Alias + "." + field.FieldName;
}

// In these kinds FieldName is not a column but the start of "COL IN (SELECT ... WHERE", whose
// bracket the builder has to close. ELS is not among them, as its opening stands in SecondName.
bool isSubqueryOpening(const QString& kind)
{
    return kind == "LS" || kind == "BLS" || kind == "LDT" || kind == "DLS" || kind == "LBS";
}

// LIKE without regard to letter case, as the text columns compared before.
QString likeWord(SqlEngine engine, const char* word)
{
    // LIKE tells letter case apart in PostgreSQL, so ILIKE is used there; the other engines get
    // the word as given.
    return engine == SqlEngine::PostgreSQL ? QString(" ILIKE ") : QString(" %1 ").arg(word);
}

// Operator and value of a comparison: Like with the pattern, or the operator with a text or number
// literal; an empty text when a number is needed and the value does not read as one.
QString comparison(SqlEngine engine, const QString& op, const QString& value, bool like, bool asText)
{
    // For the value 12, Like gives " Like '%12%'" with the escape clause, "=" on a text gives " =
    // '12'" and on a number " = 12". The number stands unquoted in the SQL, so it must pass
    // ReadsAsFindNumber; the empty result tells the caller to refuse.
    if (like)
        return likeWord(engine, "Like") + FindPatternLiteral(value);
    if (asText)
        return " " + op + " " + FindTextLiteral(value);
    if (!ReadsAsFindNumber(value))
        return {};
    return " " + op + " " + value.trimmed();
}

struct Builder {
    // Both references point into the caller's request, so a Builder must not outlive it. The field
    // pointer is dereferenced on construction; BuildFindCondition tests it for null beforehand.
    const FindConditionRequest& r;
    const TFieldsData& f;
    QString kind;
    SqlDialect dialect;
    // Must stay declared before `like`, which is initialised from it: members are initialised in
    // the order of their declaration.
    QString op;
    bool like;

    explicit Builder(const FindConditionRequest& request)
        : r(request), f(*request.field), kind(FindKindOf(*request.field)), dialect(request.engine),
          op(FindOperatorOf(request.relationCaption)), like(op.compare("Like", Qt::CaseInsensitive) == 0)
    {
    }

    // The standard comparison of a column with the value.
    FindConditionResult standard(const QString& column, const QString& value, const QString& tail = {})
    {
        const QString rest = comparison(r.engine, op, value, like, isTextType(f));
        if (rest.isEmpty())
            return refuse(kNeedValue, FindFocus::ValueBox);
        return accept(column + rest + tail, r.text);
    }

    // In SQL a comparison with NULL is never true. With the null read as 0, a search for "= 0" or
    // "<> 5" also finds the rows whose number is empty.
    QString plainOrNullSafe(const QString& column) const
    {
        // Only a plain column can be wrapped; the subquery openings stay as they are.
        if (!r.simpleDialog && r.sqlType == urSql_Server && isNumberType(f) && !isSubqueryOpening(kind))
            return dialect.ifNull(column, "0");
        return column;
    }

    FindConditionResult typed()
    {
        if (r.text.trimmed().isEmpty())
            return refuse(kNeedValue, FindFocus::ValueBox);
        // FieldName of LS and BLS leaves a bracket open: "COL IN (SELECT COL FROM TAB WHERE NAME"
        // is followed by the comparison and then by this closing text.
        const QString closing = (kind == "LS" || kind == "BLS") ? (r.simpleDialog ? ")" : ") ") : QString();
        return standard(plainOrNullSafe(qualified(f)), r.text, closing);
    }

    FindConditionResult yearMonth()
    {
        const QString year = r.year.trimmed();
        const QString month = r.month.trimmed();
        static const QRegularExpression digits("^[0-9]+$");
        if (year.isEmpty())
            return refuse(kNeedYear, FindFocus::YearBox);
        // Four ASCII digits and nothing else, so toInt() below cannot fail.
        if (year.size() != 4 || !digits.match(year).hasMatch())
            return refuse(kBadYear, FindFocus::YearBox);
        if (month.isEmpty())
            return refuse(kNeedMonth, FindFocus::MonthBox);
        // "8" is refused and "08" taken: a text column is compared with the whole text, where the
        // missing zero would make a different value.
        if (month.size() != 2 || !digits.match(month).hasMatch())
            return refuse(kBadMonth, FindFocus::MonthBox);
        const QString readable = year + "年" + month + "月";
        const QString column = qualified(f);
        // A text column is compared with the written form, for instance "2000年08月".
        if (isTextType(f))
            return accept(column + " " + op + " " + FindTextLiteral(readable), readable);
        // Year and month become one number that keeps the order of time, so "<=" and ">=" work
        // across years: December 1999 is 199912 and August 2000 is 200008.
        const QString key = "(100 * " + dialect.yearOf(column) + " + " + dialect.monthOf(column) + ")";
        return accept(key + " " + op + " " + QString::number(100 * year.toInt() + month.toInt()), readable);
    }

    QString dayKey(const QString& column) const
    {
        // The same idea with the day: 8 August 2000 is 10000 * 2000 + 100 * 8 + 8 = 20000808.
        return "(10000 * " + dialect.yearOf(column) + " + 100 * " + dialect.monthOf(column) + " + " +
               dialect.dayOf(column) + ")";
    }

    // Day comparison of a date column; the literal form for the server type, the day key otherwise.
    QString dayComparison(const QString& column, const QDate& date, const QString& text) const
    {
        if (r.sqlType == urSql_Server)
            return dialect.dateOnly(column) + " " + op + " " + FindTextLiteral(text);
        const int number = 10000 * date.year() + 100 * date.month() + date.day();
        return dayKey(column) + " " + op + " " + QString::number(number);
    }

    FindConditionResult date()
    {
        const QString typed = r.text.trimmed();
        if (typed.isEmpty())
            return refuse(kNeedDate, FindFocus::ValueBox);
        // Any form a date is typed in, compared by its day: a time would go unused.
        const QDateTime moment = ReadDateText(typed);
        if (!moment.isValid())
            return refuse(ValueFaultText(ValueFault::NotADate, f.Caption), FindFocus::ValueBox);
        if (typed.contains(u':'))
            return refuse(ValueFaultText(ValueFault::NotADate, f.Caption) + ",按日期查找不能带时间", FindFocus::ValueBox);
        const QDate day = moment.date();
        const QString text = day.toString("yyyy-MM-dd");
        // FieldName ends in WHERE here and SecondName is the date column inside the subquery, so
        // the column follows the opening and the bracket is closed after the comparison.
        if (kind == "DLS")
            return accept(f.FieldName + " " + dayComparison(f.SecondName, day, text) + ")", text);
        const QString column = qualified(f);
        if (isTextType(f))
            return accept(column + " " + op + " " + FindTextLiteral(text), text);
        return accept(dayComparison(column, day, text), text);
    }

    FindConditionResult subTable()
    {
        if (r.text.trimmed().isEmpty())
            return refuse(kNeedValue, FindFocus::ValueBox);
        // The value is tested against a column of the sub table; a date is quoted like a text,
        // anything else has to read as a number. SecondName is the outer column matched with the
        // rows found.
        const QString rest = comparison(r.engine, op, r.text, like, isTextType(f) || isDateType(f));
        if (rest.isEmpty())
            return refuse(kNeedValue, FindFocus::ValueBox);
        return accept(f.SecondName + " IN (SELECT " + f.SubColumn + " FROM " + f.SubTable + " WHERE " +
                          f.SubTestColumn + rest + ")",
                      r.text);
    }

    FindConditionResult boxed()
    {
        if (r.text.trimmed().isEmpty())
            return refuse(kNeedValue, FindFocus::ValueBox);
        // LDT's FieldName opens a subquery, so its bracket is closed here; the other kinds that
        // come this way have a plain column.
        return standard(qualified(f), r.text, kind == "LDT" ? ")" : "");
    }

    FindConditionResult shapedByPick()
    {
        if (r.text.trimmed().isEmpty())
            return refuse(kNeedValue, FindFocus::ValueBox);
        // Checks the typed value and sets the readable text. The condition it builds is replaced
        // below by the one from the pick.
        FindConditionResult built = standard(qualified(f), r.text);
        if (!built.ok)
            return built;
        QString id = r.pickedId;
        // An "@" in the pick fixes the relation and ends the condition: "A = 1@x" leaves "A = 1".
        if (id.contains('@')) {
            id = id.left(id.indexOf('@'));
            built.relationFixed = true;
        }
        built.pickedId = id;
        // The picker builds the condition; without a pick there is nothing to search by.
        if (id.trimmed().isEmpty())
            return refuse(kNeedPick, FindFocus::ValueBox);
        // The first star marks where the comparison goes: "(NAME*)" with "=" and the text Li
        // becomes "(NAME = 'Li')". The comparison cannot come out empty, as standard() has
        // accepted the same value above.
        if (id.contains('*')) {
            const int star = id.indexOf('*');
            const QString rest = comparison(r.engine, op, r.text, like, isTextType(f));
            built.condition = (id.left(star) + rest + id.mid(star + 1)).trimmed();
        } else {
            built.condition = id;
        }
        return built;
    }

    FindConditionResult picked()
    {
        if (r.text.trimmed().isEmpty())
            return refuse(kNeedValue, FindFocus::ValueBox);
        if (r.pickedId.isEmpty())
            return refuse(kNeedPick, FindFocus::ValueBox);
        // The condition is built from the picked id but the list shows the text, so an edit after
        // the pick would make the two disagree.
        if (r.text != r.pickedValue)
            return refuse(kPickChanged, FindFocus::ValueBox);
        QString rest;
        // Like on a pick means "begins with": the id 01 is searched as '01%', not as '%01%'.
        if (like)
            rest = likeWord(r.engine, "Like") + FindPrefixLiteral(r.pickedId);
        else
            rest = comparison(r.engine, op, r.pickedId, false, isTextType(f));
        if (rest.isEmpty())
            return refuse(kNeedPick, FindFocus::ValueBox);
        // SecondName of ELS is a subquery opening that ends in the tested column, hence the
        // closing bracket; for the other kinds it is a plain column.
        return accept(f.SecondName + rest + (kind == "ELS" ? ")" : ""), r.text);
    }

    FindConditionResult wholeCondition()
    {
        if (r.text.trimmed().isEmpty())
            return refuse(kNeedValue, FindFocus::ValueBox);
        // The picker writes the whole condition; an empty one would leave a bare joiner behind.
        if (r.pickedId.trimmed().isEmpty())
            return refuse(kNeedPick, FindFocus::ValueBox);
        // For LBS the pick completes the subquery that FieldName opens; for BS the pick is the
        // condition by itself.
        FindConditionResult built = accept(kind == "LBS" ? f.FieldName + r.pickedId + ")" : r.pickedId, r.text);
        // The values go along with the condition so that the list can hand them out in the order
        // of the conditions.
        built.values = r.pickedValues;
        built.relationFixed = true;
        return built;
    }

    FindConditionResult patternOnly()
    {
        if (r.text.trimmed().isEmpty())
            return refuse(kNeedValue, FindFocus::ValueBox);
        // The chosen relation plays no part here; the search is a LIKE on the trimmed text in any
        // case, and relationFixed makes the list show the equal caption.
        FindConditionResult built =
            accept(qualified(f) + likeWord(r.engine, "LIKE") + FindPatternLiteral(r.text.trimmed()), r.text);
        built.relationFixed = true;
        return built;
    }

    FindConditionResult build()
    {
        // Kinds the single-condition dialog leaves alone.
        static const QStringList notSimple{"LT", "LDT", "ESB", "LBS", "BT", "MAX", "BLS"};
        if (r.simpleDialog && notSimple.contains(kind))
            return {};
        // Names go into the SQL unquoted, so they have to pass this check before any method below
        // uses them.
        if (!FindFieldIsKnown(f))
            return refuse(kUnknownField, FindFocus::FieldBox);
        // No engine takes a NUL inside a statement's text.
        for (const QString* value : {&r.text, &r.pickedId, &r.pickedValue})
            if (value->contains(QChar(u'\0')))
                return refuse(kNulCharacter, FindFocus::ValueBox);
        if (r.year.contains(QChar(u'\0')))
            return refuse(kNulCharacter, FindFocus::YearBox);
        if (r.month.contains(QChar(u'\0')))
            return refuse(kNulCharacter, FindFocus::MonthBox);
        if (kind == "T" || kind == "LS" || kind == "LT" || kind == "B" || kind == "BLS" || kind == "S")
            return typed();
        if (kind == "Y")
            return yearMonth();
        if (kind == "D" || kind == "DLS")
            return date();
        if (kind == "DS")
            return subTable();
        if (kind == "DSF" || kind == "DT" || kind == "LDT")
            return boxed();
        if (kind == "BF")
            return shapedByPick();
        if (kind == "ES" || kind == "ESB" || kind == "ELS")
            return picked();
        if (kind == "BS" || kind == "LBS")
            return wholeCondition();
        if (kind == "BT")
            return patternOnly();
        return {};  // MAX only raises the picker
    }
};

// --- identifiers ----------------------------------------------------------------------------------

// "COL IN (SELECT COL FROM TABLE WHERE [DATECOL]" with catalogue names; an optional alias in front.
bool isKnownOpening(const QString& opening, bool columnAtEnd)
{
    // Captures: 1 alias, 2 outer column, 3 selected column, 4 table, 5 the column after WHERE. The
    // pattern is anchored at both ends, so extra text around the opening makes it fail. "A IN
    // (SELECT B FROM T WHERE C" passes with columnAtEnd when A is a column of some table and B and
    // C are columns of T.
    static const QRegularExpression shape(
        R"(^\s*(?:([A-Za-z_][A-Za-z0-9_]*)\.)?([A-Za-z_][A-Za-z0-9_]*)\s+IN\s*\(\s*SELECT\s+(?:DISTINCT\s+)?)"
        R"(([A-Za-z_][A-Za-z0-9_]*)\s+FROM\s+([A-Za-z_][A-Za-z0-9_]*)\s+WHERE(?:\s+([A-Za-z_][A-Za-z0-9_]*))?\s*$)",
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = shape.match(opening);
    if (!m.hasMatch() || !IsColumnOfAnyTable(m.captured(2)))
        return false;
    const QString table = m.captured(4);
    if (!IsKnownColumn(table, m.captured(3)))
        return false;
    const QString tested = m.captured(5);
    // Without columnAtEnd the opening must stop at WHERE, since the caller appends the tested
    // column itself; with it the comparison follows directly, so a column must be there.
    if (tested.isEmpty())
        return !columnAtEnd;
    return columnAtEnd && IsKnownColumn(table, tested);
}

}  // namespace

const TFindConnectNamearray& FindRelations()
{
    static const TFindConnectNamearray relations{
        {"Like", kLikeCaption}, {"=", kEqualCaption}, {"<>", "不等于"}, {"<=", "小于等于"}, {">=", "大于等于"}};
    return relations;
}

QString FindOperatorOf(const QString& relationCaption)
{
    for (const TFindConnectTypeName& relation : FindRelations())
        if (relation.Caption == relationCaption)
            return relation.Operator;
    // A caption not in the list gives an empty operator.
    return {};
}

QString FindKindOf(const TFieldsData& field) { return field.FindKind.trimmed().toUpper(); }

bool IsFindField(const TFieldsData& field) { return !field.Caption.isEmpty() && !FindKindOf(field).isEmpty(); }

QString FindFieldEntry(const TFieldsData& field)
{
    // A field of kind Y is listed under its SecondName instead of its caption.
    return FindKindOf(field) == "Y" ? field.SecondName : field.Caption;
}

FindRelationBox RelationBoxFor(const TFieldsData& field)
{
    const QString kind = FindKindOf(field);
    FindRelationBox box;
    static const QStringList withoutLike{"Y", "D", "B", "BLS", "ES", "ESB", "ELS", "DLS"};
    const bool typedKind = kind == "T" || kind == "LS" || kind == "LT" || kind == "DT" || kind == "LDT";
    // The listed kinds lose Like whatever their type; T, LS, LT, DT and LDT lose it only for the
    // type N.
    if (withoutLike.contains(kind) || (typedKind && field.FieldType.trimmed().toUpper() == "N"))
        box.withLike = false;
    if (kind == "BS" || kind == "LBS" || kind == "BT")
        box.fixedToEqual = true;
    if (kind == "BF")
        box.presetEqual = true;
    if (kind == "S" || kind == "MAX")
        box.unchanged = true;
    return box;
}

bool FindFieldIsKnown(const TFieldsData& field)
{
    const QString kind = FindKindOf(field);
    // The alias names no catalogue entry, so only its form can be checked; an empty one is
    // allowed.
    if (!field.Alias.isEmpty() && !IsPlainIdentifier(field.Alias))
        return false;
    // The selected and the tested column must both belong to the sub table, while the outer column
    // may be one of any table.
    if (kind == "DS")
        return IsColumnOfAnyTable(field.SecondName) && IsKnownColumn(field.SubTable, field.SubColumn) &&
               IsKnownColumn(field.SubTable, field.SubTestColumn);
    if (kind == "ES" || kind == "ESB")
        return IsColumnOfAnyTable(field.SecondName);
    if (kind == "ELS")
        return isKnownOpening(field.SecondName, true);
    if (kind == "DLS")
        return isKnownOpening(field.FieldName, false) && IsColumnOfAnyTable(field.SecondName);
    if (kind == "LBS")
        return isKnownOpening(field.FieldName, false);
    // DLS and LBS are subquery openings as well but stop at WHERE, so they must be handled above;
    // only LS, BLS and LDT get here.
    if (isSubqueryOpening(kind))
        return isKnownOpening(field.FieldName, true);
    // BS conditions come whole from the window's picker; the field name is only passed to it.
    if (kind == "BS" || kind == "MAX")
        return true;
    return IsColumnOfAnyTable(field.FieldName);
}

bool RaisesPopup(const QString& kind, bool simpleDialog)
{
    // ESB, MAX, LDT, LBS and BT raise the picker in the multi-condition dialog only; they are
    // among the kinds build() leaves alone for the simple dialog.
    static const QStringList multi{"ESB", "DS", "DSF", "BS", "ES", "MAX", "ELS", "DT", "LDT", "LBS", "BT", "BF"};
    static const QStringList simple{"BF", "DS", "DSF", "BS", "ES", "ELS", "DT"};
    return (simpleDialog ? simple : multi).contains(kind);
}

FindConditionResult BuildFindCondition(const FindConditionRequest& request)
{
    if (!request.field)
        return {};
    return Builder(request).build();
}

// An apostrophe is doubled so that it does not end the literal: O'Neil becomes 'O''Neil'.
QString FindTextLiteral(const QString& value) { return "'" + QString(value).replace("'", "''") + "'"; }

QString FindPatternLiteral(const QString& value)
{
    // The order matters: the value is escaped before the outer "%" signs are added, or they would
    // lose their meaning as wildcards; quoting comes last and covers the whole pattern.
    return FindTextLiteral("%" + EscapeLikeValue(value) + "%") + LikeEscapeClause();
}

QString FindPrefixLiteral(const QString& value)
{
    return FindTextLiteral(EscapeLikeValue(value) + "%") + LikeEscapeClause();
}

bool ReadsAsFindNumber(const QString& value)
{
    // "5.", ".5" and "-3" pass; "1,000", "1e3" and a lone "." do not. Blanks around the number are
    // ignored, and comparison() trims them off too.
    static const QRegularExpression number(R"(^[+-]?([0-9]+(\.[0-9]*)?|\.[0-9]+)$)");
    return number.match(value.trimmed()).hasMatch();
}

QString CleanCardReading(const QString& input, bool simpleDialog)
{
    constexpr int kTaken = 200;
    QString text = input.trimmed();
    if (simpleDialog && text.contains(u'？'))
        text = text.left(text.indexOf(u'？'));
    // Keeps what follows the second full-width semicolon, or the first when there is only one, at
    // most 200 characters each time.
    for (int i = 0; i < 2; ++i)
        if (text.contains(u'；'))
            text = text.mid(text.indexOf(u'；') + 1, kTaken).trimmed();
    // With half-width signs ";123;45?6" loses "?6" first, then each pass of the loop drops the
    // part up to the next semicolon: "123;45", then "45". A text with none of the signs only loses
    // the blanks around it.
    if (text.contains(u'?'))
        text = text.left(text.indexOf(u'?'));
    for (int i = 0; i < 3; ++i)
        if (text.contains(u';'))
            text = text.mid(text.indexOf(u';') + 1, kTaken).trimmed();
    return text;
}

// --- the list of the multi-condition dialog -------------------------------------------------------

bool FindConditionList::add(const FindConditionResult& built, const QString& fieldCaption,
                            const QString& relationCaption, Joiner joiner, QString& message)
{
    // The first condition needs no joiner, each later one does; on a refusal the list stays as it
    // was.
    if (!isEmpty() && joiner == Joiner::None) {
        message = "必须有一个查找逻辑";
        return false;
    }
    const QString relation = built.relationFixed ? QString(kEqualCaption) : relationCaption;
    const QString rest = fieldCaption + " " + relation + " " + built.readableValue;
    // Added even when empty, since the same index must mean the same condition in all three lists;
    // removeAt relies on it.
    m_values << built.values;
    if (isEmpty()) {
        m_conditions << built.condition;
        m_lines << " " + rest;
        return true;
    }
    const bool both = joiner == Joiner::And;
    // The joiner is stored in front of the condition it introduces, so the conditions can be
    // strung together without further separators.
    m_conditions << (both ? " and " : " or ") + built.condition;
    const QString word = both ? " 并且 " : " 或着 ";
    m_lines << (built.relationFixed ? word + " " : word) + rest;
    return true;
}

void FindConditionList::removeAt(int index)
{
    if (index < 0 || index >= count())
        return;
    m_conditions.removeAt(index);
    m_lines.removeAt(index);
    m_values.removeAt(index);
    // The line that moves up to the first place still starts with its joiner word: " 并且 Name"
    // becomes " Name". Its condition keeps the SQL joiner until stripFirstJoiner is called.
    if (index == 0 && !m_lines.isEmpty()) {
        QString& first = m_lines.first();
        for (const QString& word : {QString(" 并且"), QString(" 或着")})
            if (first.startsWith(word)) {
                int start = word.size();
                while (start < first.size() && first.at(start) == u' ')
                    ++start;
                first = " " + first.mid(start);
            }
    }
}

void FindConditionList::clear()
{
    m_conditions.clear();
    m_lines.clear();
    m_values.clear();
}

QVariantList FindConditionList::values() const
{
    QVariantList all;
    // Taken in the order of the conditions, so values and the places they fill stay matched after
    // a removal.
    for (const QVariantList& values : m_values)
        all += values;
    return all;
}

void FindConditionList::stripFirstJoiner()
{
    if (isEmpty())
        return;
    // After the first condition was removed, the new first one may read " and A = 1"; this leaves
    // "A = 1". A condition without a leading joiner is not changed.
    QString& first = m_conditions.first();
    for (const QString& joiner : {QString(" and "), QString(" or ")})
        if (first.startsWith(joiner))
            first = first.mid(joiner.size());
}
