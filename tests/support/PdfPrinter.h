#pragma once
// Reports printed into a PDF file instead of a printer, and the file read back with poppler's
// pdftotext: its text, page by page.

#include "report/ReportPrinting.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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

// Whether the page's text holds every one of the texts and no field left unfilled ("[…]" of a
// detail field its data sets lack); the failure names what is missing and shows the page.
testing::AssertionResult PageHoldsFilled(const QString& page, const QStringList& texts);
