/*
 * Takes over the painting and the tooltip of a line edit while its text is a figure wider than the
 * box. ShowFiguresWhole puts one event filter on the box and gathers the tests in it. At a paint
 * or tooltip event the filter asks ShowsCutFigureMarks, and on a no the event goes on to the box
 * untouched. Measuring and drawing both take their rectangle from frameOption and textPlace, so
 * they agree on where the text lies.
 */
#include "component/edit/WholeFigureBox.h"

#include "component/edit/FittedFigure.h"

#include <QEvent>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolTip>
#include <algorithm>
#include <vector>

namespace {

// The margin QLineEdit keeps on either side of its text, and the room its cursor takes.
constexpr int kTextMargin = 2;
constexpr int kCursorRoom = 2;

QStyleOptionFrame frameOption(const QLineEdit& edit)
{
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.rect = edit.contentsRect();
    option.lineWidth = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    if (edit.isReadOnly())
        option.state |= QStyle::State_ReadOnly;
    option.features = QStyleOptionFrame::None;
    return option;
}

// Where the box draws its text.
QRect textPlace(const QLineEdit& edit, const QStyleOptionFrame& option)
{
    const QRect contents = edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
    // With a contents rectangle 100 wide and no text margins the place is 96 wide;
    // ShowsCutFigureMarks takes the cursor's 2 off as well, so a figure has to fit in 94.
    return contents.marginsRemoved(edit.textMargins()).adjusted(kTextMargin, 0, -kTextMargin, 0);
}

class WholeFigureFilter : public QObject {
public:
    // The box is the filter's parent: it deletes the filter with itself, and filterOf finds the
    // filter among its children.
    explicit WholeFigureFilter(QLineEdit* edit) : QObject(edit), m_edit(edit) {}

    void addTest(std::function<bool()> test) { m_tests.push_back(std::move(test)); }
    bool holdsFigures() const
    {
        return std::any_of(m_tests.begin(), m_tests.end(), [](const std::function<bool()>& test) { return test(); });
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only these two events are the filter's; others also reach it while the box is destroyed.
        const bool ours = event->type() == QEvent::Paint || event->type() == QEvent::ToolTip;
        if (watched != m_edit || !ours || !ShowsCutFigureMarks(*m_edit))
            return false;
        if (event->type() == QEvent::Paint) {
            // Returning true keeps the box from painting its own text over the marks, so
            // paintMarks has to draw the panel as well as the text.
            paintMarks();
            return true;
        }
        if (event->type() == QEvent::ToolTip) {
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), m_edit->text(), m_edit);
            return true;
        }
        return false;
    }

private:
    void paintMarks()
    {
        QPainter painter(m_edit);
        const QStyleOptionFrame option = frameOption(*m_edit);
        m_edit->style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, m_edit);
        const QRect place = textPlace(*m_edit, option);
        painter.setPen(m_edit->palette().color(m_edit->isEnabled() ? QPalette::Active : QPalette::Disabled,
                                               QPalette::Text));
        const Qt::Alignment horizontal = m_edit->alignment() & Qt::AlignHorizontal_Mask;
        painter.drawText(place, static_cast<int>(horizontal | Qt::AlignVCenter),
                         FittedFigure(m_edit->text(), QFontMetricsF(m_edit->font()), place.width()));
    }

    QLineEdit* m_edit;
    std::vector<std::function<bool()>> m_tests;
};

WholeFigureFilter* filterOf(const QLineEdit& edit)
{
    // The class has no Q_OBJECT macro, so dynamic_cast finds it here rather than qobject_cast.
    for (QObject* child : edit.children())
        if (auto* filter = dynamic_cast<WholeFigureFilter*>(child))
            return filter;
    return nullptr;
}

}  // namespace

void ShowFiguresWhole(QLineEdit* edit, std::function<bool()> holdsFigures)
{
    // A second call for the same box adds its test to the filter already there; the event filter
    // is installed once.
    WholeFigureFilter* filter = filterOf(*edit);
    if (!filter) {
        filter = new WholeFigureFilter(edit);
        edit->installEventFilter(filter);
    }
    filter->addTest(std::move(holdsFigures));
}

bool ShowsCutFigureMarks(const QLineEdit& edit)
{
    const QString text = edit.text();
    // A box in another echo mode does not display its text as it is, so it must not come out in
    // the tooltip either.
    if (edit.hasFocus() || text.isEmpty() || edit.echoMode() != QLineEdit::Normal || !IsFigureText(text))
        return false;
    if (FigureFits(text, QFontMetricsF(edit.font()), textPlace(edit, frameOption(edit)).width() - kCursorRoom))
        return false;
    const WholeFigureFilter* filter = filterOf(edit);
    // A figure that is too wide is not enough: without a filter, or with no test that says yes,
    // the box paints itself.
    return filter && filter->holdsFigures();
}
