/*
 * Draws one value per label as a pie or as bars, with each value's share of the total in its
 * label. SetData and SetKind store their argument and rebuild the series from the stored lists, so
 * the two can be called in either order. The title is independent of the series and survives a
 * rebuild. Print renders the view as it currently stands.
 */
#include "roommap/RoomSumChart.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLinearGradient>
#include <QPainter>
#include <QPieSeries>
#include <QPieSlice>
#include <QPrinter>
#include <QVBoxLayout>

namespace {

QString shareText(const QString& label, double value, double total)
{
    // A value of 15 in a total of 60 gives "25.0%". A total of zero or less gives 0.0% for each
    // label instead of a division by zero.
    const double share = total > 0 ? value * 100.0 / total : 0.0;
    return label + " " + QString::number(share, 'f', 1) + "%";
}

}  // namespace

TRoomSumChart::TRoomSumChart(QWidget* parent) : QWidget(parent)
{
    setObjectName("DBChartSum1");
    m_chart = new QChart;
    QFont font("宋体");
    font.setPixelSize(21);
    font.setBold(true);
    m_chart->setTitleFont(font);
    m_chart->setTitle("物业数据分析图");
    QLinearGradient background(0, 0, 0, 1);
    // In this mode the coordinates run from 0 to 1 across the painted area, so the gradient
    // stretches with the chart.
    background.setCoordinateMode(QGradient::ObjectBoundingMode);
    background.setColorAt(0, Qt::white);
    background.setColorAt(1, QColor(220, 230, 245));
    m_chart->setBackgroundBrush(background);
    m_chart->setPlotAreaBackgroundVisible(false);
    m_chart->legend()->setAlignment(Qt::AlignRight);
    // The view takes ownership of the chart; m_chart remains a plain pointer to it.
    m_view = new QChartView(m_chart, this);
    m_view->setObjectName("ChartView");
    m_view->setRenderHint(QPainter::Antialiasing);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
}

void TRoomSumChart::SetKind(Kind kind)
{
    m_kind = kind;
    rebuild();
}

void TRoomSumChart::SetData(const QStringList& labels, const QList<double>& values)
{
    m_labels = labels;
    m_values = values;
    rebuild();
}

void TRoomSumChart::SetTitle(const QString& title) { m_chart->setTitle(title); }

QString TRoomSumChart::Title() const { return m_chart->title(); }

QStringList TRoomSumChart::Labels() const
{
    double total = 0;
    for (double value : m_values)
        total += value;
    QStringList labels;
    // Stops at the shorter of the two lists, so rebuild can use a label's index on m_values. The
    // total above still counts values without a label.
    for (qsizetype i = 0; i < m_labels.size() && i < m_values.size(); ++i)
        labels << shareText(m_labels.at(i), m_values.at(i), total);
    return labels;
}

void TRoomSumChart::rebuild()
{
    // Removes and deletes the old series, so no pointer to one may be kept across a rebuild. With
    // no values the chart then stays empty.
    m_chart->removeAllSeries();
    if (m_values.isEmpty())
        return;
    const QStringList labels = Labels();
    if (m_kind == Kind::Pie) {
        auto* pie = new QPieSeries;
        pie->setObjectName("Series1");
        for (qsizetype i = 0; i < labels.size(); ++i) {
            QPieSlice* slice = pie->append(labels.at(i), m_values.at(i));
            slice->setLabelVisible(true);
        }
        m_chart->addSeries(pie);
        return;
    }
    // One set per status, so that the legend names each bar.
    auto* bars = new QBarSeries;
    bars->setObjectName("Series2");
    for (qsizetype i = 0; i < labels.size(); ++i) {
        auto* set = new QBarSet(labels.at(i));
        *set << m_values.at(i);
        bars->append(set);
    }
    bars->setLabelsVisible(true);
    bars->setLabelsFormat("@value");
    m_chart->addSeries(bars);
}

bool TRoomSumChart::Print(QPrinter& printer)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const QRect page = painter.viewport();
    // A view without a size yet is treated as 800 by 600. Scaling keeps the proportions: on a page
    // of 2000 by 3000 that becomes 2000 by 1500, at the top left.
    QSize size = m_view->size().isEmpty() ? QSize(800, 600) : m_view->size();
    size.scale(page.size(), Qt::KeepAspectRatio);
    m_view->render(&painter, QRectF(QPointF(page.x(), page.y()), size), m_view->rect());
    return painter.end();
}
