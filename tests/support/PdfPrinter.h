#pragma once
// Reports printed into a PDF file instead of a printer, and the file read back with poppler's
// pdftotext: its text, page by page.

#include "report/ReportPrinting.h"
#include "support/SaveDialogs.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

class ScopedPdfPrinter {
public:
    ScopedPdfPrinter();
    ~ScopedPdfPrinter();
    ScopedPdfPrinter(const ScopedPdfPrinter&) = delete;
    ScopedPdfPrinter& operator=(const ScopedPdfPrinter&) = delete;

    QString file() const { return m_folder.filePath("report.pdf"); }
    // One text per page, in reading order with the layout kept; empty when there is no file.
    QStringList pages() const;

private:
    QTemporaryDir m_folder;
    ReportPrinterFactory m_previous;
};

// No printer installed: a print writes the PDF file chosen in the exports' save dialog, which this
// answers with the proposed name in its own folder, and then shows the file, which this notes.
class ScopedNoPrinter {
public:
    ScopedNoPrinter();
    ~ScopedNoPrinter();
    ScopedNoPrinter(const ScopedNoPrinter&) = delete;
    ScopedNoPrinter& operator=(const ScopedNoPrinter&) = delete;

    // The files written and shown, in order.
    const QStringList& shown() const { return m_shown; }
    // The pages of the last file shown; empty when none was.
    QStringList pages() const;

private:
    QTemporaryDir m_folder;
    ReportPrinterFactory m_previous;
    std::unique_ptr<ScopedSaveDialogs> m_saves;
    std::function<bool(const QString&)> m_previousOpener;
    QStringList m_shown;
};

// The text of a PDF file, one text per page, in reading order with the layout kept.
QStringList PdfPages(const QString& file);

// Whether the page's text holds every one of the texts and no field left unfilled ("[…]" of a
// detail field its data sets lack); the failure names what is missing and shows the page.
testing::AssertionResult PageHoldsFilled(const QString& page, const QStringList& texts);
