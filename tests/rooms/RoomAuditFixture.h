#pragma once
// A rooms window over the small project tree, opened on every room by a find for all data, with
// the room statuses as seeded and a scripted status chooser and project picker.

#include "component/edit/KXComboBox.h"
#include "component/find/KXFindForm.h"
#include "component/tree/KXTreeView.h"
#include "component/ProjectFixture.h"
#include "component/pick/SelectRegionForm.h"
#include "component/dialog/SetStatusForm.h"
#include "foundation/SessionUser.h"
#include "foundation/SqlHelpers.h"
#include "framework/KXQuery.h"
#include "framework/RecordKeyDraw.h"
#include "rooms/RoomForm.h"
#include "support/DialogScript.h"
#include "support/RightsFixture.h"
#include "support/ScriptedPresenter.h"

#include <QApplication>
#include <QTreeWidgetItemIterator>
#include <gtest/gtest.h>

class RoomCommandTest : public ProjectTreeTest {
protected:
    void SetUp() override
    {
        ProjectTreeTest::SetUp();
        ForgetDrawnKeys(kMainDatabaseName);  // each test starts on a fresh database
        InsertRightsUser("U1");
        GCurrentUserName = "U1";
        insertRoom("E1", "001002", "201", "002002001", "已出租");
        insertRoom("E3", "001001", "101", "002001001", "未审核");
        insertRoom("E6", "003", "丙1", "001000001", "未出租");
    }
    void TearDown() override
    {
        EXPECT_EQ(dialogs.unexpected(), 0);
        ProjectTreeTest::TearDown();
    }

    void insertRoom(const QString& key, const QString& project, const QString& roomId, const QString& order,
                    const QString& status)
    {
        exec("INSERT INTO KX_ROOM_TABLE (ROOM_RECORD_ID, ROOM_TYPE_ID, ROOM_ID, ROOM_ORDER, ROOM_ADD, STATUS, "
             "EDIT_NAME, EDIT_DATE) VALUES (?, ?, ?, ?, ?, ?, 'X', ?)",
             {key, project, roomId, order, "地址" + project, status, "2020-01-02"});
    }

    std::unique_ptr<TRoomForm> open(const QStringList& rights, bool findAll = true)
    {
        exec("DELETE FROM SYS_RIGHT_TABLE WHERE USE_ID = 'U1'");
        GrantRights("U1", "物业收费管理", "物业资料录入编辑", rights);
        dialogs.then(Acting<TKXFindForm>([findAll](TKXFindForm& form) {
            Click(form, findAll ? "AllDataButton" : "CloseButton");
        }));
        auto form = std::make_unique<TRoomForm>();
        form->show();
        QApplication::processEvents();
        return form;
    }

    // Makes the room with this record id the current one.
    static void current(TRoomForm& form, const QString& key)
    {
        const int column = form.Query->fieldIndex("ROOM_RECORD_ID");
        for (int row = 0; row < form.Query->recordCount(); ++row)
            if (form.Query->cellValue(row, column).toString() == key)
                return form.Query->moveTo(row);
        FAIL() << "not listed: " << key.toStdString();
    }

    QString stored(const QString& key, const QString& column)
    {
        return SelectFirstValue(kMainDatabaseName, "SELECT " + column + " FROM KX_ROOM_TABLE WHERE ROOM_RECORD_ID = ?",
                                {key})
            .toString();
    }

    // Presses the function key as a user would, on the widget that has the focus.
    static void press(TRoomForm& form, Qt::Key key)
    {
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused && focused->window() == &form ? focused : &form, key);
    }

    static QString listedValue(TRoomForm& form, const QString& column)
    {
        return form.Query->fieldByName(column).asString();
    }

    ScopedPresenter boxes;
    ScopedModalScript dialogs;
};
