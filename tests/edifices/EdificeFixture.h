/*
 * Prepares a user, his rights and a scripted project picker, and gives the edifice tests helpers
 * to insert rows, open the window and drive the record editor. A test usually inserts its rows,
 * calls open(), queues a handler in dialogs for each dialog to come, and only then clicks, because
 * a modal dialog blocks the click that raised it. Messages gather in boxes until the test clears
 * them. The picker and the tests share pickedProject and projectPicks. TearDown puts back the
 * picker and the session globals, so nothing carries over to the next test.
 */
#pragma once
// The maintenance-works window on the small project tree: a user with the edit, print and audit
// rights on two of the three projects, a stand-in project picker, and edifices and works put in
// as rows.

#include "component/ProjectFixture.h"
#include "component/edit/KXDBEdit.h"
#include "component/kind/OwnerPicker.h"
#include "component/kind/RecordEditor.h"
#include "edifices/RoomProjectForm.h"
#include "foundation/SessionCaptions.h"
#include "foundation/SessionWorkstation.h"
#include "foundation/SqlHelpers.h"
#include "framework/KXQuery.h"
#include "framework/RecordKeyDraw.h"
#include "support/ListWindowScript.h"
#include "support/RightsFixture.h"
#include "support/ScriptedPresenter.h"
#include "support/TypeText.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <optional>

class EdificeTest : public ProjectTreeTest {
protected:
    void SetUp() override
    {
        ProjectTreeTest::SetUp();
        ForgetDrawnKeys(kMainDatabaseName);
        InsertRightsUser("U1");
        GCurrentUserName = "U1";
        GComputerId = "7";
        GServerDate = "2026-03-04";
        GProjectTitle = "维修工程";
        // Placed after GProjectTitle is set and before GProjectManageTitle names the module whose
        // rights are granted.
        DeriveModuleTitleNames();
        GrantRights("U1", "物业日常管理", GProjectManageTitle, {"BROWSE_RIGHT", "ADD_RIGHT", "PRINT_RIGHT", "VERIFY_RIGHT"});
        previousProjects = SetOwnerPicker(OwnerKind::FirstLevelProject, [this](const OwnerPickRequest&) {
            ++projectPicks;
            return pickedProject;
        });
    }
    void TearDown() override
    {
        EXPECT_EQ(dialogs.unexpected(), 0);
        // The scripted picker captures this fixture, so it must be gone before the fixture is
        // destroyed.
        SetOwnerPicker(OwnerKind::FirstLevelProject, previousProjects);
        InitSessionGlobals();
        ProjectTreeTest::TearDown();
    }
    // The order is stored as given, not drawn: three digits for the project and three for the
    // edifice, so "001002" is the second edifice of the project with key 001.
    void insertEdifice(const QString& key, const QString& project, const QString& name, const QString& order = {})
    {
        exec("INSERT INTO KX_EDIFICE_TABLE (EDIFICE_RECORD_ID, ROOM_TYPE_ID, EDIFICE_NAME, EDIFICE_ORDER, STATUS) "
             "VALUES (?, ?, ?, ?, '未审核')",
             {key, project, name, order});
    }
    // The window as it opens: the sort asked with the default design's choices.
    std::unique_ptr<TRoomProjectForm> open(QStringList* offered = nullptr)
    {
        // Queued before the window is shown, since the sort is asked while it opens. When offered
        // is given, it receives the choices.
        dialogs.then(Sort(1, offered));
        auto window = std::make_unique<TRoomProjectForm>();
        window->show();
        QApplication::processEvents();
        return window;
    }
    // Takes the first row of that name in any project, and gives an empty string when there is
    // none. The field name goes into the SQL as it stands; only the name is bound.
    QString stored(const QString& name, const QString& field)
    {
        return SelectFirstValue(kMainDatabaseName, "SELECT " + field + " FROM KX_EDIFICE_TABLE WHERE EDIFICE_NAME = ?",
                                {name})
            .toString();
    }
    int count(const QString& table)
    {
        return SelectFirstValue(kMainDatabaseName, "SELECT COUNT(*) FROM " + table).toInt();
    }
    static void typeName(TRecordEditor& editor, const QString& name)
    {
        auto* edit = qobject_cast<QLineEdit*>(editor.FieldControl("KXDBEdit41"));
        // A failed ASSERT returns from this helper alone, which must therefore return void; the
        // calling handler goes on.
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        TypeText(edit, name);
    }
    // An edifice added in the editor under the name, saved and the editor closed.
    ModalHandler addNamed(const QString& name, QString* number = nullptr)
    {
        // The handler runs later than this call, so the name is captured by copy, and the string
        // behind number must live until the editor has closed.
        return Acting<TRecordEditor>([name, number](TRecordEditor& editor) {
            typeName(editor, name);
            if (number && editor.OwnerNumberBox)
                *number = editor.OwnerNumberBox->text();
            Click(editor, "button_save");
            // A refused save leaves the record in editing, so it is cancelled before the editor is
            // closed.
            if (editor.SourceQuery->isEditing())
                Click(editor, "button_cancel");
            Click(editor, "button_close");
        });
    }

    // Empty stands for a cancelled picker, which is how each test starts.
    std::optional<OwnerValues> pickedProject;
    int projectPicks = 0;
    OwnerPicker previousProjects;
    ScopedPresenter boxes;
    ScopedModalScript dialogs;
};
