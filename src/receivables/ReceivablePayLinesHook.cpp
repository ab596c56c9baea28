/*
 * Keeps the opener in a function-local static, which is built on first use, so it exists even when
 * installed during static initialisation.
 */
#include "receivables/ReceivablePayLinesHook.h"

namespace {

ReceivablePayLinesOpener& installed()
{
    static ReceivablePayLinesOpener opener;
    return opener;
}

}  // namespace

void SetReceivablePayLinesOpener(ReceivablePayLinesOpener opener) { installed() = std::move(opener); }

bool OpenReceivablePayLines(QWidget* owner, TDataSet* room, TDataSet* ought, const TRightsRecord& rights)
{
    if (!installed())
        return false;
    installed()(owner, room, ought, rights);
    return true;
}
