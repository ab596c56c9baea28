#pragma once
// The calendar that picks a date, and PickDate, the call behind every date field's button.

#include <QDate>
#include <QDialog>
#include <QString>

class QCalendarWidget;
class QKeyEvent;
class QLabel;
class QPushButton;

class TDateForm : public QDialog {
    Q_OBJECT
public:
    explicit TDateForm(QWidget* parent = nullptr);

    QCalendarWidget* Calendar() const { return m_calendar; }
    QLabel* TitleLabel() const { return m_title; }
    QDate date() const;
    void setDate(const QDate& date);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CalendarChange();
    void moveBy(int years, int months);
    bool FormKeyDown(QKeyEvent* event);

    QCalendarWidget* m_calendar;
    QLabel* m_title;
};

// The chosen date as "YYYY-MM-DD", empty when cancelled. A date text that carries a time of day is
// cut before it; one that does not read as a date is ignored. An empty text starts at the default,
// which must read as a date (EConvertError otherwise).
QString PickDate(const QString& dateText, const QString& defaultText);
