/*
 * Rewrites a cell text that uses display names into an engine reference plus the texts around it.
 * TranslateCellTextParts tries braces, then square brackets, then angle brackets, and the first
 * pair found decides; a field name that matches no entry leaves the text whole.
 */
#include "report/ReportTranslate.h"

#include "foundation/TextHelpers.h"

#include <optional>

namespace {

// The trimmed name between the first `open` and the first `close`, when the close comes after it,
// with the texts before and after the pair.
struct Enclosed {
    QString name;
    QString before;
    QString after;
};
std::optional<Enclosed> enclosed(const QString& text, QChar open, QChar close)
{
    const qsizetype a = text.indexOf(open);
    const qsizetype b = text.indexOf(close);
    // Also refuses a missing close, whose index is -1.
    if (a < 0 || b <= a)
        return std::nullopt;
    return Enclosed{TrimBlanks(text.mid(a + 1, b - a - 1)), text.left(a), text.mid(b + 1)};
}

TTranslatedCellText fieldReference(const QString& text, const Enclosed& pair, const TPrintFieldsArray& fields,
                                   bool master)
{
    if (pair.name.isEmpty())
        return {text, {}, {}};
    // The first entry with this caption and the flag for the bracket kind wins: "金额:{应收}元" with a
    // master field YS of data set M gives "@M.YS", "金额:" and "元".
    for (const TPrintFields& field : fields)
        if (field.Caption == pair.name && (master ? field.Master : field.Detail))
            return {(master ? QStringLiteral("@") : QStringLiteral("#")) + field.DataSet + u'.' + field.FieldName,
                    pair.before, pair.after};
    return {text, {}, {}};
}

}  // namespace

TTranslatedCellText TranslateCellTextParts(const QString& text, const TPrintFieldsArray& printFields)
{
    if (const auto pair = enclosed(text, u'{', u'}'))
        return fieldReference(text, *pair, printFields, true);
    if (const auto pair = enclosed(text, u'[', u']'))
        return fieldReference(text, *pair, printFields, false);
    if (const auto pair = enclosed(text, u'<', u'>'); pair && !pair->name.isEmpty())
        return {u'`' + pair->name, pair->before, pair->after};
    return {text, {}, {}};
}
