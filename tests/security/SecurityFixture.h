/*
 * Gives the security tests their common base: SetUp fills the database and the session globals,
 * and TearDown puts the globals back. A test writes its events with insertEvent and calls open,
 * which grants the rights and queues the dialog answers before it builds the window. After that,
 * `column` and `current` work on the window's own query, while `stored` asks the database, so a
 * test can compare what is shown with what was written.
 */
#pragma once
// The security events window's world: the project tree of the fixture with a fourth first-level
// project "一期", U1 with the module's rights, a few employees, and events written as another
// workstation would.

#include "component/ProjectFixture.h"
#include "component/kind/RecordEditor.h"
#include "component/tree/KXTreeView.h"
#include "employees/EmployeeWindows.h"
#include "employees/SelectEmployeeForm.h"
#include "foundation/SessionCaptions.h"
#include "foundation/SessionWorkstation.h"
#include "foundation/SqlHelpers.h"
#include "framework/KXQuery.h"
#include "framework/RecordKeyDraw.h"
#include "report/ListPrintDialog.h"
#include "rooms/RoomOwnerPicker.h"
#include "security/ClientSecurityForm.h"
#include "security/SecurityKind.h"
#include "shell/ModuleTable.h"
#include "support/DialogScript.h"
#include "support/ListWindowScript.h"
#include "support/RightsFixture.h"
#include "support/ScriptedPresenter.h"

#include <QApplication>
#include <QTreeWidgetItemIterator>

class SecurityTest : public ProjectTreeTest {
protected:
    void SetUp() override
    {
        ProjectTreeTest::SetUp();
        ForgetDrawnKeys(kMainDatabaseName);
        InsertRightsUser("U1");
        GCurrentUserName = "U1";
        // The workstation's number becomes part of the record keys: the tests expect them to begin
        // with A7 or N7.
        GComputerId = "7";
        // The event numbers expected by the numbering test begin with this date's year.
        GServerDate = "2026-03-04";
        // The module's title is its program's name, as the start-up reads it.
        exec("UPDATE SYS_PROGRAM_TABLE SET PROGRAM_NAME = '小区保安事件管理' WHERE COMPOSE_ID = 3 AND PROGRAM_ID = 5");
        GSecurityTitle = "小区保安事件";
        // The order matters: the title is set first, the names built on it are derived next, and
        // then the kind takes the title over. `grant` uses one of the derived names.
        DeriveModuleTitleNames();
        SecurityKind().followTitle();
        InstallEmployeeWindows();
        InstallRoomOwnerPicker();
        InstallListPrintDialog();
        exec("INSERT INTO KX_ROOM_TYPE_TABLE (ROOM_TYPE_ID, ROOM_TYPE_NAME, PRIOR_ID, ORDER_ID) "
             "VALUES ('004', '一期', 'G001', 4)");
        // The project tree lists only granted projects, so without this row the new project would
        // not appear for U1.
        exec("INSERT INTO SYS_USER_REGION_RIGHT_TABLE (USE_ID, ROOM_TYPE_ID) VALUES ('U1', '004')");
        const QString dept = "INSERT INTO SYS_COMPANY_TABLE (COMPANY_ID, PRIOR_ID, COMPANY_NAME, ORDER_ID) "
                             "VALUES (?, ?, ?, ?)";
        exec(dept, {kTreeRootId, "G002", "阳光物业", 1});
        exec(dept, {"001", kTreeRootId, "保安部", 1});
        exec(dept, {"002", kTreeRootId, "工程部", 2});
        const QString employee = "INSERT INTO KX_EMPLOYEE_TABLE (COMPANY_ID, EMPLOYEE_RECORD_ID, EMPLOYEE_ID, "
                                 "EMPLOYEE_NAME) VALUES (?, ?, ?, ?)";
        // One employee for each department, so choosing a department in the picker also settles
        // which employee is taken.
        exec(employee, {"001", "R1", "E01", "孙八"});
        exec(employee, {"002", "R2", "E02", "李四"});
    }
    void TearDown() override
    {
        // A dialog that came up without a queued answer fails the test here, even if all its other
        // checks held.
        EXPECT_EQ(dialogs.unexpected(), 0);
        UnregisterModuleWindow("DeptForm");
        InitSessionGlobals();
        // The kind outlives the test. It has to follow the title once more after the globals are
        // reset, or a title renamed by one test would carry over into the next.
        SecurityKind().followTitle();
        ProjectTreeTest::TearDown();
    }

    void grant(const QStringList& rights)
    {
        GrantRights("U1", "物业日常管理", GSecurityManageTitle, rights);
    }
    // The date is a QVariant so that a null one can stand for an event without a start date. The
    // end date and time are left unset.
    void insertEvent(const QString& key, const QString& project, const QString& number, const QVariant& date,
                     const QString& time, const QString& employee, const QString& status = "未审核")
    {
        exec("INSERT INTO KX_CLIENT_SECURITY_TABLE (SECURITY_RECORD_ID, ROOM_TYPE_ID, SECURITY_ID, "
             "SECURITY_START_DATE, SECURITY_START_TIME, SECURITY_EMPLOYEE_NAME, STATUS) VALUES (?, ?, ?, ?, ?, ?, ?)",
             {key, project, number, date, time, employee, status});
    }
    // The window shown with every right of the module, after the answers to its first dialogs.
    std::unique_ptr<TClientSecurityForm> open(std::vector<ModalHandler> answers,
                                              const QStringList& rights = {"BROWSE_RIGHT", "ADD_RIGHT", "PRINT_RIGHT",
                                                                           "VERIFY_RIGHT"})
    {
        // Rights are granted on each call, so a test that opens the window twice empties
        // SYS_RIGHT_TABLE in between.
        grant(rights);
        // The answers must be waiting before the constructor runs, as the first dialogs come up
        // during the opening.
        for (ModalHandler& answer : answers)
            dialogs.then(std::move(answer));
        auto window = std::make_unique<TClientSecurityForm>();
        window->show();
        // Lets the events posted by the opening run before the test looks at the window.
        QApplication::processEvents();
        return window;
    }
    static QTreeWidgetItem* node(TKXTreeView& tree, const QString& id) { return TreeNodeOf(tree, id); }
    static QStringList column(TKXQuery& query, const QString& field) { return ColumnValues(query, field); }
    static void current(TKXQuery& query, const QString& number) { MoveToRow(query, "SECURITY_ID", number); }
    // The column name is spliced into the statement, so it must be a literal of the test; the
    // number is bound. A number with no row gives an empty text, just as an empty column does.
    QString stored(const QString& number, const QString& field)
    {
        return SelectFirstValue(kMainDatabaseName,
                                "SELECT " + field + " FROM KX_CLIENT_SECURITY_TABLE WHERE SECURITY_ID = ?", {number})
            .toString();
    }

    ScopedPresenter boxes;
    ScopedModalScript dialogs;
};
