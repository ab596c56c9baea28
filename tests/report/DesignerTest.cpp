/*
 * Drives the report designer through its own actions, buttons and mouse clicks, then checks the
 * result in the form, the database tables, template files and printed pages. The Designer fixture
 * supplies the data, a print dialog and helpers that click cells by line and index. A modal dialog
 * blocks the code that opened it, so its answer is queued with script.then beforehand, in the
 * order the dialogs will open, those opened from inside another handler included. Messages are
 * read back through boxes, and a yes or no question takes its answer from boxes->answers. The
 * suite runs on each database engine the closing macro names.
 */
#include "ControlMouse.h"
#include "FixedTextMeasure.h"
#include "component/pick/SelectItemBaseForm.h"
#include "foundation/Dialect.h"
#include "foundation/SqlHelpers.h"
#include "framework/dataset/DataSet.h"
#include "report/ReportCatalogue.h"
#include "report/ReportPageView.h"
#include "report/ReportPreviewForm.h"
#include "report/ReportTemplate.h"
#include "report/ReportStreamReader.h"
#include "report/SelectPrintTableForm.h"
#include "report/design/CellDialogs.h"
#include "report/design/DesignerQuestions.h"
#include "report/design/LattixForm.h"
#include "report/design/SavePrintTableEditForm.h"
#include "report/design/StartTemplateFile.h"
#include "report/design/TableEditing.h"
#include "support/DialogScript.h"
#include "support/PdfPrinter.h"
#include "support/SchemaDatabase.h"
#include "support/ScriptedPresenter.h"
#include "support/PeerWait.h"
#include "support/SqlPeer.h"

#include "report/ReportStreamWriter.h"
#include "report/ReportTemplateFiles.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QTemporaryDir>
#include <QToolButton>
#include <QFontDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QSqlQuery>
#include <QElapsedTimer>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// The body of a new table of one line.
QByteArray tableBody(int columns)
{
    // Two bodies built with different column counts differ in their bytes, so the tests use the
    // count to tell which body was stored or opened. The check is EXPECT and not ASSERT because a
    // fatal assertion needs a function returning void.
    TReportTemplate model;
    EXPECT_TRUE(NewTable(model, columns, 1));
    return WriteReportStream(model, model.LineList());
}

// A bill head and its lines, and a print dialog for master-detail templates kept in a table.
class Designer : public SchemaDatabaseTest {
protected:
    void SetUp() override
    {
        // The base set-up has to come first, since the tables below are created in the database it
        // prepares.
        SchemaDatabaseTest::SetUp();
        exec("CREATE TABLE T_BILL_HEAD (NAME VARCHAR(20))");
        exec("CREATE TABLE T_BILL_LINE (ITEM VARCHAR(20), AMOUNT NUMERIC(20,2))");
        exec("INSERT INTO T_BILL_HEAD VALUES ('张三')");
        // The first element spells out std::pair so that the list has a type. The plain braces
        // after it have none of their own and are converted to that pair.
        for (const auto& [item, amount] : {std::pair{"水费", "10.50"}, {"电费", "20.25"}, {"物业费", "30.00"}})
            exec("INSERT INTO T_BILL_LINE VALUES (?, ?)", {QString(item), QString(amount)});
        master.setSql("SELECT NAME FROM T_BILL_HEAD");
        detail.setSql("SELECT ITEM, AMOUNT FROM T_BILL_LINE ORDER BY AMOUNT");
        dialog.GPRINT_INDEX = "BillForm";
        dialog.GPRINT_KIND = 2;
        // The third value, M or D, is the key under which DataSets holds the field's data set. It
        // also decides the designer's list: one caption goes to the master list and two to the
        // detail list, as the first test counts.
        dialog.GFIELDS_MD = {{"NAME", "户名", "M", true, false},
                             {"ITEM", "名称", "D", false, true},
                             {"AMOUNT", "金额", "D", false, true}};
        dialog.DataSets = {{"M", &master}, {"D", &detail}};
        dialog.Store = {"SYS_PRINT_ROOM_TABLE", {}};
        dialog.CanEditTemplates = true;
        dialog.show();
    }

    // A designer of the dialog's index and store, as the print dialog opens it.
    void attach(TLattixForm& d, const QString& id = {})
    {
        // Store, index and id must be in place before LoadTemplateById, which takes no arguments
        // and finds the template by them. An empty id loads nothing and leaves the designer with
        // no template.
        d.GFIELDS = dialog.GFIELDS_MD;
        d.DataSets = dialog.DataSets;
        d.Store = dialog.Store;
        d.GPRINT_INDEX = "BillForm";
        d.GPRINT_TYPE = "MD";
        d.GPRINT_ID = id;
        if (!id.isEmpty()) {
            EXPECT_TRUE(d.LoadTemplateById());
        }
        d.show();
        // The zoom is set after show and again after a new table, so that the clicks the helpers
        // place by cell do not depend on a zoom fitted to the window.
        d.ApplyZoom(100);
    }
    // A new table through the designer's dialog, 10 by 6 unless other sizes are typed.
    void newTable(TLattixForm& d, const QString& rows = {}, const QString& columns = {})
    {
        // The answer is queued before the trigger, which returns only when the dialog has closed.
        // Empty sizes leave the dialog's own numbers standing, so newTable(d, "2", "3") gives 2
        // lines of 3 cells and newTable(d) gives 10 lines of 6.
        script.then(Acting<TfrmNewTable>([rows, columns](TfrmNewTable& form) {
            if (!rows.isEmpty())
                form.Edit1->setText(rows);
            if (!columns.isEmpty())
                form.Edit2->setText(columns);
            Click(form, "Button_ok");
        }));
        d.NewTable1->trigger();
        d.ApplyZoom(100);
    }

    static TReportCell* cell(TLattixForm& d, int line, int index) { return d.ReportControl1->Model.Line(line)->Cell(index); }
    static void pick(TLattixForm& d, int line, int index, Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        ClickAt(*d.ReportControl1, Inside(cell(d, line, index)), keys);
    }
    static void insertField(QListWidget* list, const QString& caption, QPushButton* insert)
    {
        // With no item of that caption value(0) is a null pointer, which leaves the list without a
        // current item instead of reading past the end of the result.
        list->setCurrentItem(list->findItems(caption, Qt::MatchExactly).value(0));
        QTest::mouseClick(insert, Qt::LeftButton);
    }
    static void typeInto(TLattixForm& d, int line, int index, const QString& text)
    {
        // A double click opens the cell's editor. If none opens, the assertion leaves this helper
        // alone and the calling test runs on.
        DoubleClickAt(*d.ReportControl1, Inside(cell(d, line, index)));
        ASSERT_NE(d.ReportControl1->Editor(), nullptr);
        // Selecting everything first makes the typed text replace the cell's old text. The helper
        // does not close the editor, so a test that saves straight afterwards also checks that
        // text still being edited reaches the saved template.
        d.ReportControl1->Editor()->selectAll();
        d.ReportControl1->Editor()->insertPlainText(text);
    }
    // A two-line table: the company's name above the lines' names.
    void holdTheCompanyAndTheLines(TLattixForm& d)
    {
        d.GCOMPANY_NAME = "物业公司";
        attach(d);
        newTable(d, "2", "2");
        // The name in angle brackets is a variable filled from GCOMPANY_NAME when printed, while
        // the line below takes a detail field that is repeated for each bill line.
        typeInto(d, 0, 0, "<单位名称>");
        pick(d, 1, 0);
        insertField(d.DetailListBox, "名称", d.DetailInsert);
    }
    static ModalHandler choose(int option)
    {
        // Option 1 is the database, followed by the title dialog, and option 2 is a file, followed
        // by the file dialog. The number is captured by value because the handler runs after this
        // function has returned.
        return Acting<SelectItemBaseForm>([option](SelectItemBaseForm& form) {
            Click(form.findChild<QRadioButton*>(QString("Option%1").arg(option)));
            Click(form, "Button_ok");
        });
    }
    static ModalHandler title(const QString& text)
    {
        // Answers the dialog that asks for the name of a template going into the database. The
        // title is copied into the handler, as the caller's string may be gone when the dialog
        // opens.
        return Acting<TSavePrintTableForm>([text](TSavePrintTableForm& form) {
            form.KXEdit1->setText(text);
            Click(form, "Button_ok");
        });
    }
    // The template saved under the title, read back.
    void readBack(const QString& name, TReportTemplate& into)
    {
        // Looks the id up by title, since the designer makes up the id of a new template itself.
        // Both the row and the body are read from the database, so what the designer still holds
        // in memory cannot make a check pass.
        const QString id = SelectFirstValue(kMainDatabaseName,
                                            "SELECT PRINT_ID FROM SYS_PRINT_NAME_TABLE WHERE PRINT_INDEX = ? AND PRINT_NAME = ?",
                                            {"BillForm", name})
                               .toString();
        const auto body = ReadTemplateBody(dialog.Store, id);
        ASSERT_TRUE(body);
        ASSERT_EQ(ReadReportTemplate(*body, 0, into), TReportReadStatus::Read);
    }

    // Members are destroyed in reverse order. The dialog therefore goes first, while the data sets
    // it points to and the scripted answers still exist. Keep it declared last.
    ScopedFixedTextMeasure measure;
    ScopedPresenter boxes;
    ScopedModalScript script;
    TDataSet master;
    TDataSet detail;
    TSelectPrintTableForm dialog;
};

TEST_P(Designer, ABillDesignedFromThePrintDialogPrintsItsData)
{
    // This handler runs while the click on button_Add further down is still waiting. The five
    // answers queued after it serve the dialogs it opens: new table, font, border, where to save,
    // title. Moving an action in here means moving its answer too.
    script.then(Acting<TLattixForm>([&](TLattixForm& d) {
        EXPECT_EQ(d.windowTitle(), kNoTemplateCaption);
        EXPECT_EQ(d.MasterListBox->count(), 1);
        EXPECT_EQ(d.DetailListBox->count(), 2);
        d.NewTable1->trigger();
        ASSERT_EQ(d.ReportControl1->Model.LineCount(), 3);
        d.ApplyZoom(100);
        pick(d, 0, 0);
        insertField(d.MasterListBox, "户名", d.MasterInsert);
        pick(d, 1, 0);
        insertField(d.DetailListBox, "名称", d.DetailInsert);
        pick(d, 1, 1);
        insertField(d.DetailListBox, "金额", d.DetailInsert);
        d.CellDispFormt->setCurrentText("0.00");
        typeInto(d, 2, 0, "合计");
        pick(d, 2, 1);
        d.Lsum->setCurrentIndex(d.Lsum->findText("Sum()"));
        // QComboBox emits activated for a user's choice and not for setCurrentIndex, so the test
        // has to emit it to reach the designer's handler.
        emit d.Lsum->activated(d.Lsum->currentIndex());
        EXPECT_EQ(cell(d, 2, 1)->Text(), "<Sum()>");
        // The amounts stand in the second column, so Sum(2) adds 10.50, 20.25 and 30.00 to the
        // 60.75 looked for on the printed page.
        typeInto(d, 2, 1, "<Sum(2)>");
        pick(d, 0, 0);
        d.Font1->trigger();
        // Bold is pressed after the font dialog has set the size, and both are checked in the
        // saved cell, so neither step may undo the other.
        QTest::mouseClick(d.bold, Qt::LeftButton);
        pick(d, 2, 1);
        d.Border1->trigger();
        EXPECT_FALSE(d.Saved);
        d.Save1->trigger();
        EXPECT_TRUE(d.Saved);
        EXPECT_TRUE(d.CatalogueMode);
        d.Exit1->trigger();
    }));
    script.then(Acting<TfrmNewTable>([](TfrmNewTable& form) {
        EXPECT_EQ(form.Edit1->text(), "10");
        EXPECT_EQ(form.Edit2->text(), "6");
        form.Edit1->setText("3");
        form.Edit2->setText("2");
        Click(form, "Button_ok");
    }));
    // The font dialog is Qt's own class, so this handler takes the plain QDialog and returns the
    // result code itself. The cast to a reference throws if some other dialog opened at this place
    // in the queue.
    script.then([](QDialog& dialog) {
        auto& fonts = dynamic_cast<QFontDialog&>(dialog);
        QFont larger = fonts.currentFont();
        larger.setPointSize(16);
        fonts.setCurrentFont(larger);
        return int(QDialog::Accepted);
    });
    script.then(Acting<TBorderForm>([](TBorderForm& form) {
        form.SpinEdit4->setValue(2);
        Click(form, "Button_ok");
    }));
    script.then(choose(1));  // Save of a new table asks where: into the database
    script.then(title("收费单"));

    QTest::mouseClick(dialog.button_Add, Qt::LeftButton);
    EXPECT_EQ(script.unexpected(), 0);
    EXPECT_EQ(dialog.TemplateTitles(), QStringList{"收费单"});
    const auto row = OpenSelectQuery(kMainDatabaseName,
                                     "SELECT PRINT_TYPE, PRINT_ID FROM SYS_PRINT_NAME_TABLE WHERE PRINT_INDEX = 'BillForm'");
    ASSERT_TRUE(row->isValid());
    EXPECT_EQ(row->value(0).toString(), "MD");
    // The test fixes only the prefix of a generated id, because the rest is the designer's choice.
    EXPECT_TRUE(row->value(1).toString().startsWith("BX"));

    TReportTemplate saved;
    readBack("收费单", saved);
    EXPECT_EQ(saved.Line(0)->Cell(0)->LogFont.Weight(), 700);
    // 16 points are 16 * 96 / 72 = 21.33 pixels, cut to 21. The height is stored as a negative
    // number.
    EXPECT_EQ(saved.Line(0)->Cell(0)->LogFont.Height(), -21) << "16 points at 96 dpi";
    EXPECT_EQ(saved.Line(2)->Cell(1)->BottomLineWidth, 2);
    EXPECT_EQ(saved.Line(1)->Cell(1)->Text(), "[金额]");
    EXPECT_EQ(saved.Line(1)->Cell(1)->Format(), "0.00");

    // The printer is put in place before the print button is clicked. What is then read is the
    // text of the pages, so the fields, the variable and the sum must all have been filled in.
    ScopedPdfPrinter pdf;
    ASSERT_TRUE(dialog.SelectTemplate("收费单"));
    QTest::mouseClick(dialog.Button_Print, Qt::LeftButton);
    const QStringList pages = pdf.pages();
    ASSERT_EQ(pages.size(), 1) << boxes->texts().join("|").toStdString();
    for (const char* value : {"张三", "水费", "10.50", "物业费", "30.00", "合计", "60.75"})
        EXPECT_TRUE(pages[0].contains(QString::fromUtf8(value))) << value << "\n" << pages[0].toStdString();
}

TEST_P(Designer, EditSavesOverTheBodyAndSaveAsMakesACopy)
{
    ASSERT_TRUE(AddPrintTemplate(dialog.Store, {"BillForm", "甲", "MD", "BX1"}, tableBody(2)));
    // The template was added directly to the store after the dialog was shown, so the list has to
    // be read again before the title can be selected.
    dialog.ListTemplates();
    script.then(Acting<TLattixForm>([&](TLattixForm& d) {
        EXPECT_TRUE(d.CatalogueMode);
        EXPECT_EQ(d.windowTitle(), "甲");
        d.ApplyZoom(100);
        typeInto(d, 0, 0, "改");
        // Save opens no dialog here, because the template already has a place in the catalogue. If
        // it did ask, it would use up the answers meant for Save As on the next line.
        d.Save1->trigger();
        d.SaveAs1->trigger();  // into the database under another title: a second template
        EXPECT_EQ(d.GPRINT_NAME, "乙");
        EXPECT_NE(d.GPRINT_ID, "BX1");
        d.Exit1->trigger();
    }));
    script.then(choose(1));
    script.then(title("乙"));
    ASSERT_TRUE(dialog.SelectTemplate("甲"));
    QTest::mouseClick(dialog.button_Edit, Qt::LeftButton);
    EXPECT_EQ(script.unexpected(), 0);
    // The copy comes first although it was added last, so the list is not in order of creation.
    // The expected order agrees with the code points, U+4E59 before U+7532.
    EXPECT_EQ(dialog.TemplateTitles(), (QStringList{"乙", "甲"}));
    TReportTemplate first, copy;
    readBack("甲", first);
    readBack("乙", copy);
    EXPECT_EQ(first.Line(0)->Cell(0)->Text(), "改");
    EXPECT_EQ(copy.Line(0)->Cell(0)->Text(), "改");
}

TEST_P(Designer, ASaveNeverOverwritesAnotherWorkstationsChange)
{
    ASSERT_TRUE(AddPrintTemplate(dialog.Store, {"BillForm", "甲", "MD", "BX1"}, tableBody(1)));
    TLattixForm d;
    attach(d, "BX1");
    typeInto(d, 0, 0, "mine");
    // The stored body is changed between the load and the save. The designer must notice that it
    // is no longer the body it loaded, refuse, and leave both the other change and its own unsaved
    // state as they are.
    exec("UPDATE SYS_PRINT_ROOM_TABLE SET PRINT_TABLE = ? WHERE PRINT_ID = 'BX1'", {QByteArray("theirs")});
    EXPECT_FALSE(d.Save());
    EXPECT_EQ(boxes->last().text, kTemplateChangedElsewhere);
    EXPECT_FALSE(d.Saved);
    EXPECT_EQ(SelectFirstValue(kMainDatabaseName, "SELECT PRINT_TABLE FROM SYS_PRINT_ROOM_TABLE WHERE PRINT_ID = 'BX1'")
                  .toByteArray(),
              "theirs");
}

TEST_P(Designer, ClosingWithChangesNeverLosesThem)
{
    QTemporaryDir folder;
    const QString file = folder.filePath("bill.Rep");
    // One way through the closing question: the answers in the order the dialogs open, whether the
    // designer then closes, and whether the file exists afterwards.
    struct Case {
        const char* name;
        std::vector<ModalHandler> answers;
        bool closed;
        bool written;
    };
    auto answer = [](int button) {
        return Acting<TDesignerCloseQuestion>([button](TDesignerCloseQuestion& q) {
            // 1 clicks yes, 2 clicks no, and any other number clicks cancel.
            Click(q, button == 1 ? "Button_yes" : button == 2 ? "Button_no" : "Button_cancel");
        });
    };
    auto saveTo = [file](bool accept) {
        return [file, accept](QDialog& dialog) {
            auto& files = dynamic_cast<QFileDialog&>(dialog);
            files.selectFile(file);
            return int(accept ? QDialog::Accepted : QDialog::Rejected);
        };
    };
    std::vector<Case> cases;
    cases.push_back({"cancel stays open", {answer(0)}, false, false});
    cases.push_back({"no closes without saving", {answer(2)}, true, false});
    cases.push_back({"yes with a cancelled save stays open", {answer(1), choose(2), saveTo(false)}, false, false});
    // Returning 0 is the same as QDialog::Rejected, so the title dialog counts as cancelled. Yes
    // alone must not close the designer: the save that follows has to succeed as well.
    cases.push_back({"yes with a cancelled title stays open", {answer(1), choose(1), [](QDialog&) { return 0; }}, false, false});
    cases.push_back({"yes saved to a file closes", {answer(1), choose(2), saveTo(true)}, true, true});
    for (Case& c : cases) {
        // Each case starts without the file, so a file found at its end was written by that case,
        // whatever the order of the cases.
        QFile::remove(file);
        TLattixForm d;
        attach(d);
        newTable(d);
        ASSERT_FALSE(d.Saved) << c.name;
        for (ModalHandler& handler : c.answers)
            script.then(std::move(handler));
        EXPECT_EQ(d.CloseDesigner(), c.closed) << c.name;
        EXPECT_EQ(d.isVisible(), !c.closed) << c.name;
        EXPECT_EQ(QFile::exists(file), c.written) << c.name;
        // Checked inside the loop because all cases share one queue, and an extra dialog in one
        // case would otherwise be blamed on a later one.
        EXPECT_EQ(script.unexpected(), 0) << c.name;
    }
}

TEST_P(Designer, ToolBarFieldsAndVariablesNeedASelectedCell)
{
    TLattixForm d;
    attach(d);
    newTable(d, "2", "3");
    QTest::mouseClick(d.MasterInsert, Qt::LeftButton);
    EXPECT_EQ(boxes->last().text, "请先选择单元格!!!");
    pick(d, 0, 0);
    pick(d, 0, 1, Qt::ShiftModifier);
    // With cells now selected the first refusal no longer applies, and clearing the list's current
    // row brings out the second one, for a missing field.
    d.MasterListBox->setCurrentRow(-1);
    QTest::mouseClick(d.MasterInsert, Qt::LeftButton);
    EXPECT_EQ(boxes->last().text, "没有选择数据字段");
    insertField(d.DetailListBox, "名称", d.DetailInsert);
    EXPECT_EQ(cell(d, 0, 0)->Text(), "[名称]");
    EXPECT_EQ(cell(d, 0, 1)->Text(), "[名称]") << "every selected cell";
    EXPECT_EQ(cell(d, 0, 2)->Text(), "");
    // U+1F4DD has no GBK code. One such character is enough to refuse the whole caption, and the
    // selected cells keep their earlier text instead of a part of the new one.
    d.DetailListBox->addItem(QString::fromUcs4(U"备注\U0001F4DD"));
    insertField(d.DetailListBox, QString::fromUcs4(U"备注\U0001F4DD"), d.DetailInsert);
    EXPECT_EQ(boxes->last().text, kTextNotStorable);
    EXPECT_EQ(cell(d, 0, 0)->Text(), "[名称]") << "a caption without a GBK code is refused";

    QTest::mouseClick(d.right1, Qt::LeftButton);
    QTest::mouseClick(d.bottom1, Qt::LeftButton);
    // Read from the second cell of the selection, so the two buttons must have acted on more than
    // the cell clicked first.
    EXPECT_EQ(std::make_pair(cell(d, 0, 1)->HorzAlign, cell(d, 0, 1)->VertAlign), std::make_pair(2, 2));
    pick(d, 1, 2);
    EXPECT_TRUE(d.left1->isChecked()) << "the tool bar shows the chosen cell's alignment";
    EXPECT_TRUE(d.medium1->isChecked());
    d.Lsum->setCurrentIndex(d.Lsum->findText("PageNum/"));
    emit d.Lsum->activated(d.Lsum->currentIndex());
    EXPECT_EQ(cell(d, 1, 2)->Text(), "<PageNum/>");

    script.then(Acting<TDiagonalForm>([](TDiagonalForm& form) {
        form.RightDiagonal1->setChecked(true);
        Click(form, "Button_ok");
    }));
    d.Diagonal1->trigger();
    // The right diagonal ticked alone is kept as 0x100 in the cell.
    EXPECT_EQ(cell(d, 1, 2)->Diagonal, 0x100);
    script.then(Acting<TVSplitForm>([](TVSplitForm& form) {
        form.VSplitCount->setValue(3);
        Click(form, "Button_ok");
    }));
    d.VSplit1->trigger();
    // The line had 3 cells and the chosen one became 3, so it now has 3 - 1 + 3 = 5.
    EXPECT_EQ(d.ReportControl1->Model.Line(1)->CellCount(), 5);
    // With nothing selected the border action has to stop at its message. No answer is queued for
    // its dialog, so opening it would show up in the check of unexpected dialogs.
    d.ReportControl1->ClearSelection();
    d.Border1->trigger();
    EXPECT_EQ(boxes->last().text, "请选择单元格!!!");
    EXPECT_EQ(script.unexpected(), 0);
    d.Saved = true;
}

TEST_P(Designer, ACatalogueTemplateSavedAsAFileIsStillSavedToTheCatalogue)
{
    ASSERT_TRUE(AddPrintTemplate(dialog.Store, {"BillForm", "甲", "MD", "BX1"}, tableBody(1)));
    QTemporaryDir folder;
    const QString file = folder.filePath("copy.Rep");
    TLattixForm d;
    attach(d, "BX1");
    script.then(choose(2));
    script.then([file](QDialog& dialog) {
        dynamic_cast<QFileDialog&>(dialog).selectFile(file);
        return int(QDialog::Accepted);
    });
    ASSERT_TRUE(d.SaveAs());
    EXPECT_TRUE(QFile::exists(file));
    // Saving to a file changes the title shown but not the template's home. The next Save has to
    // go to BX1 in the catalogue, not to the file named in the title.
    EXPECT_TRUE(d.CatalogueMode);
    EXPECT_EQ(d.windowTitle(), QDir::toNativeSeparators(file));
    typeInto(d, 0, 0, "改");
    ASSERT_TRUE(d.Save());
    TReportTemplate stored;
    readBack("甲", stored);
    EXPECT_EQ(stored.Line(0)->Cell(0)->Text(), "改");

    // A cancelled new table detaches it from the catalogue: Save now writes the file.
    script.then([](QDialog&) { return int(QDialog::Rejected); });
    d.NewTable1->trigger();
    EXPECT_FALSE(d.CatalogueMode);
    typeInto(d, 0, 0, "文件");
    // No dialog answer is queued, so Save must write to the file name remembered from Save As
    // without asking. Rereading the catalogue afterwards shows the earlier text, which proves that
    // the two places are now separate.
    ASSERT_TRUE(d.Save());
    readBack("甲", stored);
    EXPECT_EQ(stored.Line(0)->Cell(0)->Text(), "改");
    TReportTemplate inFile;
    ASSERT_EQ(ReadReportTemplate(ReadTemplateFile(file), 0, inFile), TReportReadStatus::Read);
    EXPECT_EQ(inFile.Line(0)->Cell(0)->Text(), "文件");
    EXPECT_EQ(script.unexpected(), 0);
}

TEST_P(Designer, ATemplateFileNamedOnTheCommandLineOpensInEveryDesigner)
{
    QTemporaryDir folder;
    const QString file = folder.filePath("start.Rep");
    {
        // The block closes the file, which flushes it, before a designer reads it.
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(tableBody(3));
    }
    SetStartTemplateFile(file);
    // The second round shows that opening the first designer does not use up the file name: a
    // designer created later gets it as well.
    for (int round = 0; round < 2; ++round) {
        TLattixForm d;
        EXPECT_TRUE(d.FileMode);
        EXPECT_EQ(d.TemplateFileName, file);
        EXPECT_EQ(d.windowTitle(), QDir::toNativeSeparators(file));
        ASSERT_EQ(d.ReportControl1->Model.LineList().size(), 1);
        EXPECT_EQ(d.ReportControl1->Model.Line(0)->CellCount(), 3);
    }
    // The name outlives the designers, so it must be cleared here or the designers of later tests
    // in the same process would open this file too.
    SetStartTemplateFile({});
    TLattixForm plain;
    EXPECT_EQ(plain.windowTitle(), kNoTemplateCaption);
    EXPECT_TRUE(boxes->texts().isEmpty());
}

TEST_P(Designer, OpenListsTheTemplatesOfItsOwnTypeAndSettlesChangesFirst)
{
    // Two templates share the index and differ in type. The designer set up by attach is of type
    // MD, so the M template must not be offered.
    ASSERT_TRUE(AddPrintTemplate(dialog.Store, {"BillForm", "单表", "M", "BX1"}, tableBody(1)));
    ASSERT_TRUE(AddPrintTemplate(dialog.Store, {"BillForm", "主从", "MD", "BX2"}, tableBody(2)));
    TLattixForm d;
    attach(d);
    newTable(d);
    ASSERT_FALSE(d.Saved);
    // Unsaved changes are asked about first; Cancel keeps them and opens nothing.
    script.then(Acting<TDesignerCloseQuestion>([](TDesignerCloseQuestion& q) { Click(q, "Button_cancel"); }));
    d.Open1->trigger();
    // Ten lines are those of the new table, so the cancelled Open has replaced nothing.
    EXPECT_EQ(d.ReportControl1->Model.LineCount(), 10);
    QStringList listed;
    script.then(Acting<TDesignerCloseQuestion>([](TDesignerCloseQuestion& q) { Click(q, "Button_no"); }));
    script.then(choose(1));
    script.then([&listed](QDialog& picker) {
        auto* list = picker.findChild<QListWidget*>("DBGrid");
        for (int i = 0; i < list->count(); ++i)
            listed << list->item(i)->text();
        // Accepting without selecting a row takes the one that is current when the list opens,
        // here the single template BX2 with its two columns.
        return int(QDialog::Accepted);
    });
    d.Open1->trigger();
    EXPECT_EQ(listed, QStringList{"主从"}) << "only the designer's own type";
    EXPECT_EQ(d.GPRINT_ID, "BX2");
    EXPECT_TRUE(d.CatalogueMode);
    EXPECT_TRUE(d.Saved);
    EXPECT_EQ(d.ReportControl1->Model.Line(0)->CellCount(), 2);

    // The answer to the question box has to be waiting before the action is triggered, as the box
    // is answered during the call.
    boxes->answers.push_back(true);
    d.Close1->trigger();
    EXPECT_EQ(boxes->last().text, "确实要关闭报表吗 ?") << "questions end in the boxes' own mark";
    EXPECT_EQ(script.unexpected(), 0);
    EXPECT_EQ(d.ReportControl1->Model.LineCount(), 0);
    EXPECT_FALSE(d.CatalogueMode);
    EXPECT_EQ(d.windowTitle(), kNoTemplateCaption);
    d.Saved = true;
}

TEST_P(Designer, TheCatalogueEditorRetitlesAndDeletesTemplatesWithTheEditRight)
{
    ASSERT_TRUE(AddPrintTemplate(dialog.Store, {"BillForm", "主从", "MD", "BX2"}, tableBody(2)));
    ASSERT_TRUE(AddPrintTemplate(dialog.Store, {"BillForm", "另一", "MD", "BX3"}, tableBody(3)));
    ASSERT_TRUE(AddPrintTemplate(dialog.Store, {"BillForm", "第三", "MD", "BX4"}, tableBody(4)));
    TLattixForm d;
    // attach does not give the edit right, so it is set here. The test below that leaves this line
    // out gets an editor that can only choose.
    d.CanEditTemplates = true;
    attach(d, "BX2");
    d.GPRINT_NAME = "主从";
    const auto titles = [](const TSavePrintTableEditForm& form) {
        QStringList listed;
        for (int i = 0; i < form.DBGrid->count(); ++i)
            listed << form.DBGrid->item(i)->text();
        // Sorting makes the comparisons independent of the order in the list. Expected titles must
        // therefore be written in code point order, which is not the order they were added in.
        listed.sort();
        return listed;
    };
    const auto pickTitle = [](TSavePrintTableEditForm& form, const QString& title) {
        // The title must be found exactly once. The assertion ends only this lambda, and the code
        // that called it goes on with the row that was current before.
        const auto found = form.DBGrid->findItems(title, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << title.toStdString();
        form.DBGrid->setCurrentItem(found.first());
    };
    script.then(choose(1));
    script.then(Acting<TSavePrintTableEditForm>([&](TSavePrintTableEditForm& form) {
        EXPECT_EQ(form.Chosen()->Id, "BX2") << "the held template is current";
        EXPECT_FALSE(form.button_save->isEnabled());
        QTest::keyClick(form.DBGrid, Qt::Key_F6);
        ASSERT_TRUE(form.Editing());
        EXPECT_FALSE(form.button_Ok->isEnabled()) << "no choice while a title is typed";
        // This title belongs to BX3 under the same index, so the save is refused and the row stays
        // in editing for another attempt.
        form.KXDBEdit1->setText("另一");
        Click(form.button_save);
        EXPECT_EQ(boxes->last().text, "数据库主键重复") << "a title the index has";
        EXPECT_TRUE(form.Editing());
        // Close is refused too while a title is being typed, so the form is still open for the
        // steps that follow.
        Click(form.button_close);
        EXPECT_EQ(boxes->last().text, kUnsavedCatalogueEdit);
        // Each of these characters takes two bytes in GBK, so 41 of them make 82. Forty would make
        // 80 and just fit: the limit counts bytes, not characters.
        form.KXDBEdit1->setText(QString(41, QChar(u'长')));
        Click(form.button_save);
        EXPECT_EQ(boxes->last().text, "报表模板标题太长,最多80个字节") << "82 bytes where the title holds 80";
        EXPECT_TRUE(form.Editing());
        // The blanks around the title are dropped on saving, as the list compared below shows. F8
        // does the work of the save button.
        form.KXDBEdit1->setText("  新名 ");
        QTest::keyClick(form.KXDBEdit1, Qt::Key_F8);
        EXPECT_FALSE(form.Editing());
        EXPECT_EQ(titles(form), (QStringList{"另一", "新名", "第三"}));

        // Another workstation retitles "另一" meanwhile: this one's retitle is refused.
        pickTitle(form, "另一");
        // Editing begins before the other connection writes, so the row this form holds is already
        // out of date when it saves.
        Click(form.button_edit);
        {
            QSqlQuery other(database().openSecondConnection("other"));
            ASSERT_TRUE(other.exec("UPDATE SYS_PRINT_NAME_TABLE SET PRINT_NAME = '他改' WHERE PRINT_ID = 'BX3'"));
        }
        form.KXDBEdit1->setText("我改");
        Click(form.button_save);
        EXPECT_EQ(boxes->last().text, "数据已被其它用户修改,请重新查找刷新该记录,查看其它用户修改后的数据");
        // Unlike a duplicate or overlong title, a row changed by someone else ends the editing,
        // because the list has been reloaded and the typed title no longer belongs to what it
        // shows.
        EXPECT_FALSE(form.Editing());
        EXPECT_EQ(titles(form), (QStringList{"他改", "新名", "第三"})) << "the list shows the other's title";

        boxes->answers.push_back(true);
        pickTitle(form, "第三");
        Click(form.button_delete);
        EXPECT_EQ(titles(form), (QStringList{"他改", "新名"}));
        Click(form.button_close);
    }));
    d.Open1->trigger();
    EXPECT_EQ(script.unexpected(), 0);
    // The form was closed without choosing anything, and still the designer has to follow the
    // retitle, since the row renamed was the template it holds.
    EXPECT_EQ(d.GPRINT_NAME, "新名") << "the held template goes by its new title";
    EXPECT_EQ(d.windowTitle(), "新名");
    EXPECT_TRUE(d.CatalogueMode);
    EXPECT_EQ(SelectFirstValue(kMainDatabaseName, "SELECT COUNT(*) FROM SYS_PRINT_ROOM_TABLE WHERE PRINT_ID = 'BX4'")
                  .toInt(),
              0)
        << "the body went with its row";
    EXPECT_EQ(ReadTemplateBody(dialog.Store, "BX2"), tableBody(2)) << "a retitle keeps the body";

    // Deleting the held template leaves the designer holding a template of no home.
    script.then(choose(1));
    // No closing question is answered before this dialog: the template was saved, so Open goes
    // straight to asking where to open from.
    script.then(Acting<TSavePrintTableEditForm>([&](TSavePrintTableEditForm& form) {
        EXPECT_EQ(form.Chosen()->Id, "BX2");
        boxes->answers.push_back(true);
        Click(form.button_delete);
        Click(form.button_close);
    }));
    d.Open1->trigger();
    EXPECT_FALSE(d.CatalogueMode);
    // The table stays in the designer with no id, so a later save cannot write under the deleted
    // one. Saved turns false although nothing was typed, because no stored copy is left.
    EXPECT_TRUE(d.GPRINT_ID.isEmpty());
    EXPECT_FALSE(d.Saved) << "closing asks before the held table goes";
    d.Saved = true;
}

TEST_P(Designer, WithoutTheEditRightTheCatalogueEditorOnlyChooses)
{
    ASSERT_TRUE(AddPrintTemplate(dialog.Store, {"BillForm", "主从", "MD", "BX2"}, tableBody(2)));
    TLattixForm d;
    attach(d);
    script.then(choose(1));
    script.then(Acting<TSavePrintTableEditForm>([&](TSavePrintTableEditForm& form) {
        EXPECT_FALSE(form.button_edit->isEnabled());
        EXPECT_FALSE(form.button_delete->isEnabled());
        QTest::keyClick(form.DBGrid, Qt::Key_F6);
        // The click handlers are called directly, since a disabled button would swallow a real
        // click. The handlers must check the right themselves, and F6 must not get round it
        // either.
        form.button_editClick();
        form.button_deleteClick();
        EXPECT_FALSE(form.Editing());
        EXPECT_EQ(form.DBGrid->count(), 1);
        // F3 chooses the current row and closes the form, which works without the edit right.
        QTest::keyClick(form.DBGrid, Qt::Key_F3);
    }));
    d.Open1->trigger();
    EXPECT_EQ(script.unexpected(), 0);
    EXPECT_EQ(d.GPRINT_ID, "BX2");
    EXPECT_EQ(SelectFirstValue(kMainDatabaseName, "SELECT PRINT_NAME FROM SYS_PRINT_NAME_TABLE").toString(), "主从");
    // The refused edits give no message at all, and the template is still there under its old
    // title.
    EXPECT_TRUE(boxes->boxes.empty());
}

TEST_P(Designer, TheDesignersOwnPrintFillsTheTemplateItHolds)
{
    TLattixForm d;
    holdTheCompanyAndTheLines(d);
    ScopedPdfPrinter pdf;
    // The template has one detail line and the bill has three rows, so all three names on the page
    // prove that the line was repeated with the designer's own data sets.
    d.Print1->trigger();
    const QStringList pages = pdf.pages();
    ASSERT_EQ(pages.size(), 1);
    for (const char* value : {"物业公司", "水费", "电费", "物业费"})
        EXPECT_TRUE(pages[0].contains(QString::fromUtf8(value))) << value;
    EXPECT_FALSE(d.Saved) << "printing saves nothing";
    d.Saved = true;
}

// A desk without a printer checks a template in the designer: its preview shows the filled pages
// and its print writes them into a PDF file.
TEST_P(Designer, WithoutAPrinterTheDesignerPreviewsAndPrintsIntoAPdfFile)
{
    TLattixForm d;
    holdTheCompanyAndTheLines(d);
    ScopedNoPrinter noPrinter;
    int previewPages = 0;
    QStringList previewTexts;
    // The preview is closed when the handler ends, so the page count and texts are copied out of
    // it for the checks after the trigger.
    script.then(Acting<TReportPreviewForm>([&](TReportPreviewForm& preview) {
        previewPages = preview.PageCount();
        ASSERT_TRUE(preview.ReportControl1->Page());
        for (const auto& line : preview.ReportControl1->Page()->Lines)
            for (const auto& cell : line->Cells)
                previewTexts << cell->Text();
    }));
    d.Preview1->trigger();
    EXPECT_EQ(previewPages, 1);
    for (const char* value : {"物业公司", "水费", "电费", "物业费"})
        EXPECT_TRUE(previewTexts.contains(QString::fromUtf8(value))) << value;
    d.Print1->trigger();
    // Exactly one PDF file is shown in all, so the preview before it must not have made one of its
    // own.
    ASSERT_EQ(noPrinter.shown().size(), 1) << boxes->texts().join("|").toStdString();
    const QStringList pages = noPrinter.pages();
    ASSERT_EQ(pages.size(), 1);
    for (const char* value : {"物业公司", "水费", "电费", "物业费"})
        EXPECT_TRUE(pages[0].contains(QString::fromUtf8(value))) << value;
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->texts().join("|").toStdString();
    EXPECT_EQ(script.unexpected(), 0);
    d.Saved = true;
}

TEST_P(Designer, PicturesAndZoomOfTheDesigner)
{
    QTemporaryDir folder;
    const QString png = folder.filePath("logo.png");
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(png));
    TLattixForm d;
    attach(d);
    newTable(d);
    // Nothing is selected yet, so the message has to come before any file dialog. The answer for
    // that dialog is queued only afterwards.
    d.FillPicture1->trigger();
    EXPECT_EQ(boxes->last().text, "请先选择单元格!!!");
    pick(d, 0, 0);
    script.then([png](QDialog& dialog) {
        dynamic_cast<QFileDialog&>(dialog).selectFile(png);
        return int(QDialog::Accepted);
    });
    d.FillPicture1->trigger();
    // The same cell is looked at before and after clearing, through one pointer, so filling and
    // clearing a picture must change the cell in place and not replace it.
    TReportCell* first = cell(d, 0, 0);
    EXPECT_TRUE(first->HasPicture);
    EXPECT_TRUE(first->Picture.startsWith("BM")) << "kept as a BMP file whatever it was read from";
    d.ClearPicture1->trigger();
    EXPECT_FALSE(first->HasPicture);
    EXPECT_TRUE(first->Picture.isEmpty());

    // The window is made far larger than the page at 100 %, so a fit without an upper limit would
    // go beyond it. At 600 by 600 the fit has to go below 100.
    d.resize(3000, 3000);
    d.FitZoom();
    EXPECT_EQ(d.ZoomPercent, 100) << "fitting never zooms above 100 %";
    d.resize(600, 600);
    d.FitZoom();
    EXPECT_LT(d.ZoomPercent, 100);
    // Fifty steps are more than either end needs, so the zoom must stop at 10 and at 400 and stay
    // there for the remaining steps.
    for (int i = 0; i < 50; ++i)
        d.ZoomOut1->trigger();
    EXPECT_EQ(d.ZoomPercent, 10);
    for (int i = 0; i < 50; ++i)
        d.ZoomIn1->trigger();
    EXPECT_EQ(d.ZoomPercent, 400);
    EXPECT_EQ(script.unexpected(), 0);
    d.Saved = true;
}

TEST_P(Designer, ANewDesignerTakesThePrintersPage)
{
    {
        // This designer is created before any printer is put in place and shows the fallback page
        // size. The page is taken when the form is built, so each half of the test needs a
        // designer of its own.
        TLattixForm d;
        EXPECT_EQ(std::make_pair(d.ReportControl1->Model.PageWidth, d.ReportControl1->Model.PageHeight),
                  std::make_pair(758, 1037)) << "without a printer";
    }
    ScopedPdfPrinter pdf;
    TLattixForm d;
    const TReportTemplate& model = d.ReportControl1->Model;
    // This check is needed next to the one below: 758 lies within 794 plus or minus 60, that is
    // 734 to 854, so the range alone would accept the fallback width.
    EXPECT_NE(model.PageWidth, 758);
    // A4 is 210 by 297 mm, which is 210 / 25.4 * 96 = 794 pixels by 1123. The tolerance leaves
    // room for the printer's margins.
    EXPECT_NEAR(model.PageWidth, 794, 60) << "the printable width of A4 at 96 dpi";
    EXPECT_NEAR(model.PageHeight, 1123, 80);
}

TEST_P(Designer, AddIsRefusedOnceTheListIsFull)
{
    // The templates go directly into the store and the dialog's list is not read again, so the
    // limit has to be checked against the store when Add is clicked. The body "x" is no template,
    // which does not matter as no designer opens.
    for (int i = 1; i <= kPrintTemplateListLimit; ++i)
        ASSERT_TRUE(AddPrintTemplate(dialog.Store, {"BillForm", QString("模板%1").arg(i), "MD", QString("BX%1").arg(i)}, "x"));
    QTest::mouseClick(dialog.button_Add, Qt::LeftButton);
    EXPECT_EQ(script.opened(), 0);
    EXPECT_EQ(boxes->last().text, kTooManyTemplates);
}

}  // namespace

// Deleted by another workstation while designed: the save is refused, nothing is stored under the
// gone id, the work stays on screen unsaved, and Save As stores it as a new template.
TEST_P(Designer, ATemplateDeletedWhileDesignedIsNeverSavedUnderItsGoneId)
{
    QTemporaryDir folder;
    // The same steps run for bodies kept in a table and for bodies kept as files in a folder. The
    // catalogue rows are in SYS_PRINT_NAME_TABLE in both rounds.
    const TPrintTemplateStore stores[] = {dialog.Store, {{}, folder.path()}};
    for (const TPrintTemplateStore& store : stores) {
        SCOPED_TRACE(store.Folder.isEmpty() ? "table" : "folder");
        // Clears the row left by the round before, whose title would otherwise be found by the
        // query for the single remaining title at the end.
        exec("DELETE FROM SYS_PRINT_NAME_TABLE");
        ASSERT_TRUE(AddPrintTemplate(store, {"BillForm", "甲", "MD", "BX1"}, tableBody(1)));
        const auto before = ReadTemplateBody(store, "BX1");
        TLattixForm d;
        attach(d);
        // attach sets the print dialog's store and is called without an id, so that nothing is
        // loaded from it. The store of this round and the id follow, and only then the load.
        d.Store = store;
        d.GPRINT_ID = "BX1";
        d.GPRINT_NAME = "甲";
        ASSERT_TRUE(d.LoadTemplateById());
        typeInto(d, 0, 0, "mine");
        // The peer deletes the catalogue row and leaves the body. The stored body still equals the
        // loaded one, so a comparison of bodies would let the save through: it is the missing row
        // that must stop it.
        SqlPeer remover(database(), {"DELETE FROM SYS_PRINT_NAME_TABLE WHERE PRINT_ID = 'BX1'"});
        ASSERT_TRUE(remover.finish()) << remover.output().toStdString();

        EXPECT_FALSE(d.Save());
        EXPECT_EQ(boxes->last().text, "报表模板已被其它用户删除,不能保存;请用“另存为”将报表模板重新保存到数据库里");
        EXPECT_FALSE(d.Saved);
        EXPECT_FALSE(d.CatalogueMode);
        EXPECT_EQ(ReadTemplateBody(store, "BX1"), before);

        // Closing asks, and Yes goes on to Save As rather than dropping the work.
        script.then(Acting<TDesignerCloseQuestion>([](TDesignerCloseQuestion& q) { Click(q, "Button_yes"); }));
        // Asked because the refused save took the designer out of catalogue mode. With no home
        // left, the save behind Yes has to ask for a place and a title like that of a new
        // template.
        script.then(choose(1));
        script.then(title("乙"));
        EXPECT_TRUE(d.CloseDesigner());
        EXPECT_EQ(script.unexpected(), 0);
        // Taking a new id matters here, because the old body may still be stored under BX1.
        EXPECT_NE(d.GPRINT_ID, "BX1");
        const auto stored = ReadTemplateBody(store, d.GPRINT_ID);
        ASSERT_TRUE(stored);
        TReportTemplate copy;
        ASSERT_EQ(ReadReportTemplate(*stored, 0, copy), TReportReadStatus::Read);
        EXPECT_EQ(copy.Line(0)->Cell(0)->Text(), "mine");
        EXPECT_EQ(SelectFirstValue(kMainDatabaseName, "SELECT PRINT_NAME FROM SYS_PRINT_NAME_TABLE").toString(), "乙");
    }
}

// A body being saved holds its catalogue row: the row's delete from another workstation waits for
// it, and the catalogue's own delete waits for another workstation's save, then takes the body too.
TEST_P(Designer, ATemplatesDeleteWaitsForItsBodyBeingSaved)
{
    ASSERT_TRUE(AddPrintTemplate(dialog.Store, {"BillForm", "甲", "MD", "BX1"}, tableBody(1)));
    {
        // The outer transaction stays open after the save, so the row the save has locked is still
        // held when the peer tries to delete it.
        SqlTransaction around(kMainDatabaseName);
        // The last argument equals the body stored above and the one before it is the new body, so
        // the save meets no foreign change and goes through.
        ASSERT_TRUE(SaveTemplateBody(dialog.Store, "BX1", tableBody(2), tableBody(1)));
        const QString removal = "DELETE FROM SYS_PRINT_NAME_TABLE WHERE PRINT_ID = 'BX1'";
        EXPECT_TRUE(PeerIsHeldOff(database(), around, {removal}));
    }

    exec("DELETE FROM SYS_PRINT_NAME_TABLE");
    exec("DELETE FROM SYS_PRINT_ROOM_TABLE");
    ASSERT_TRUE(AddPrintTemplate(dialog.Store, {"BillForm", "乙", "MD", "BX2"}, tableBody(1)));
    // PostgreSQL's FOR KEY SHARE blocks a delete of the row but not updates that leave its key
    // alone. For the other engines an update that sets the id to itself changes nothing and still
    // locks the row.
    const QString held = GetParam() == Engine::PostgreSQL
                             ? "SELECT 1 FROM SYS_PRINT_NAME_TABLE WHERE PRINT_ID = 'BX2' FOR KEY SHARE"
                             : "UPDATE SYS_PRINT_NAME_TABLE SET PRINT_ID = PRINT_ID WHERE PRINT_ID = 'BX2'";
    SqlPeer writer(database(), {held, "UPDATE SYS_PRINT_ROOM_TABLE SET PRINT_TABLE = NULL WHERE PRINT_ID = 'BX2'"}, 1500);
    // The clock may start only once the peer holds its locks. Otherwise the delete could come
    // first and have nothing to wait for.
    ASSERT_TRUE(writer.waitHeld()) << writer.output().toStdString();
    QElapsedTimer waited;
    waited.start();
    EXPECT_TRUE(DeletePrintTemplate(dialog.Store, {"BillForm", "乙", "MD", "BX2"}));
    // The peer is given 1500 and the test asks for no more than 1000 ms, since part of the hold
    // has passed before the clock starts.
    EXPECT_GE(waited.elapsed(), 1000) << "the delete did not wait for the save";
    ASSERT_TRUE(writer.finish()) << writer.output().toStdString();
    // The peer changed the body while the delete was waiting, and the delete must still remove it.
    // A body left here would belong to no catalogue row.
    EXPECT_EQ(SelectFirstValue(kMainDatabaseName, "SELECT COUNT(*) FROM SYS_PRINT_ROOM_TABLE").toInt(), 0);
    EXPECT_EQ(SelectFirstValue(kMainDatabaseName, "SELECT COUNT(*) FROM SYS_PRINT_NAME_TABLE").toInt(), 0);
}

// A TEST_P suite runs only when it is instantiated. This supplies the engines that GetParam
// returns above.
TENEMO_ON_EVERY_ENGINE(Designer);
