// What belongs to an employee beyond his row: his documents and pictures, deleted with him in one
// transaction, their lists under the employee window's rights; and the design, whose change the
// list follows.
#include "employees/EmployeeFixture.h"

#include "component/edit/KXEdit.h"
#include "component/edit/KXComboBox.h"
#include "component/kind/AttachmentListForm.h"
#include "component/kind/FieldDesigner.h"
#include "component/kind/SelectFieldForm.h"
#include "employees/EmployeeAttachmentForms.h"
#include "framework/KXQuery.h"
#include "foundation/SessionCaptions.h"
#include "support/AttachmentEditorScript.h"
#include "support/DialogScript.h"

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Gives two employees the same set of attachments, so that a test can act on E03 and use E02 to
// see that nobody else's were touched.
class EmployeeRecordsTest : public EmployeeWindowTest {
protected:
    void SetUp() override
    {
        EmployeeWindowTest::SetUp();
        for (const char* employee : {"E02", "E03"}) {
            const QString number = employee;
            // The keys derive from the employee number: E03 has the record key RE03, the document
            // FE03 and the picture PE03. `attachmentsOf` builds the same keys again, so both
            // places must change together.
            const QString owner = "R" + number;
            exec("INSERT INTO KX_EMPLOYEE_MASTER_FILE_TABLE (EMPLOYEE_RECORD_ID, FILE_RECORD_ID, FILE_TITLE_NAME) "
                 "VALUES (?, ?, '合同.doc')",
                 {owner, "F" + number});
            // Header and body are separate rows joined by the file key alone. The body carries no
            // employee key.
            exec("INSERT INTO KX_EMPLOYEE_DETAIL_FILE_TABLE (FILE_RECORD_ID, FILE_SAVE_NAME) VALUES (?, ?)",
                 {"F" + number, QByteArray("body")});
            exec("INSERT INTO KX_EMPLOYEE_MASTER_PICTURE_TABLE (EMPLOYEE_RECORD_ID, PICTURE_RECORD_ID, "
                 "PICTURE_TITLE_NAME) VALUES (?, ?, '照片.jpg')",
                 {owner, "P" + number});
            exec("INSERT INTO KX_EMPLOYEE_DETAIL_PICTURE_TABLE (PICTURE_RECORD_ID, PICTURE_SAVE_NAME) VALUES (?, ?)",
                 {"P" + number, QByteArray("body")});
        }
    }
    int count(const QString& table, const QString& column, const QString& value)
    {
        // Table and column are put into the SQL text as they are, and only the value is bound.
        return SelectFirstNumber(kMainDatabaseName, "SELECT COUNT(*) FROM " + table + " WHERE " + column + " = ?",
                                 {value})
            .toInt();
    }
    // The employee's headers and bodies, documents then pictures.
    QList<int> attachmentsOf(const QString& number)
    {
        // Bodies are counted by their own keys and not through their headers, so a body left
        // behind without its header shows up, for example as {0, 1, 0, 0}.
        return {count("KX_EMPLOYEE_MASTER_FILE_TABLE", "EMPLOYEE_RECORD_ID", "R" + number),
                count("KX_EMPLOYEE_DETAIL_FILE_TABLE", "FILE_RECORD_ID", "F" + number),
                count("KX_EMPLOYEE_MASTER_PICTURE_TABLE", "EMPLOYEE_RECORD_ID", "R" + number),
                count("KX_EMPLOYEE_DETAIL_PICTURE_TABLE", "PICTURE_RECORD_ID", "P" + number)};
    }
    QString file(const QString& name)
    {
        // The content is plain text, whatever the extension says. The file lies in the temporary
        // folder, which is removed with the fixture.
        const QString path = folder.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write("not empty");
        return path;
    }
    QTemporaryDir folder;
};

TEST_P(EmployeeRecordsTest, ADeleteTakesTheEmployeesOwnAttachmentsWithHim)
{
    open();
    choose("002001");
    ASSERT_EQ(listed(), QStringList{"E03"});
    // The answer to the confirmation has to be ready before the click, because the question is
    // asked while the click is being handled.
    boxes->answer(true);
    Click(window->button_delete);
    EXPECT_EQ(count("KX_EMPLOYEE_TABLE", "EMPLOYEE_ID", "E03"), 0);
    EXPECT_EQ(attachmentsOf("E03"), (QList<int>{0, 0, 0, 0}));
    // E02 must keep all four rows. A delete that reached beyond the chosen employee's keys would
    // show here.
    EXPECT_EQ(attachmentsOf("E02"), (QList<int>{1, 1, 1, 1}));
}

TEST_P(EmployeeRecordsTest, AFailedDeleteLeavesTheAttachments)
{
    // Makes the delete of the employee row fail. The attachments must then still be there in
    // whatever order the deletes run, which holds only if they are undone together.
    refuseDeletes("KX_EMPLOYEE_TABLE");
    open();
    choose("002001");
    boxes->answer(true);
    Click(window->button_delete);
    EXPECT_EQ(count("KX_EMPLOYEE_TABLE", "EMPLOYEE_ID", "E03"), 1);
    EXPECT_EQ(attachmentsOf("E03"), (QList<int>{1, 1, 1, 1}));
    // The list must also keep showing him, in step with the table.
    EXPECT_EQ(listed(), QStringList{"E03"});
}

TEST_P(EmployeeRecordsTest, AttachmentListsTakeTheEmployeeWindowsEditRight)
{
    for (const bool mayAdd : {true, false}) {
        SCOPED_TRACE(mayAdd ? "with the right" : "without");
        // The second round replaces the window. The new one is built before the old one is
        // destroyed, since the assignment runs after `make_unique`.
        open(mayAdd);
        choose("002001");
        dialogs.then(Acting<TAttachmentListForm>([mayAdd](TAttachmentListForm& list) {
            EXPECT_EQ(list.windowTitle(), "员工图片资料保存浏览窗口");
            EXPECT_EQ(list.Label24->text(), "工程部维修组 王五");
            // The list has no right of its own: the employee window's ADD_RIGHT opens or closes
            // both adding and deleting.
            EXPECT_EQ(list.button_add->isEnabled(), mayAdd);
            EXPECT_EQ(list.button_delete->isEnabled(), mayAdd);
            // Order and title lead; the keys stay out of sight.
            EXPECT_EQ(list.Query->fieldIndex("PICTURE_ORDER"), 0);
            EXPECT_EQ(list.Query->fieldIndex("PICTURE_TITLE_NAME"), 1);
            for (const TFieldsData& d : *list.Query->FieldsData()) {
                if (d.FieldName == "EMPLOYEE_RECORD_ID" || d.FieldName == "PICTURE_RECORD_ID") {
                    EXPECT_FALSE(d.Visible) << d.FieldName.toStdString();
                }
            }
            Click(list, "button_close");
        }));
        Click(window->SpeedButton3);
        // Clears the granted rights, so that the round without ADD_RIGHT doesn't find the row of
        // the round before.
        exec("DELETE FROM SYS_RIGHT_TABLE");
    }
}

TEST_P(EmployeeRecordsTest, APictureMustBeABitmapOrJpegAndASaveNeedsAFile)
{
    open();
    choose("002001");
    std::unique_ptr<TEmployeeAttachmentListForm> list = CreateEmployeePictureList();
    // The list is built directly here, so the test hands it the employee query and the rights
    // itself before showing it. It refers to the window's query and is destroyed at the end of the
    // test body, before TearDown drops the window.
    list->OwnerDataSet = window->Query;
    list->Rights = window->Rights;
    list->show();
    const QString png = file("照片.png");
    dialogs.then(ChooseFileAndSave(png));
    Click(*list, "button_add");
    // Two messages from one attempt: the png is turned down when chosen, so no file is held when
    // save is pressed, and save complains in turn.
    EXPECT_EQ(boxes->texts(), (QStringList{"图片格式必须是: BMP 、JPG 或 JPEG 格式", "必须选择要保存的图片文件"}));
    EXPECT_EQ(attachmentsOf("E03"), (QList<int>{1, 1, 1, 1}));
}

TEST_P(EmployeeRecordsTest, ADesignChangeShowsTheNewColumnAndDropsEveryUsersLayout)
{
    // The design button shows only to a system user.
    GIsSystemUser = true;
    open();
    // Saved grid layouts for two users. The design change is made in one session but must remove
    // both.
    exec("INSERT INTO SYS_EMPLOYEE_DBGRID_TABLE (USE_ID, FORM_NAME, DBGRID_NAME, FIELD_NAME) "
         "VALUES ('U1', 'EmployeeForm', 'DBGrid1', 'EMPLOYEE_ID'), ('U2', 'EmployeeForm', 'DBGrid1', 'EMPLOYEE_NAME')");
    // Returns the caption of a visible column. A column that is missing and one that is hidden
    // both give an empty string.
    const auto hasColumn = [this](const QString& name) {
        for (const TFieldsData& d : *window->Columns.fields)
            if (d.FieldName == name && d.Visible)
                return d.Caption;
        return QString();
    };
    ASSERT_TRUE(hasColumn("EMPLOYEE_TEXT_FIELD7").isEmpty());
    dialogs.then(Acting<TFieldDesigner>([this](TFieldDesigner& designer) {
        EXPECT_EQ(designer.windowTitle(), "员工资料字段设置窗口");
        // The field dialog opens from within the designer, so its answer is queued inside the
        // designer's handler, just before the click that brings it up.
        dialogs.then(Acting<TSelectFieldForm>([](TSelectFieldForm& dialog) {
            dialog.KXComboBox1->setCurrentText("7字符字段");
            dialog.KXEdit1->setText("籍贯");
            Click(dialog, "Button_ok");
        }));
        QTest::mouseClick(designer.findChild<QToolButton*>("SpeedButton13"), Qt::LeftButton);
        Click(designer, "Button_Close");
    }));
    Click(window->Button_Other);
    GIsSystemUser = false;
    EXPECT_EQ(boxes->texts(), QStringList{});
    EXPECT_EQ(hasColumn("EMPLOYEE_TEXT_FIELD7"), "籍贯");
    // The column must be in the query as well as in the column list, so the list was read again
    // with the new field.
    EXPECT_GE(window->Query->fieldIndex("EMPLOYEE_TEXT_FIELD7"), 0);
    EXPECT_FALSE(SelectRowExists(kMainDatabaseName, "SELECT USE_ID FROM SYS_EMPLOYEE_DBGRID_TABLE"));
    // No department was chosen, so all five employees must still be listed after that.
    EXPECT_EQ(listed().size(), 5);
}

TENEMO_ON_EVERY_ENGINE(EmployeeRecordsTest);

}  // namespace
