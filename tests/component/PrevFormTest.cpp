/*
 * Runs the print preview window as a user would, with real clicks and keys, and scripts the modal
 * dialogs it opens. The first fixture gives the window a three-page print job and checks paging,
 * zoom, keys and the stored print choice. The second ties the window to a report and a database,
 * and checks that margins reach both the report object and its table row, and that rows are
 * exported to a workbook. Handlers for dialogs are queued before the click that opens them,
 * because that click returns only once the dialog has ended.
 */
#include "support/XlsxReader.h"
#include "component/print/FixedReport.h"
#include "component/edit/KXEdit.h"
#include "component/print/PrevForm.h"
#include "component/pick/SelectItemQueryForm.h"
#include "component/print/SetPrintForm.h"
#include "foundation/Settings.h"
#include "framework/dataset/DataSet.h"
#include "support/SaveDialogs.h"
#include "support/SchemaDatabase.h"
#include "support/ScriptedPresenter.h"
#include "support/DialogScript.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFile>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QGroupBox>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

constexpr const char* kReopen = "请关闭打印预览窗口后，再重新打开";

// A new page is started before each page but the first, so the job has exactly the given number of
// pages and no blank one at either end.
void paintPages(QPrinter& printer, int pages)
{
    QPainter painter(&printer);
    for (int page = 1; page <= pages; ++page) {
        if (page > 1)
            printer.newPage();
        painter.drawText(100, 100, QString("第%1页").arg(page));
    }
}

class PrevFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Set before the form is made, so that settings kept under this path go to the temporary
        // directory and not to the user's own.
        qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
        form = new TPrevForm;
        form->printer().setOutputFormat(QPrinter::PdfFormat);
        form->printer().setOutputFileName(m_config.filePath("report.pdf"));
        form->connectPrintJob([](QPrinter& printer) { paintPages(printer, 3); });
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    }
    void TearDown() override
    {
        // The form may already have deleted itself after closing. The guarded pointer is then null
        // and the delete does nothing.
        delete form.data();
        qunsetenv("XDG_CONFIG_HOME");
    }
    QString status() const { return form->sbarPrint->currentMessage(); }

    QTemporaryDir m_config;
    QPointer<TPrevForm> form;
};

TEST_F(PrevFormTest, PagesAndStatusBar)
{
    // The text before any paging has no space after the comma, while the text after a paging
    // button has one; both are matched exactly.
    EXPECT_EQ(status(), "总共3页,第1页");
    Click(form->sbtnEnd);
    EXPECT_EQ(status(), "总共3页, 第3页");
    // Next on the last page stays there, as Previous does on the first one below.
    Click(form->sbtnNext);
    EXPECT_EQ(form->OwnQRPre->currentPage(), 3);
    EXPECT_EQ(status(), "总共3页, 第3页");
    Click(form->sbtnPre);
    EXPECT_EQ(status(), "总共3页, 第2页");
    Click(form->sbtnFirst);
    Click(form->sbtnPre);
    EXPECT_EQ(status(), "总共3页, 第1页");

    Click(form->sbtn100);
    EXPECT_DOUBLE_EQ(form->OwnQRPre->zoomFactor(), 1.0);
    Click(form->sbtnAll);
    EXPECT_EQ(form->OwnQRPre->zoomMode(), QPrintPreviewWidget::FitInView);
    // Both buttons stay hidden until the code that uses the preview shows them.
    EXPECT_FALSE(form->Button_Set->isVisible());
    EXPECT_FALSE(form->Button_Excel->isVisible());
}

// Whether the top left corner of the paper of the page (1 to 3) is in view.
bool pageTopShown(TPrevForm& form, int page)
{
    auto* view = form.OwnQRPre->findChild<QGraphicsView*>();
    QList<QPointF> corners;
    // Items without a parent stand for the pages. The scene returns them in stacking order, so
    // they are sorted from top to bottom before page - 1 is used as an index.
    for (QGraphicsItem* item : view->scene()->items())
        if (!item->parentItem())
            corners << item->pos();
    std::sort(corners.begin(), corners.end(), [](const QPointF& a, const QPointF& b) { return a.y() < b.y(); });
    const QRectF shown = view->mapToScene(view->viewport()->rect()).boundingRect();
    // The point is moved one unit inside the corner so that rounding at the edge of the view does
    // not decide the result. A page that is not in the scene gives false.
    return page <= corners.size() && shown.contains(corners.at(page - 1) + QPointF(1, 1));
}

TEST_F(PrevFormTest, OneToOneShowsTheTopOfThePage)
{
    // Lets pending layout and scroll events finish before the view's position is read.
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(form->OwnQRPre->zoomFactor(), 1.0);
    EXPECT_TRUE(pageTopShown(*form, 1));

    Click(form->sbtnNext);
    // Fitting the page and returning to 100% must come back to the top of page 2, not to the start
    // of the document.
    Click(form->sbtnAll);
    Click(form->sbtn100);
    EXPECT_EQ(form->OwnQRPre->currentPage(), 2);
    EXPECT_TRUE(pageTopShown(*form, 2));
    EXPECT_FALSE(pageTopShown(*form, 1));
}

TEST_F(PrevFormTest, KeysPrintZoomAndClose)
{
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    Click(form->sbtn100);
    QTest::keyClick(form, Qt::Key_Up, Qt::ControlModifier);
    // Each key press changes the zoom by 0.01: up to 1.01, then two steps down to 0.99. Repeated
    // steps in floating point need a tolerance.
    EXPECT_NEAR(form->OwnQRPre->zoomFactor(), 1.01, 1e-9);
    QTest::keyClick(form, Qt::Key_Down, Qt::ControlModifier);
    QTest::keyClick(form, Qt::Key_Down, Qt::ControlModifier);
    EXPECT_NEAR(form->OwnQRPre->zoomFactor(), 0.99, 1e-9);

    ScopedModalScript dialogs;
    dialogs.then([](QDialog& dialog) {
        EXPECT_NE(qobject_cast<QPageSetupDialog*>(&dialog), nullptr);
        return static_cast<int>(QDialog::Rejected);
    });
    QTest::keyClick(form, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(dialogs.opened(), 1);

    // Without a printer the pages go into the PDF file the save dialog takes, here the one the
    // printer named.
    QStringList shown;
    // The lambda refers to a local list, so the previous opener must be restored before this test
    // ends.
    const FileOpener previous = SetFileOpener([&](const QString& file) {
        shown << file;
        return true;
    });
    {
        ScopedSaveDialogs saves(m_config.path());
        QTest::keyClick(form, Qt::Key_F11);
        EXPECT_EQ(saves.proposed, QStringList{m_config.filePath("report.pdf")});
    }
    SetFileOpener(previous);
    EXPECT_EQ(shown, QStringList{m_config.filePath("report.pdf")});
    EXPECT_FALSE(QFile::exists(m_config.filePath("report.pdf.partial")));
    QFile pdf(m_config.filePath("report.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // The class [^s] leaves out the /Pages node of the PDF, so only the single page objects are
    // counted.
    EXPECT_EQ(QString::fromLatin1(bytes).count(QRegularExpression("/Type\\s*/Page[^s]")), 3);

    // While the close button is disabled its key must not close the window either.
    form->CloseSB->setEnabled(false);
    QTest::keyClick(form, Qt::Key_F4);
    EXPECT_TRUE(form->isVisible());
    form->CloseSB->setEnabled(true);
    QTest::keyClick(form, Qt::Key_Escape);
    // The form is deleted through a posted event, which no event loop would deliver here, so it is
    // sent by hand before the pointer is checked.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull());
}

// Answers the option window with the option at `index`, recording what it offered.
ModalHandler chooseOption(int index, QStringList* offered = nullptr, int* preselected = nullptr)
{
    // The captures are copies because the handler runs after this function has returned. The two
    // output pointers must still be valid when the dialog opens.
    return [=](QDialog& dialog) {
        auto& options = static_cast<TSelectItemQueryForm&>(dialog);
        ShowToUser(options);
        const QList<QRadioButton*> buttons = options.RadioGroup->findChildren<QRadioButton*>();
        for (int i = 0; i < buttons.size(); ++i) {
            if (offered)
                offered->append(buttons[i]->text());
            if (preselected && buttons[i]->isChecked())
                *preselected = i;
        }
        EXPECT_EQ(dialog.windowTitle(), "打印设置");
        Click(buttons.at(index));
        Click(options.Button_ok);
        return dialog.result();
    };
}

TEST_F(PrevFormTest, PrintSettingChoiceIsStoredPerReport)
{
    ScopedPresenter boxes;
    ScopedModalScript dialogs;
    form->PrintSetMode = true;
    form->PrintSetKey = "RepMoneyAccountList";
    form->PrintSetItems = "A4;;A4横向打印;设置:自定义纸张";
    form->Button_Set->show();  // as the window that asks for the choice does
    QStringList offered;
    int preselected = -1;
    dialogs.then(chooseOption(1, &offered, &preselected));
    Click(form->Button_Set);
    // The list is split at semicolons, the empty part is dropped and the prefix 设置: is not shown.
    // The four parts therefore give three options, numbered 0 to 2.
    EXPECT_EQ(offered, QStringList({"A4", "A4横向打印", "自定义纸张"}));
    EXPECT_EQ(preselected, 0);
    EXPECT_EQ(ReadRegString("RepMoneyAccountList"), "1");
    EXPECT_EQ(boxes->last().text, kReopen);
    EXPECT_EQ(form->PrintSetIndex, 1);

    // The current choice again: nothing written, no box.
    WriteRegString("RepMoneyAccountList", "");
    boxes->boxes.clear();
    dialogs.then(chooseOption(1));
    Click(form->Button_Set);
    EXPECT_TRUE(boxes->boxes.empty());
    EXPECT_EQ(ReadRegString("RepMoneyAccountList"), "");

    // Option 2 is the one with the 设置: prefix, and its number is stored under the key with Set
    // added, not under the plain key.
    dialogs.then(chooseOption(2));
    Click(form->Button_Set);
    EXPECT_EQ(ReadRegString("RepMoneyAccountListSet"), "2");

    form->PrintSetItems.clear();
    Click(form->Button_Set);
    // With no items the button opens nothing, so the count stays at the three dialogs above.
    EXPECT_EQ(dialogs.opened(), 3);
}

class MarginDialogTest : public SchemaDatabaseTest {
protected:
    void SetUp() override
    {
        SchemaDatabaseTest::SetUp();
        // The form keeps a pointer to the report, which is declared before it so that it is
        // destroyed after it.
        form.MarginReport = &report;
        // Both sums match the report's starting margins: 10 + 10 and 12 + 8.
        form.VertMarginSum = 20;
        form.HorzMarginSum = 20;
        form.Button_Set->show();  // as the list report that asks for margins does
        ShowToUser(form);
    }
    QVariantList storedRow()
    {
        // The row is looked up under the report's current name, so renaming the report changes
        // which row is read. No row gives an empty list.
        return SelectFirstRow(kMainDatabaseName,
                              "SELECT TOP_MARGIN, BUTTOM_MARGIN, LEFT_MARGIN, RIGHT_MARGIN FROM SYS_PRINT_TABLE "
                              "WHERE PRINT_NAME = ?",
                              {report.name})
            .toList();
    }
    // Types the top and left margins and confirms.
    static ModalHandler typeMargins(QString top, QString left, QString* bottomShown = nullptr)
    {
        return [=](QDialog& dialog) {
            auto& margins = static_cast<TSetPrintForm&>(dialog);
            ShowToUser(margins);
            margins.KXEdit1->clear();
            // Typed as keys, so the input filter and the update of the opposite margin take part
            // as they do for a user.
            QTest::keyClicks(margins.KXEdit1, top);
            if (bottomShown)
                *bottomShown = margins.KXEdit2->text();
            margins.KXEdit3->clear();
            QTest::keyClicks(margins.KXEdit3, left);
            Click(margins.Button_ok);
            return dialog.result();
        };
    }

    TFixedReport report{"QuickRepRoomList", 10, 10, 12, 8, {}};
    TPrevForm form;
};

TEST_P(MarginDialogTest, KeepsTheSumsAndStoresTheMargins)
{
    ScopedPresenter boxes;
    ScopedModalScript dialogs;
    QString bottomShown;
    dialogs.then(typeMargins("5", "7", &bottomShown));
    Click(form.Button_Set);
    // The opposite margin is the sum minus the typed one: 20 - 5 = 15, and for the left one 20 - 7
    // = 13 on the right.
    EXPECT_EQ(bottomShown, "15");
    EXPECT_EQ(boxes->texts(), QStringList({kReopen}));
    EXPECT_DOUBLE_EQ(report.topMargin, 5);
    EXPECT_DOUBLE_EQ(report.bottomMargin, 15);
    EXPECT_DOUBLE_EQ(report.leftMargin, 7);
    EXPECT_DOUBLE_EQ(report.rightMargin, 13);
    QVariantList row = storedRow();
    ASSERT_EQ(row.size(), 4);
    EXPECT_DOUBLE_EQ(row[0].toDouble(), 5);
    EXPECT_DOUBLE_EQ(row[3].toDouble(), 13);

    report.name = "O'Brien报表";  // a name with a quote is a value like any other
    dialogs.then(typeMargins("8", "9"));
    Click(form.Button_Set);
    // The second save under the same name must update its row. Together with the first report that
    // leaves two rows, and the bottom margin becomes 20 - 6 = 14.
    dialogs.then(typeMargins("6", "9"));
    Click(form.Button_Set);
    row = storedRow();
    ASSERT_EQ(row.size(), 4);
    EXPECT_DOUBLE_EQ(row[0].toDouble(), 6);
    EXPECT_DOUBLE_EQ(row[1].toDouble(), 14);
    EXPECT_EQ(SelectFirstValue(kMainDatabaseName, "SELECT COUNT(*) FROM SYS_PRINT_TABLE").toInt(), 2);
}

TEST_P(MarginDialogTest, RefusesMarginsThatAreNotAboveZero)
{
    ScopedPresenter boxes;
    ScopedModalScript dialogs;
    struct Case {
        QString top, left;
        QString message;
    };
    // A typed margin can be refused for its opposite: a top of 25 leaves 20 - 25 = -5 at the
    // bottom, and a left of 20 leaves 0 on the right.
    const Case cases[] = {{"", "5", "必须输入上边距"},         {"0", "5", "上边距不能小于等于零"},
                          // The integer filter lets a sign through: alone it is no number.
                          {"-", "5", "上边距是错误的数据"},    {"-5", "5", "上边距不能小于等于零"},
                          {"5", "-", "左边距是错误的数据"},
                          {"25", "5", "下边距不能小于等于零"}, {"5", "", "必须输入左边距"},
                          {"5", "0", "左边距不能小于等于零"},  {"5", "20", "右边距不能小于等于零"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        boxes->boxes.clear();
        // Capturing by reference works because the click below runs the handler within the same
        // pass of the loop.
        dialogs.then([&](QDialog& dialog) {
            const int result = typeMargins(c.top, c.left)(dialog);
            EXPECT_EQ(result, 0);  // still open
            EXPECT_EQ(boxes->texts().value(0), c.message);
            auto& margins = static_cast<TSetPrintForm&>(dialog);
            // A refused dialog stays open, so it must be closed here or the click on the settings
            // button would not return.
            Click(margins.Button_Close);
            return dialog.result();
        });
        Click(form.Button_Set);
        EXPECT_TRUE(storedRow().isEmpty());
    }
    // None of the refused entries may have touched the report.
    EXPECT_DOUBLE_EQ(report.topMargin, 10);

    form.MarginReport = nullptr;
    Click(form.Button_Set);
    EXPECT_EQ(boxes->last().text, "没有报表对象");
}

TEST_P(MarginDialogTest, ExcelButtonExportsTheReportRows)
{
    // The number has 11 digits, more than a 32-bit integer holds, and must arrive in the sheet
    // digit for digit.
    exec("INSERT INTO SYS_ID_TABLE (NAME_ID, AUTO_ID) VALUES (?, ?)", {"房间编号", "12345678901"});
    TDataSet rows;
    rows.setSql("SELECT NAME_ID, AUTO_ID FROM SYS_ID_TABLE WHERE NAME_ID = ?");
    rows.setPositionalParams({"房间编号"});
    rows.open();
    QStringList opened;
    const OpenWorkbookHook previous = SetOpenWorkbookHook([&](const QString& file) {
        opened.append(file);
        return true;
    });
    form.KXExcel->DataSet = &rows;
    form.KXExcel->ReportName = "房间清单";
    form.ExcelID = true;
    form.ExcelFields = {{"NAME_ID", "名称"}, {"AUTO_ID", "值"}};
    form.ExcelFooters = {{"1", "户数"}};
    form.Button_Excel->show();
    QTemporaryDir out;
    ScopedSaveDialogs saves(out.path());
    Click(form.Button_Excel);
    // Restored before the assertion, which can leave the test early while the hook still refers to
    // the local list.
    SetOpenWorkbookHook(previous);
    ASSERT_EQ(opened.size(), 1);
    const XlsxSheet sheet = ReadFirstSheet(opened[0]);
    // Column A holds the row number, so the two fields go to B and C. Row 1 has the titles, row 2
    // the data, and the footer follows with its label above its value.
    EXPECT_EQ(sheet.text("A1"), "序号");
    EXPECT_EQ(sheet.text("C2"), "12345678901");
    EXPECT_EQ(sheet.text("B3"), "户数");
    EXPECT_EQ(sheet.text("B4"), "1");
}

// Parameterised tests run only once their suite is instantiated, which happens here.
TENEMO_ON_EVERY_ENGINE(MarginDialogTest);

}  // namespace
