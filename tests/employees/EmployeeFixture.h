/*
 * Brings up a fresh department tree with employees for each test, fixes the state that numbers and
 * keys depend on, and opens the real list window with user U1's rights. Modal dialogs are answered
 * by handlers queued in `dialogs`, so a handler must be queued before the action that opens its
 * dialog, as that action returns only once the dialog is closed. Message texts collect in `boxes`,
 * and tests compare them after the action. The window lives in the fixture and is dropped before
 * the database fixture beneath it is torn down.
 */
#pragma once
// The employee list window over the small department tree, opened as a user opens it, with the
// answers to its dialogs scripted.

#include "employees/DeptFixture.h"

#include "component/pick/SelectItemBaseForm.h"
#include "employees/EditEmployeeForm.h"
#include "employees/EmployeeForm.h"
#include "framework/KXQuery.h"
#include "framework/RecordKeyDraw.h"
#include "foundation/SessionWorkstation.h"
#include "foundation/SysOptions.h"
#include "support/DialogScript.h"
#include "support/RightsFixture.h"
#include "support/ScriptedPresenter.h"
#include "support/TypeText.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>

class EmployeeWindowTest : public DeptTreeTest {
protected:
    void SetUp() override
    {
        DeptTreeTest::SetUp();
        // Drawn keys and the workstation number outlive a single test, so both are set here. The
        // "07" comes back in the record keys the tests expect, such as "E07" and "A07".
        ForgetDrawnKeys(kMainDatabaseName);
        GComputerId = "07";
        insertSmallTree();
        InsertRightsUser("U1");
    }
    void TearDown() override
    {
        EXPECT_EQ(dialogs.unexpected(), 0);
        // The window goes first, while the tables its queries were opened on still exist.
        window.reset();
        DeptTreeTest::TearDown();
    }

    static void setNumbering(bool on) { SaveSysOption(SysOption::EmployeeNumbering, on ? kYes : kNo); }

    // Picks the n-th sort choice ("排列序号" first).
    static ModalHandler sortBy(int option)
    {
        return Acting<SelectItemBaseForm>([option](SelectItemBaseForm& form) {
            Click(form.findChild<QRadioButton*>(QString("Option%1").arg(option)));
            Click(form, "Button_ok");
        });
    }
    // The window as U1 opens it, with the rights his row of the rights table gives.
    TEmployeeForm& open(bool mayAdd = true)
    {
        // ADD_RIGHT is the only right that varies. Tests with `mayAdd` false expect adding, moving
        // and deleting to be closed to the user.
        QStringList granted{"BROWSE_RIGHT", "PRINT_RIGHT"};
        if (mayAdd)
            granted << "ADD_RIGHT";
        GrantRights("U1", "基本数据录入编辑", "单位员工资料录入编辑", granted);
        // Opening the window asks for the sort order, so the answer is queued before the
        // constructor. It counts as the first dialog in `dialogs.opened()`.
        dialogs.then(sortBy(1));
        window = std::make_unique<TEmployeeForm>();
        window->show();
        QApplication::processEvents();
        return *window;
    }
    void choose(const QString& dept) { ASSERT_NE(selectNode(*window->KXTreeView, dept), nullptr); }

    static QLineEdit* box(TEditEmployeeForm& editor, const char* name)
    {
        return qobject_cast<QLineEdit*>(editor.FieldControl(name));
    }
    // In the editor: types the number (unless null) and the name, saves and closes; what the boxes
    // held first is noted.
    ModalHandler addInEditor(const QString& number, const QString& name, QString* shownNumber = nullptr)
    {
        return Acting<TEditEmployeeForm>([number, name, shownNumber](TEditEmployeeForm& editor) {
            ASSERT_EQ(editor.SourceQuery->state(), DataSetState::Insert);
            QLineEdit* numberBox = box(editor, "KXDBEdit41");
            QLineEdit* nameBox = box(editor, "KXDBEdit5");
            ASSERT_TRUE(numberBox && nameBox);
            if (shownNumber)
                *shownNumber = numberBox->text();
            // A null number leaves the box as the editor filled it, while an empty but non-null
            // one clears it. `{}` therefore tests the proposed number and `""` a missing one.
            if (!number.isNull()) {
                numberBox->setFocus();
                numberBox->selectAll();
                QTest::keyClick(numberBox, Qt::Key_Delete);
                TypeText(numberBox, number);
            }
            nameBox->setFocus();
            TypeText(nameBox, name);
            Click(editor, "button_save");
            // A refused save leaves the record in editing, and it is cancelled before the window
            // is closed.
            if (editor.SourceQuery->isEditing())
                Click(editor, "button_cancel");
            Click(editor, "button_close");
        });
    }
    QString stored(const QString& field, const QString& where, const SqlParams& values = {})
    {
        // `field` and `where` become part of the SQL text, and only `values` are bound.
        return SelectFirstValue(kMainDatabaseName, "SELECT " + field + " FROM KX_EMPLOYEE_TABLE WHERE " + where, values)
            .toString();
    }
    QStringList listed(const QString& field = "EMPLOYEE_ID")
    {
        QStringList values;
        TKXQuery& q = *window->Query;
        // An inactive query yields an empty list instead of an error.
        for (int row = 0; q.GetActive() && row < q.recordCount(); ++row)
            values << q.cellValue(row, q.fieldIndex(field)).toString();
        return values;
    }

    std::unique_ptr<TEmployeeForm> window;
    ScopedPresenter boxes;
    ScopedModalScript dialogs;
};
