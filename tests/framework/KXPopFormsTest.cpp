/*
 * Derives one editable record window and one read-only viewer from the two pop-up base forms and
 * works them by keyboard as a user would. Each derived constructor sets the query's SQL and binds
 * one edit field to the form's data source. A test queues a script before calling ShowModal; the
 * script receives the dialog, sends keys and calls, and returns the result ShowModal reports.
 * Afterwards the messages, the record and the database are compared.
 */
#include "component/edit/KXDBEdit.h"
#include "foundation/SessionUser.h"
#include "foundation/SqlHelpers.h"
#include "framework/KXAppPopShowForm.h"
#include "framework/KXBasePopForm.h"
#include "framework/KXChild.h"
#include "framework/KXDataSource.h"
#include "framework/KXQuery.h"
#include "support/SchemaDatabase.h"
#include "support/ScriptedPresenter.h"
#include "support/TypeText.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A small record window with its own query: the note of one room status.
class StatusNoteForm : public TKXBasePopForm {
public:
    StatusNoteForm()
    {
        Query->SetTableName("KX_ROOM_STATUS_TABLE");
        Query->setSql("SELECT * FROM KX_ROOM_STATUS_TABLE ORDER BY ROOM_STATUS_ID");
        // The row is found by the values it had before the edit (the OLD_ parameters), and NOTE is
        // the one column written.
        UpdateSQL1.modifySql = "UPDATE KX_ROOM_STATUS_TABLE SET NOTE = :NOTE "
                               "WHERE ROOM_STATUS_ID = :OLD_ROOM_STATUS_ID AND ROOM_STATUS = :OLD_ROOM_STATUS";
        note = new TKXDBEdit(ClientArea);
        note->setObjectName("KXDBEdit1");
        note->SetDataSource(DS);
        note->SetDataField("NOTE");
        (new QVBoxLayout(ClientArea))->addWidget(note);
    }
    void FormShow() override
    {
        // The query is opened when the window is shown, not in the constructor, and after the base
        // form has done its own part.
        TKXBasePopForm::FormShow();
        Query->OpenData();
    }
    TKXDBEdit* note;
};

class KXPopFormsTest : public SchemaDatabaseTest {
protected:
    ScopedPresenter boxes;
    ScopedModalScript dialogs;
};

TEST_P(KXPopFormsTest, RecordWindowEditsItsOwnQueryWithTheRightsHandedIn)
{
    StatusNoteForm none;
    none.show();
    EXPECT_FALSE(none.button_edit->isEnabled());  // nothing handed in: every right off
    EXPECT_FALSE(none.Button_add->isEnabled());

    StatusNoteForm form;
    // Rights are handed in before the window is shown. The window above got none, and its edit and
    // add buttons stay disabled.
    form.Rights.Add = true;
    form.Rights.Edit = true;
    dialogs.then([](QDialog& d) {
        auto& f = static_cast<StatusNoteForm&>(d);
        d.show();
        // F6 starts the edit, F8 saves it and F3 accepts the window. The close in between falls on
        // an unsaved change, so it must bring the message and leave the window open.
        QTest::keyClick(&d, Qt::Key_F6);
        f.note->setFocus();
        TypeText(f.note, "note");
        d.close();  // refused: the change is not saved
        EXPECT_TRUE(d.isVisible());
        QTest::keyClick(f.note, Qt::Key_F8);
        QTest::keyClick(&d, Qt::Key_F3);
        return d.result();
    });
    EXPECT_EQ(form.ShowModal(), QDialog::Accepted);
    EXPECT_EQ(boxes->texts(), QStringList{"必须先保存或取消新增的数据或修改后的数据"});
    EXPECT_EQ(SelectFirstValue(kMainDatabaseName,
                               "SELECT NOTE FROM KX_ROOM_STATUS_TABLE WHERE ROOM_STATUS_ID = 'SS2007000001'")
                  .toString(),
              "note");
    // GServerDate has the form yyyy-MM-dd: from "2007-05-03", left(4) gives "2007" and mid(5, 2)
    // gives "05", so YearMonth becomes "200705".
    EXPECT_EQ(form.Query->YearMonth, GServerDate.left(4) + GServerDate.mid(5, 2));
    EXPECT_EQ(form.Query->UserName, GCurrentUserName);
}

class StatusViewer : public TKXAppPopShowForm {
public:
    // FormShow is not overridden here, so the query stays closed until the script opens it.
    StatusViewer()
    {
        Query->setSql("SELECT * FROM KX_ROOM_STATUS_TABLE ORDER BY ROOM_STATUS_ID");
        note = new TKXDBEdit(ClientArea);
        note->SetDataSource(DS);
        note->SetDataField("ROOM_STATUS");
        (new QVBoxLayout(ClientArea))->addWidget(note);
    }
    TKXDBEdit* note;
};

TEST_P(KXPopFormsTest, ViewerIsReadOnlyAndReportsNothing)
{
    StatusViewer viewer;
    // Attached before the window runs, so the zero count at the end covers its whole life.
    QSignalSpy closed(viewer.KXChild, &TKXChild::formClosed);
    dialogs.then([](QDialog& d) {
        auto& v = static_cast<StatusViewer&>(d);
        d.show();
        v.Query->OpenData();
        QTest::keyClick(&d, Qt::Key_F3);  // the OK button is hidden
        EXPECT_TRUE(d.isVisible());
        // Next moves to record 2, last to record 3, and the second next finds no further record:
        // the position stays at 3 and the end message appears once.
        v.button1_nextClick();
        v.button1_lastClick();
        v.button1_nextClick();
        // The typed letter must not reach the record: the query stays in browse state and the text
        // remains the stored status.
        TypeText(v.note, "x");
        QTest::keyClick(&d, Qt::Key_F12);
        return d.result();
    });
    EXPECT_EQ(viewer.ShowModal(), QDialog::Rejected);
    EXPECT_EQ(viewer.Query->recNo(), 3);
    EXPECT_EQ(viewer.Query->state(), DataSetState::Browse);
    EXPECT_EQ(viewer.note->text(), "已入住");
    EXPECT_FALSE(viewer.DS->RightAdd);
    EXPECT_EQ(closed.count(), 0);
    EXPECT_EQ(boxes->texts(), QStringList{"已到最后一个纪录"});
}

TENEMO_ON_EVERY_ENGINE(KXPopFormsTest);

}  // namespace
