#pragma once
// The manual's pages as the program's own reader shows them. The text engine knows no figure
// element and draws a picture at its own size, so each figure becomes a block of its own (the
// picture, its caption below) and every picture is scaled down to the visible width, again
// whenever the window's width changes. The engine draws no generated content either, so the
// marks that the style sheet puts around a quoted message or window title in a browser are
// written into the page's text here.

#include <QTextBrowser>

class TManualBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit TManualBrowser(QWidget* parent = nullptr);

    QVariant loadResource(int type, const QUrl& name) override;

    // The page's figures as blocks the text engine lays out: exposed for the reader's test.
    static QString WithFigureBlocks(const QString& html);
    // Every element of class "msg" or "win" with its opening and closing mark written around its
    // text, the marks manual.css gives those classes in a browser.
    static QString WithQuoteMarks(const QString& html);
    struct QuoteMarks {
        QString kind, open, close;
    };
    static const QList<QuoteMarks>& QuoteMarksOfClasses();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Scales every picture of the page to at most the visible width inside its paragraph's
    // margins, keeping its proportions.
    void fitPictures();
};
