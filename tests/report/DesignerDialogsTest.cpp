/*
 * Drives the designer's dialogs as a user would, by typing, clicking and setting values, and
 * checks what they accept, refuse and hand back. Plain dialogs are shown and clicked directly. The
 * page settings run modally, so their handlers are queued in a script beforehand, in the order the
 * dialogs open. Messages go to a scoped presenter, whose record shows which refusals were
 * reported.
 */
#include "support/DialogScript.h"
#include "report/design/CellDialogs.h"
#include "report/design/DesignerQuestions.h"
#include "report/design/FontRecords.h"
#include "report/design/PageSettingsForm.h"
#include "support/PdfPrinter.h"
#include "support/ScriptedPresenter.h"
#include "support/TypeText.h"
#include "component/pick/SelectItemBaseForm.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The option is found by its object name, "Option1" for 1; below, 1 leads to the form for a custom
// paper and 2 to the printer's page setup.
ModalHandler chooseOption(int option)
{
    return Acting<SelectItemBaseForm>([option](SelectItemBaseForm& form) {
        Click(form.findChild<QRadioButton*>(QString("Option%1").arg(option)));
        Click(form, "Button_ok");
    });
}

TEST(DesignerDialogs, NewTableTakesDigitsOnlyWithinItsBounds)
{
    ScopedPresenter boxes;
    TfrmNewTable dialog;
    dialog.show();
    EXPECT_EQ(dialog.Rows(), 10);
    EXPECT_EQ(dialog.Columns(), 6);
    dialog.Edit1->clear();
    QTest::keyClicks(dialog.Edit1, "1a2");
    EXPECT_EQ(dialog.Edit1->text(), "12") << "letters are refused while typing";
    const struct {
        // 501 rows and 61 columns are each one past the limit, while 500 by 60 is the largest
        // table accepted.
        QString rows, columns;
        bool accepted;
    } cases[] = {{"", "6", false}, {"3", "0", false}, {"501", "6", false}, {"3", "61", false}, {"500", "60", true}};
    for (const auto& c : cases) {
        // Clears the last outcome, so that an earlier acceptance can't pass for this case's.
        dialog.setResult(0);
        dialog.Edit1->setText(c.rows);
        dialog.Edit2->setText(c.columns);
        Click(dialog, "Button_ok");
        EXPECT_EQ(dialog.result() == QDialog::Accepted, c.accepted) << c.rows.toStdString() << " x " << c.columns.toStdString();
        dialog.show();
    }
    // One message for each of the four refused cases, none for the accepted one.
    EXPECT_EQ(boxes->boxes.size(), 4u);
}

TEST(DesignerDialogs, BoundedSpinsAndTheDiagonalBits)
{
    TBorderForm borders;
    borders.show();
    // Values out of range are pulled to the nearest bound: 5 becomes 2, and 0 becomes 1 in the
    // other spin.
    borders.SpinEdit1->setValue(5);
    borders.SpinEdit2->setValue(0);
    EXPECT_EQ(borders.SpinEdit1->value(), 2);
    EXPECT_EQ(borders.SpinEdit2->value(), 1);
    Click(borders, "Button_none");
    EXPECT_FALSE(borders.Borders().left || borders.Borders().bottom);
    Click(borders, "Button_all");
    EXPECT_TRUE(borders.Borders().top && borders.Borders().right);

    TVSplitForm split;
    EXPECT_EQ(split.VSplitCount->value(), 2);
    split.VSplitCount->setValue(80);
    EXPECT_EQ(split.VSplitCount->value(), 50);

    TDiagonalForm diagonals;
    EXPECT_EQ(diagonals.Diagonal(), 0) << "every line starts unchecked";
    diagonals.LeftDiagonal3->setChecked(true);
    diagonals.RightDiagonal2->setChecked(true);
    // The checked lines combine as bits of one number, here 0x204.
    EXPECT_EQ(diagonals.Diagonal(), 0x004 | 0x200);
}

TEST(DesignerDialogs, TheTitlePromptRefusesBlanksAndLongTitles)
{
    ScopedPresenter boxes;
    TSavePrintTableForm prompt;
    prompt.show();
    prompt.KXEdit1->setText("   ");
    Click(prompt, "Button_ok");
    EXPECT_NE(prompt.result(), QDialog::Accepted);
    EXPECT_EQ(boxes->last().text, "必须输入报表模板标题");
    prompt.KXEdit1->setText(QString(60, u'题'));
    EXPECT_EQ(prompt.KXEdit1->text().size(), 60) << "a text put there is never cut";
    // The title holds 80 bytes: typing stops there, and a title put there whole is refused.
    Click(prompt, "Button_ok");
    EXPECT_NE(prompt.result(), QDialog::Accepted);
    EXPECT_EQ(boxes->last().text, "报表模板标题太长,最多80个字节");
    prompt.KXEdit1->clear();
    prompt.KXEdit1->setFocus();
    // A title character counts two bytes: 39 of them take 78, "ab" fills the 80, and the last one
    // would make 82, so it is not taken.
    TypeText(prompt.KXEdit1, QString(39, u'题') + "ab题");
    EXPECT_EQ(prompt.KXEdit1->text(), QString(39, u'题') + "ab");
    prompt.KXEdit1->setText(" 收费单 ");
    Click(prompt, "Button_ok");
    EXPECT_EQ(prompt.result(), QDialog::Accepted);
    // The title comes back without the blanks around it.
    EXPECT_EQ(prompt.Title(), "收费单");
}

TEST(DesignerDialogs, ACustomPaperSetsThePageAndCancelBringsTheOldOneBack)
{
    ScopedPresenter boxes;
    for (const bool accept : {true, false}) {
        TReportTemplate model;
        model.SetPageSize(500, 700);
        ScopedModalScript script;
        // The click on the setup button returns only after the two dialogs scripted next have
        // closed, so the last click decides over a paper already chosen.
        script.then(Acting<TMarginkForm>([accept](TMarginkForm& form) {
            form.LeftMargin->setValue(30);
            Click(form, "Button_setup");
            Click(form, accept ? "Button_ok" : "Button_cancel");
        }));
        script.then(chooseOption(1));
        script.then(Acting<TSetPrintPaperForm>([](TSetPrintPaperForm& paper) {
            EXPECT_EQ(paper.KXEdit1->text(), "139") << "Round(500 / 3.6095238)";
            paper.KXEdit1->setText("210");
            // Without a height the form stays open with its result still 0, so the same handler
            // can fill it in and confirm again.
            paper.KXEdit2->clear();
            Click(paper, "Button_ok");
            EXPECT_EQ(paper.result(), 0) << "a height is needed";
            paper.KXEdit2->setText("297");
            Click(paper, "Button_ok");
        }));
        TMarginkForm form(model);
        EXPECT_EQ(form.Run(), accept);
        if (accept) {
            // The width follows the factor above, 210 * 3.6095238 = 758, but the height has a
            // scale of its own: 297 gives 1037.
            EXPECT_EQ(std::make_pair(model.PageWidth, model.PageHeight), std::make_pair(758, 1037));
            EXPECT_EQ(model.PaperSize, 256);
            EXPECT_EQ(model.LeftMarginMm, 30);
        } else {
            // The paper form was confirmed in this pass too, yet cancelling the outer form
            // restores page and paper code and drops the margin of 30 typed before.
            EXPECT_EQ(std::make_pair(model.PageWidth, model.PageHeight), std::make_pair(500, 700));
            EXPECT_EQ(model.PaperSize, 0);
            EXPECT_EQ(model.LeftMarginMm, 20) << "the margins stay";
        }
    }
    // Each of the two passes leaves the height empty once.
    EXPECT_EQ(boxes->texts(), (QStringList{"必须输入纸张高度", "必须输入纸张高度"}));
}

TEST(DesignerDialogs, AStandardPaperIsThePrintersPaperAndPage)
{
    ScopedPresenter boxes;
    ScopedPdfPrinter pdf;
    TReportTemplate model;
    model.SetPageSize(500, 700);
    ScopedModalScript script;
    script.then(Acting<TMarginkForm>([](TMarginkForm& form) {
        Click(form, "Button_setup");
        Click(form, "Button_ok");
    }));
    script.then(chooseOption(2));
    // Sets the printer behind the dialog instead of clicking, and the returned code stands for the
    // user's OK. The cast to a reference throws if another dialog turns up.
    script.then([](QDialog& dialog) {
        auto& setup = dynamic_cast<QPageSetupDialog&>(dialog);
        setup.printer()->setPageSize(QPageSize(QPageSize::A5));
        setup.printer()->setPageOrientation(QPageLayout::Landscape);
        return int(QDialog::Accepted);
    });
    TMarginkForm form(model);
    ASSERT_TRUE(form.Run());
    EXPECT_EQ(script.unexpected(), 0);
    EXPECT_EQ(model.PaperSize, 11);
    EXPECT_EQ(model.PaperOrientation, 2);
    // Paper sides are in tenths of a millimetre and stay those of the upright sheet, 148 by 210
    // mm; only the page in pixels is turned.
    EXPECT_EQ(std::make_pair(model.PaperWidth, model.PaperLength), std::make_pair(1480, 2100));
    EXPECT_GT(model.PageWidth, model.PageHeight) << "the printable page of a landscape A5";
    // 210 mm at 96 dots per inch is about 794 pixels; the tolerance leaves room for the edges a
    // printer can't reach.
    EXPECT_NEAR(model.PageWidth, 210 * 96 / 25.4, 40);
    EXPECT_EQ(PaperCodeOf(QPageSize(QPageSize::A4)), 9);
    EXPECT_EQ(PaperCodeOf(QPageSize(QSizeF(100, 100), QPageSize::Millimeter)), 256);
}

TEST(DesignerDialogs, FontSizesComeBackAsTheyWereChosen)
{
    for (int points : {8, 9, 12, 16, 72})
        EXPECT_EQ(PointSizeOf(LogFontOf("宋体", points, false, false, false)), points) << points;
    const struct {
        const char* text;
        int size;
    } sizes[] = {{"12", 12}, {"14磅", 14}, {"", 9}, {"0", 9}, {"abc", 9}};
    // Digits at the start count and what follows is ignored, so "14磅" gives 14; an empty text, a
    // zero or no digits fall back to 9.
    for (const auto& s : sizes)
        EXPECT_EQ(LeadingPointSize(s.text), s.size) << s.text;
}

}  // namespace
