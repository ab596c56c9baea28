/*
 * Stores the chosen input method for the session, then passes it with the owning window to one
 * process-wide hook, if installed.
 */
#include "framework/KXSetForm.h"
#include "foundation/SessionUser.h"

#include <QWidget>

namespace {
TApplyImeHook& applyImeHook()
{
    // Built on first use, so installing a hook during static initialisation works.
    static TApplyImeHook hook;
    return hook;
}
}  // namespace

TApplyImeHook SetApplyImeHook(TApplyImeHook hook)
{
    TApplyImeHook previous = std::move(applyImeHook());
    applyImeHook() = std::move(hook);
    return previous;
}

TKXSetForm::TKXSetForm(QWidget* owner) : QObject(owner), m_owner(owner) { setObjectName("KXSetForm"); }

void TKXSetForm::ApplyIme(const QString& imeName)
{
    GImeName = imeName;
    if (const TApplyImeHook& hook = applyImeHook())
        hook(m_owner, imeName);
}
