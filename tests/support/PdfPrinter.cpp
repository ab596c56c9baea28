#include "support/PdfPrinter.h"

#include "component/export/ExportFiles.h"

#include <QFile>
#include <QPrinter>
#include <QProcess>

ScopedPdfPrinter::ScopedPdfPrinter()
{
    m_previous = SetReportPrinterFactory([this] {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(file());
        return printer;
    });
}

ScopedPdfPrinter::~ScopedPdfPrinter() { SetReportPrinterFactory(m_previous); }

QStringList ScopedPdfPrinter::pages() const { return PdfPages(file()); }

ScopedNoPrinter::ScopedNoPrinter()
    : m_previous(SetReportPrinterFactory([] { return std::unique_ptr<QPrinter>(); })),
      m_saves(std::make_unique<ScopedSaveDialogs>(m_folder.path())),
      m_previousOpener(SetFileOpener([this](const QString& file) {
          m_shown << file;
          return true;
      }))
{
}

ScopedNoPrinter::~ScopedNoPrinter()
{
    // Undone in the reverse order of the constructor, while m_folder still exists.
    SetFileOpener(m_previousOpener);
    m_saves.reset();
    SetReportPrinterFactory(m_previous);
}

QStringList ScopedNoPrinter::pages() const { return m_shown.isEmpty() ? QStringList() : PdfPages(m_shown.last()); }

QStringList PdfPages(const QString& file)
{
    if (!QFile::exists(file))
        return {};
    QProcess process;
    process.start("pdftotext", {"-layout", "-enc", "UTF-8", file, "-"});
    // A program that cannot start, runs longer than 30 seconds or exits with an error gives the
    // same empty list as a missing file.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    // pdftotext ends each page with a form feed: "A\fB\f" splits into "A", "B" and "", and the
    // empty rest is dropped.
    QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split(u'\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

testing::AssertionResult PageHoldsFilled(const QString& page, const QStringList& texts)
{
    QStringList missing;
    for (const QString& text : texts)
        if (!page.contains(text))
            missing << text;
    // Any '[' on the page counts as an unfilled field, so the printed data must not contain one.
    if (missing.isEmpty() && !page.contains(u'['))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << (missing.isEmpty() ? QString("an unfilled field") : missing.join(", ")).toStdString()
                                       << " in\n" << page.toStdString();
}
