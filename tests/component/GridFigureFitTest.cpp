// A figure too wide for its grid cell or footer is drawn whole or as "###" with the whole value in
// the tooltip, never with its leading digits cut off; amounts read at their two places.
#include "GridTestWindow.h"
#include "component/grid/GridFooter.h"
#include "support/WholeFigures.h"

#include <QApplication>
#include <QHelpEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QRegularExpression>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

namespace {

// Records the texts painted on it.
class TextRecorder : public QPaintDevice {
public:
    explicit TextRecorder(QSize size) : m_size(size), m_engine(texts) {}
    QStringList texts;
    QPaintEngine* paintEngine() const override { return &m_engine; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmWidthMM:
            return m_size.width() * 254 / 960;
        case PdmHeightMM:
            return m_size.height() * 254 / 960;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmNumColors:
            return INT_MAX;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    class Engine : public QPaintEngine {
    public:
        explicit Engine(QStringList& texts) : QPaintEngine(AllFeatures), m_texts(texts) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPath(const QPainterPath&) override {}
        using QPaintEngine::drawPolygon;
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawTextItem(const QPointF&, const QTextItem& item) override { m_texts << item.text(); }
        Type type() const override { return User; }

    private:
        QStringList& m_texts;
    };
    QSize m_size;
    mutable Engine m_engine;
};

QStringList paintedTexts(QWidget& widget)
{
    TextRecorder recorder(widget.size());
    widget.render(&recorder);
    return recorder.texts;
}

bool onlyMarks(const QString& text) { return !text.isEmpty() && text.count(u'#') == text.size(); }

// The tooltip a widget shows at a point.
QString tooltipAt(QWidget& widget, QPoint at)
{
    // A tooltip goes after a short delay; the last one must be gone before this one is asked.
    QToolTip::hideText();
    if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 3000))
        return "a tooltip that stays";
    QHelpEvent help(QEvent::ToolTip, at, widget.mapToGlobal(at));
    QApplication::sendEvent(&widget, &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

class GridFigureFitTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        exec(GridTestTableSql(engine()));
        exec("INSERT INTO GRID_TEST (ID, NAME, AMOUNT) VALUES ('A', 'B', ?)", {QString(kWide)});
    }
    std::unique_ptr<GridTestWindow> window(bool digitBoxes)
    {
        auto w = std::make_unique<GridTestWindow>("U1");
        w->grid->FormName.clear();
        w->field("AMOUNT").Footer = "@Sum";
        w->field("AMOUNT").Decimals = "2";
        w->field("AMOUNT").Financial = digitBoxes;
        w->field("AMOUNT").DigitCount = digitBoxes ? 8 : 0;
        w->open();
        w->show();
        return w;
    }
    static constexpr const char* kWide = "854999999914.50";
};

TEST_P(GridFigureFitTest, AnAmountWiderThanItsColumnIsDrawnWholeOrAsMarks)
{
    for (const bool digitBoxes : {false, true}) {
        SCOPED_TRACE(digitBoxes ? "digit boxes" : "plain");
        auto w = window(digitBoxes);
        TGridTableView& view = *w->grid->view();
        const int column = w->column("AMOUNT");
        for (const int width : {40, 70, 300}) {
            SCOPED_TRACE(width);
            w->header()->resizeSection(column, width);
            QApplication::processEvents();
            const QFontMetrics metrics(view.font());
            const bool fitsPlainly = metrics.horizontalAdvance(kWide) + 4 <= width;
            const bool fitsInBoxes = digitBoxes && (13 + 1) * (metrics.horizontalAdvance(u'0') + 4) <= width;

            // The cell: every text drawn is the whole figure, its digits one per box, or marks.
            const QStringList cell = paintedTexts(*view.viewport());
            const QStringList figures = cell.filter(QRegularExpression(R"([0-9#])"));
            ASSERT_FALSE(figures.isEmpty());
            if (fitsInBoxes) {
                EXPECT_EQ(figures.join(QString()), "05419999999458") << figures.join(u'|').toStdString();
            } else if (fitsPlainly) {
                EXPECT_EQ(figures, QStringList{kWide});
            } else {
                ASSERT_EQ(figures.size(), 1) << figures.join(u'|').toStdString();
                EXPECT_TRUE(onlyMarks(figures[0])) << figures[0].toStdString();
            }
            const QRect rect = view.visualRect(view.model()->index(0, column));
            const bool whole = fitsPlainly || fitsInBoxes;
            EXPECT_EQ(tooltipAt(*view.viewport(), rect.center()), whole ? QString() : QString(kWide));

            // The footer, the same figure at the same places.
            TGridFooter& footer = *w->grid->footer();
            const QStringList sums = paintedTexts(footer).filter(QRegularExpression(R"([0-9#])"));
            if (fitsInBoxes)
                EXPECT_EQ(sums.join(QString()), "05419999999458");
            else if (fitsPlainly)
                EXPECT_EQ(sums, QStringList{kWide});
            else
                EXPECT_TRUE(sums.size() == 1 && onlyMarks(sums[0])) << sums.join(u'|').toStdString();
            const QPoint underCell(rect.center().x() + view.viewport()->x(), footer.height() / 2);
            EXPECT_EQ(tooltipAt(footer, underCell), whole ? QString() : QString(kWide));
        }
    }
}

TEST_P(GridFigureFitTest, TextsAreNoFiguresAndKeepTheirOwnDrawing)
{
    exec("UPDATE GRID_TEST SET NAME = '幸福路一号楼二单元三室'");
    auto w = window(false);
    w->header()->resizeSection(w->column("NAME"), 30);
    QApplication::processEvents();
    EXPECT_TRUE(paintedTexts(*w->grid->view()->viewport()).contains("幸福路一号楼二单元三室"));
}

// At its default width a money column holds the largest amount it may keep (13 integer digits,
// its sign and places) whole, in its cells and in its footer, in plain figures and in digit boxes,
// whatever the rows in view hold.
TEST_P(GridFigureFitTest, AtItsDefaultWidthAMoneyColumnHoldsTheLargestAmountWhole)
{
    exec("UPDATE GRID_TEST SET AMOUNT = ?", {QString("-8888888888888.88")});
    exec("INSERT INTO GRID_TEST (ID, NAME, AMOUNT) VALUES ('B', 'C', 0)");
    for (const bool digitBoxes : {false, true}) {
        SCOPED_TRACE(digitBoxes ? "digit boxes" : "plain");
        auto w = std::make_unique<GridTestWindow>("U1");
        w->grid->FormName.clear();
        // Columns that are money by their names, as the cash book's are.
        w->query->setSql("SELECT ID, AMOUNT AS PRIOR_MONEY, AMOUNT AS TODAY_MONEY FROM GRID_TEST ORDER BY ID");
        w->fields->clear();
        w->fields->push_back(GridField("ID", "编号", "C"));
        for (const char* name : {"PRIOR_MONEY", "TODAY_MONEY"}) {
            TFieldsData d = GridField(name, name, "N");
            d.Footer = "@Sum";
            d.Decimals = "2";
            d.Financial = digitBoxes;
            d.DigitCount = digitBoxes ? 12 : 0;
            w->fields->push_back(d);
        }
        w->open();
        w->show();
        EXPECT_EQ(FiguresNotShownWhole(*w->grid), QStringList());
    }
}

TENEMO_ON_EVERY_ENGINE(GridFigureFitTest);

}  // namespace
