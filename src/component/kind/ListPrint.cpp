#include "component/kind/ListPrint.h"

namespace {

ListPrintDialog& installed()
{
    static ListPrintDialog dialog;
    return dialog;
}

}  // namespace

ListPrintDialog SetListPrintDialog(ListPrintDialog dialog) { return std::exchange(installed(), std::move(dialog)); }

void ShowListPrint(const ListPrintRequest& request)
{
    if (installed())
        installed()(request);
}

TPrintFieldsArray PrintFieldsOf(const TFieldsDataArray& columns, const QStringList& skipped)
{
    TPrintFieldsArray fields;
    if (columns)
        for (const TFieldsData& column : *columns)
            if (!skipped.contains(column.FieldName))
                fields.push_back(PrintFieldOf(column));
    return fields;
}
