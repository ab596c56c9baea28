// The template edited from a preview ("修改模板") where the engine allows it, and the engine's own
// preview and design operations over its template file and binding script.
#include "DesignerScript.h"
#include "ReportEngineFixture.h"
#include "foundation/MessageBoxes.h"
#include "report/ReportPreviewForm.h"
#include "report/ReportPrinting.h"
#include "report/ReportTemplateFiles.h"
#include "report/design/EngineDesign.h"
#include "report/design/LattixForm.h"
#include "support/DialogScript.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

const TemplateRows kList = {
    {"<单位名称>", "`PAGENUM/"},
    {"`序号", "[名称]", "[金额]"},
};

// Holds what the dialogs' handlers note, because a handler runs inside PreviewReport and the test
// compares its findings only after that call has returned.
class PreviewTemplateEdit : public ReportEngineTest {
protected:
    void SetUp() override
    {
        ReportEngineTest::SetUp();
        addLines(20);
        openDetail();
        // Resolves the paths that the binding script names: the two known ones lead to the
        // fixture's own data sets, and another path gives null.
        report.Bindings.DataSetOfPath = [this](const QString& path) -> TDataSet* {
            return path == "BillLines" ? &detail : path == "BillHead" ? &master : nullptr;
        };
    }

    // Writes the rows as a template file and returns its path; a second call with the same name
    // overwrites the first file, which gives the next pass a fresh template.
    QString writeTemplate(const TemplateRows& rows, const QString& name = "清单.Rep")
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(TemplateStream(rows, 300));
        return path;
    }

    // Opens the template through the preview's button on page 2 and notes what the preview shows
    // afterwards: its page number, its first page's heading, the count of its pages.
    ModalHandler editThroughThePreview(const QString& text)
    {
        return [this, text](QDialog& dialog) {
            auto& preview = dynamic_cast<TReportPreviewForm&>(dialog);
            ShowToUser(preview);
            Click(preview.NextPageBtn);
            // Must be queued before EditEptk is clicked: the click opens the designer, which takes
            // this handler, and returns once the designer has closed.
            script.then(RetypeFirstCellAndSave(text, &designerPreview));
            Click(preview.EditEptk);
            pageAfter = preview.CurrentPage();
            headingShown = report.Page.LineCount() > 0 ? report.Page.Line(0)->Cell(0)->Text() : QString();
            pagesAfter = preview.PageCount();
            return int(QDialog::Rejected);
        };
    }

    ScopedModalScript script;
    QTemporaryDir folder;
    bool designerPreview = true;
    int pageAfter = 0;
    int pagesAfter = 0;
    QString headingShown;
};

TEST_P(PreviewTemplateEdit, TheEditButtonShowsOnlyForAnEngineThatAllowsEditing)
{
    load(kList, 300);
    for (const bool allowed : {false, true}) {
        report.EditEpt = allowed;
        // Starts at the wrong answer, so a preview that never ran its handler fails the comparison
        // below.
        bool shown = !allowed;
        script.then([&](QDialog& dialog) {
            auto& preview = dynamic_cast<TReportPreviewForm&>(dialog);
            ShowToUser(preview);
            // isHidden() tells the button's own state; isVisible() would also be false while the
            // window around it is not on screen.
            shown = !preview.EditEptk->isHidden();
            EXPECT_EQ(preview.EditEptk->text(), "修改模板");
            return int(QDialog::Rejected);
        });
        ASSERT_GT(PreviewReport(report, true), 0);
        EXPECT_EQ(shown, allowed);
    }
    EXPECT_EQ(script.unexpected(), 0);
}

TEST_P(PreviewTemplateEdit, ATemplateChangedInTheDesignerShowsInThePagesBuiltAgain)
{
    // The template read from a stream is edited as a stream; one read from a file in its file.
    for (const bool fromFile : {false, true}) {
        // Written in the stream pass too, where it serves as the witness that must stay unchanged.
        const QString path = writeTemplate(kList);
        if (fromFile) {
            report.SetReportFile(path);
        } else {
            report.SetReportFile({});
            load(kList, 300);
        }
        report.EditEpt = true;
        // Each pass types its own heading, so text left over from the stream pass cannot satisfy
        // the file pass.
        const QString heading = fromFile ? "文件里的清单" : "收费清单";
        script.then(editThroughThePreview(heading));
        const int shown = PreviewReport(report, true);
        ASSERT_GT(shown, 1);
        EXPECT_FALSE(designerPreview) << "the designer opened from a preview previews nothing itself";
        EXPECT_EQ(pageAfter, 1) << "the first page of the pages built again";
        EXPECT_EQ(pagesAfter, shown);
        EXPECT_EQ(headingShown, heading);
        EXPECT_EQ(report.Template.Line(0)->Cell(0)->Text(), heading) << "the engine holds the changed template";
        // Reads the file from disk again, since the engine's own copy of the template would not
        // show whether the save reached it.
        TReportTemplate stored;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        ASSERT_TRUE(LoadTemplateFromStream(stored, file.readAll()));
        EXPECT_EQ(stored.Line(0)->Cell(0)->Text(), fromFile ? heading : "<单位名称>")
            << "a stream template leaves the file alone";
    }
    EXPECT_EQ(script.unexpected(), 0);
    EXPECT_TRUE(boxes->boxes.empty());
}

TEST_P(PreviewTemplateEdit, TheEnginesOwnPreviewNeedsATemplateFileOrABindingScript)
{
    const QString list = writeTemplate(kList);
    // A template of no detail line needs no data set.
    const QString heading = writeTemplate({{"<单位名称>", "`PAGENUM/"}}, "标题.Rep");
    const QStringList bindings = {"SetDataSet(D,BillLines);", "SetDataSet(M,BillHead);"};
    struct Case {
        bool file;
        bool setData;
    };
    for (const Case c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
        // The list is taken only together with a script, as its detail line needs D; a file
        // without a script uses the heading alone.
        report.SetReportFile(!c.file ? QString() : c.setData ? list : heading);
        report.SetSetData(c.setData ? bindings : QStringList());
        // Handed in before, and dropped: only the script registers data sets.
        report.AddDataSet("D", &master);
        // A template loaded from a stream does not count as a file: the first case is refused
        // although one is loaded here.
        if (!c.file) {
            ASSERT_TRUE(report.LoadReportStream(TemplateStream(kList, 300)));
        }
        boxes->boxes.clear();
        // Both start true and are expected false, so the checks after the preview also prove that
        // the handler ran.
        bool printable = true, pageSettings = true;
        QString firstItem;
        // No handler is queued for the refused case, which must end in a message box and open no
        // preview.
        if (c.file || c.setData) {
            script.then([&](QDialog& dialog) {
                auto& preview = dynamic_cast<TReportPreviewForm&>(dialog);
                ShowToUser(preview);
                printable = preview.PrintBtn->isEnabled();
                pageSettings = preview.SpeedButton1->isEnabled();
                EXPECT_TRUE(preview.EditEptk->isHidden());
                firstItem = report.Page.LineCount() > 1 ? report.Page.Line(1)->Cell(1)->Text() : QString("-");
                return int(QDialog::Rejected);
            });
        }
        const int shown = StandAlonePreview(report);
        const std::string label = std::string(c.file ? "file" : "no file") + (c.setData ? ", script" : ", no script");
        if (!c.file && !c.setData) {
            EXPECT_EQ(shown, 0) << label;
            ASSERT_EQ(boxes->boxes.size(), 1u) << label;
            EXPECT_EQ(boxes->last().text, "ReportFile或SetData属性未填列，不能预览");
            EXPECT_EQ(boxes->last().title, kInfoTitle);
            continue;
        }
        EXPECT_GT(shown, 0) << label;
        EXPECT_FALSE(printable) << label;
        EXPECT_FALSE(pageSettings) << label;
        // 物品1 comes from the detail data set, so it shows that the script's D replaced the master
        // handed in above; the dash stands for a page of one line.
        EXPECT_EQ(firstItem, c.setData ? "物品1" : "-") << label;
        EXPECT_TRUE(report.PageStreams.empty()) << "the pages go with the preview";
    }
    EXPECT_EQ(script.unexpected(), 0);
}

TEST_P(PreviewTemplateEdit, TheEnginesDesignOpensItsTemplateFileWithItsFields)
{
    const QString path = writeTemplate(kList);
    for (const bool withFile : {true, false}) {
        report.SetReportFile(withFile ? path : QString());
        // Neither pass expects -1, so a designer that never opened is noticed.
        int lines = -1;
        QString caption, file;
        QStringList masters;
        script.then(Acting<TLattixForm>([&](TLattixForm& designer) {
            lines = designer.ReportControl1->Model.LineCount();
            caption = designer.windowTitle();
            file = designer.TemplateFileName;
            for (int i = 0; i < designer.MasterListBox->count(); ++i)
                masters << designer.MasterListBox->item(i)->text();
            EXPECT_TRUE(designer.Preview1->isEnabled());
            designer.Exit1->trigger();
        }));
        EditReport(report);
        EXPECT_EQ(lines, withFile ? 2 : 0);
        EXPECT_EQ(file, withFile ? path : QString());
        // The caption shows the path with the platform's separators, while TemplateFileName keeps
        // the form it was given.
        EXPECT_EQ(caption, withFile ? QDir::toNativeSeparators(path) : QString(kNoTemplateCaption));
        // The field names are the same in both passes, so they do not depend on a template file
        // being open.
        EXPECT_EQ(masters, (QStringList{"金额", "户名", "应交", "利率"}));
    }
    EXPECT_EQ(script.unexpected(), 0);
}

}  // namespace

TENEMO_ON_EVERY_ENGINE(PreviewTemplateEdit);
