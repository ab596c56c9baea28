#pragma once
// The chart of the room statistics: one value of every status line as a pie or as bars, labelled
// by status, with the value's title. It draws what it is given; the statistics window hands it
// the rows it already read.

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class QChart;
class QChartView;
class QPrinter;

class TRoomSumChart : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Pie, Bar };

    explicit TRoomSumChart(QWidget* parent = nullptr);

    void SetKind(Kind kind);
    Kind CurrentKind() const { return m_kind; }
    // One label and value per status line; no values clears the chart.
    void SetData(const QStringList& labels, const QList<double>& values);
    void SetTitle(const QString& title);
    QString Title() const;
    // Slice or bar labels as drawn: the status, then the value's share ("已出租 50.0%").
    QStringList Labels() const;

    // The whole chart onto the printer's page; false when the page could not be started.
    bool Print(QPrinter& printer);

    QChartView* View() const { return m_view; }

private:
    void rebuild();

    QChartView* m_view;
    QChart* m_chart;
    Kind m_kind = Kind::Pie;
    QStringList m_labels;
    QList<double> m_values;
};
