#pragma once
// The attachment editor's part of an add or an edit, as a clerk does it: the title button's file
// dialog chooses the file, then the editor saves.

#include "component/edit/KXDBComboEdit.h"
#include "framework/KXBasePopEditShowForm.h"
#include "framework/KXQuery.h"
#include "support/DialogScript.h"
#include "support/ScriptedPresenter.h"

#include <QFileDialog>

// An editor whose save was refused is left by its cancel button, as the clerk would leave it.
inline ModalHandler ChooseFileAndSave(const QString& path)
{
    return [path](QDialog& editor) {
        editor.show();
        ScopedModalScript files;
        files.then([path](QDialog& d) {
            dynamic_cast<QFileDialog&>(d).selectFile(path);
            return int(QDialog::Accepted);
        });
        QWidget* chooser = editor.findChild<TKXDBComboEdit*>("KXDBComboEdit1")->Button();
        EXPECT_TRUE(UserCanReach(chooser));
        QTest::mouseClick(chooser, Qt::LeftButton);
        Click(editor, "button_save");
        if (static_cast<TKXBasePopEditShowForm&>(editor).SourceQuery->isEditing())
            Click(editor, "button_cancel");
        editor.hide();
        return int(QDialog::Rejected);
    };
}
