#pragma once
// The manual's pages as the program's own reader shows them. The text engine knows no figure
// element and draws a picture at its own size, so each figure becomes a block of its own (the
// picture, its caption below) and every picture is scaled down to the visible width, again
// whenever the window's width changes.

#include <QTextBrowser>

class TManualBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit TManualBrowser(QWidget* parent = nullptr);

    QVariant loadResource(int type, const QUrl& name) override;

    // The page's figures as blocks the text engine lays out: exposed for the reader's test.
    static QString WithFigureBlocks(const QString& html);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Scales every picture of the page to at most the visible width, keeping its proportions.
    void fitPictures();
};
