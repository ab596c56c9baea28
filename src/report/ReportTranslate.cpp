#include "report/ReportTranslate.h"

#include "foundation/TextHelpers.h"

#include <optional>

namespace {

// The trimmed name between the first `open` and the first `close`, when the close comes after it.
std::optional<QString> enclosed(const QString& text, QChar open, QChar close)
{
    const qsizetype a = text.indexOf(open);
    const qsizetype b = text.indexOf(close);
    if (a < 0 || b <= a)
        return std::nullopt;
    return TrimBlanks(text.mid(a + 1, b - a - 1));
}

QString fieldReference(const QString& text, const QString& name, const TPrintFieldsArray& fields, bool master)
{
    if (name.isEmpty())
        return text;
    for (const TPrintFields& field : fields)
        if (field.Caption == name && (master ? field.Master : field.Detail))
            return (master ? QStringLiteral("@") : QStringLiteral("#")) + field.DataSet + u'.' + field.FieldName;
    return text;
}

}  // namespace

QString TranslateCellText(const QString& text, const TPrintFieldsArray& printFields)
{
    if (const auto name = enclosed(text, u'{', u'}'))
        return fieldReference(text, *name, printFields, true);
    if (const auto name = enclosed(text, u'[', u']'))
        return fieldReference(text, *name, printFields, false);
    if (const auto name = enclosed(text, u'<', u'>'); name && !name->isEmpty())
        return u'`' + *name;
    return text;
}
