#include "shell/ManualBrowser.h"

#include <algorithm>
#include <cmath>

#include <QImage>
#include <QPixmap>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>

namespace {

// A picture as the document keeps it: read from the file's bytes, or made already.
QImage imageOf(const QVariant& resource)
{
    switch (resource.typeId()) {
    case QMetaType::QImage: return resource.value<QImage>();
    case QMetaType::QPixmap: return resource.value<QPixmap>().toImage();
    case QMetaType::QByteArray: return QImage::fromData(resource.toByteArray());
    default: return {};
    }
}

}  // namespace

TManualBrowser::TManualBrowser(QWidget* parent) : QTextBrowser(parent)
{
    connect(this, &QTextBrowser::sourceChanged, this, [this] { fitPictures(); });
}

QString TManualBrowser::WithFigureBlocks(const QString& html)
{
    QString text = html;
    // The page's line height is a share of each line's own height, so the picture's line would
    // stand far taller than the picture and leave a gap above its caption.
    text.replace(QRegularExpression("<figure[^>]*>"), "<p align=\"center\" style=\"line-height:100%;\">");
    text.replace("</figure>", "</p>");
    text.replace(QRegularExpression("<figcaption[^>]*>"), "<br/><span style=\"color:#555555;\">");
    text.replace("</figcaption>", "</span>");
    return text;
}

const QList<TManualBrowser::QuoteMarks>& TManualBrowser::QuoteMarksOfClasses()
{
    static const QList<QuoteMarks> marks{{"msg", "「", "」"}, {"win", "【", "】"}};
    return marks;
}

QString TManualBrowser::WithQuoteMarks(const QString& html)
{
    QString text = html;
    for (const QuoteMarks& marks : QuoteMarksOfClasses()) {
        // The quoted texts hold no element of their own name, so the first closing tag ends them.
        const QRegularExpression element(QString(R"re((<(\w+)[^>]*\bclass="%1"[^>]*>)(.*?)(</\2>))re").arg(marks.kind),
                                         QRegularExpression::DotMatchesEverythingOption);
        text.replace(element, "\\1" + marks.open + "\\3" + marks.close + "\\4");
    }
    return text;
}

QVariant TManualBrowser::loadResource(int type, const QUrl& name)
{
    QVariant resource = QTextBrowser::loadResource(type, name);
    if (type == QTextDocument::HtmlResource && resource.isValid()) {
        const QString html = resource.typeId() == QMetaType::QByteArray ? QString::fromUtf8(resource.toByteArray())
                                                                         : resource.toString();
        return WithFigureBlocks(WithQuoteMarks(html));
    }
    return resource;
}

void TManualBrowser::resizeEvent(QResizeEvent* event)
{
    QTextBrowser::resizeEvent(event);
    fitPictures();
}

void TManualBrowser::fitPictures()
{
    QTextDocument* page = document();
    // While no vertical scroll bar shows, its room stays free: its coming then narrows nothing,
    // and the pictures are not fitted again in a loop of bar shown and bar hidden.
    const QScrollBar* bar = verticalScrollBar();
    const qreal barRoom = bar->isVisibleTo(this) ? 0 : bar->sizeHint().width();
    const qreal visible = viewport()->width() - barRoom - 2 * page->documentMargin();
    for (QTextBlock block = page->begin(); block.isValid(); block = block.next()) {
        // The paragraph's own margins (the page's body margins among them) narrow its lines.
        const QTextBlockFormat paragraph = block.blockFormat();
        const qreal room = std::max<qreal>(std::floor(visible - paragraph.leftMargin() - paragraph.rightMargin()
                                                      - paragraph.indent() * page->indentWidth()
                                                      - std::max<qreal>(paragraph.textIndent(), 0)),
                                           50);
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid() || !fragment.charFormat().isImageFormat())
                continue;
            QTextImageFormat picture = fragment.charFormat().toImageFormat();
            const QImage image = imageOf(page->resource(QTextDocument::ImageResource, QUrl(picture.name())));
            if (image.isNull())
                continue;
            const qreal width = std::min<qreal>(image.width(), room);
            if (qFuzzyCompare(picture.width(), width))
                continue;
            picture.setWidth(width);
            picture.setHeight(image.height() * width / image.width());
            QTextCursor cursor(page);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(picture);
        }
    }
}
