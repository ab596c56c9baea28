#pragma once
// A clerk's note on an owner record: its note window opened over the owner's list on the owner,
// "编辑", the text typed, and "保存".

#include "component/kind/OwnerNoteForm.h"
#include "support/DialogScript.h"

#include <QPlainTextEdit>
#include <functional>

// `meanwhile` runs after the text is typed, before the save; a save left in edit (refused) is
// cancelled.
inline void SaveOwnerNote(TOwnerNoteForm& window, TDataSet& owners, const QString& text,
                          const std::function<void()>& meanwhile = {})
{
    window.OwnerDataSet = &owners;
    window.Rights.Add = true;
    window.show();
    Click(window.button_edit);
    window.KXDBMemo1->setPlainText(text);
    if (meanwhile)
        meanwhile();
    Click(window.button_save);
    if (window.Editing())
        Click(window.button_cancel);
    window.hide();
}
