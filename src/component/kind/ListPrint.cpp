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
