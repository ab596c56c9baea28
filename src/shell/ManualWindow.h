#pragma once
// The program's own reader of the operating manual, for a desktop without a program for HTML
// pages: a browser of the manual's pages and pictures with back, forward and the index.

#include <QWidget>

class QTextBrowser;

class TManualWindow : public QWidget {
    Q_OBJECT
public:
    explicit TManualWindow(const QString& indexFile, QWidget* parent = nullptr);

    // Shows the one reader on the index page, creating it when none is open.
    static TManualWindow* ShowManual(const QString& indexFile);

    QTextBrowser* Browser() const { return m_browser; }

private:
    QTextBrowser* m_browser = nullptr;
};
