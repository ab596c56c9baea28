/*
 * Drives the print preview as a user would: the outer handler gets the open preview dialog, clicks
 * its buttons and returns a dialog code, which ends PreviewReport. Handlers are queued with
 * script.then before the call or click that opens their dialog, since that call blocks until the
 * dialog closes. A nested dialog's handler is therefore queued from inside the preview's handler.
 * Some results are kept in locals captured by reference and compared after the preview has gone;
 * script.unexpected() must end at 0.
 */
#include "ReportEngineFixture.h"
#include "foundation/ModalRunner.h"
#include "report/ReportPageView.h"
#include "report/ReportPreviewForm.h"
#include "report/design/PageSettingsForm.h"
#include "support/DialogScript.h"
#include "support/PdfPrinter.h"

#include <QApplication>
#include <QPrintDialog>
#include <QScreen>
#include <QScrollArea>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

const TemplateRows kList = {
    {"<单位名称>", "`PAGENUM/"},
    {"`序号", "[名称]", "[金额]"},
};

class PreviewActions : public ReportEngineTest {
protected:
    ScopedPdfPrinter pdf;
    ScopedModalScript script;
};

TEST_P(PreviewActions, PageSettingsBuildThePagesAgainForThisPrintOnly)
{
    addLines(20);
    load(kList, 300);
    // Both passes use the one loaded report; the cancelled one runs first and so meets a margin
    // nobody has changed.
    for (const bool accept : {false, true}) {
        int before = 0, after = 0, top = 0;
        script.then([&](QDialog& dialog) {
            auto& preview = dynamic_cast<TReportPreviewForm&>(dialog);
            ShowToUser(preview);
            before = preview.PageCount();
            // The preview is moved to page 2 first: accepted settings build the pages again and
            // return to page 1, cancelled ones keep the reader's place.
            Click(preview.NextPageBtn);
            script.then(Acting<TMarginkForm>([accept](TMarginkForm& form) {
                form.TopMargin->setValue(40);
                Click(form, accept ? "Button_ok" : "Button_cancel");
            }));
            Click(preview.SpeedButton1);
            after = preview.PageCount();
            top = report.Page.Line(0)->LineTop;
            EXPECT_EQ(preview.CurrentPage(), accept ? 1 : 2);
            return int(QDialog::Rejected);
        });
        ASSERT_GT(PreviewReport(report, true), 0);
        if (accept) {
            EXPECT_GT(after, before) << "a larger top margin leaves room for fewer rows";
            // The product is 139.66, so the first line starts at 140; without the change it starts
            // at 10.
            EXPECT_EQ(top, 140) << "Round(40 × 3.49158249158)";
        } else {
            EXPECT_EQ(after, before);
            EXPECT_EQ(top, 10);
        }
    }
    EXPECT_EQ(script.unexpected(), 0);
    EXPECT_TRUE(boxes->boxes.empty());
}

TEST_P(PreviewActions, ThePreviewOpensWithinTheScreenAndShowsTheWholePage)
{
    addLines(5);
    load(kList, 1038);  // an A4 page, taller than the smallest screen
    script.then([&](QDialog& dialog) {
        auto& preview = dynamic_cast<TReportPreviewForm&>(dialog);
        ShowToUser(preview);
        preview.show();
        // The geometry and the viewport size are settled only after the show events have run.
        QApplication::processEvents();
        EXPECT_TRUE(preview.screen() && preview.screen()->availableGeometry().contains(preview.geometry()));
        EXPECT_LT(preview.ZoomPercent(), 100) << "zoomed out to the screen";
        const QSize page = preview.ReportControl1->size();
        const QSize shown = preview.ScrollBox1->viewport()->size();
        EXPECT_LE(page.width(), shown.width());
        EXPECT_LE(page.height(), shown.height());
        preview.hide();
        return int(QDialog::Rejected);
    });
    ASSERT_GT(PreviewReport(report, true), 0);
    EXPECT_EQ(script.unexpected(), 0);
}

TEST_P(PreviewActions, APrintCanBeAbortedBetweenPages)
{
    addLines(30);
    load(kList, 200);
    int shownPages = 0;
    script.then([&](QDialog& dialog) {
        auto& preview = dynamic_cast<TReportPreviewForm&>(dialog);
        ShowToUser(preview);
        shownPages = preview.PageCount();
        EXPECT_FALSE(preview.SpeedButton2->isEnabled()) << "nothing prints yet";
        // Handler and timer are both set before PrintBtn is clicked, as that click returns only
        // when printing has ended; the zero timer fires once the event loop runs inside it.
        script.then([](QDialog&) { return int(QDialog::Accepted); });  // the printer dialog
        // The click arrives while the first page prints.
        QTimer::singleShot(0, preview.SpeedButton2, [&preview] {
            EXPECT_FALSE(preview.CloseBtn->isEnabled()) << "only the abort takes clicks while printing";
            Click(preview.SpeedButton2);
        });
        Click(preview.PrintBtn);
        EXPECT_FALSE(preview.SpeedButton2->isEnabled());
        EXPECT_TRUE(preview.CloseBtn->isEnabled());
        return int(QDialog::Rejected);
    });
    ASSERT_GT(PreviewReport(report, true), 0);
    // An abort can show only where pages remain after the first, so a short report would prove
    // nothing.
    ASSERT_GE(shownPages, 3);
    EXPECT_LT(pdf.pages().size(), shownPages);
    EXPECT_TRUE(boxes->boxes.empty()) << "an abort is no error";
    EXPECT_EQ(script.unexpected(), 0);
}

}  // namespace

TENEMO_ON_EVERY_ENGINE(PreviewActions);
