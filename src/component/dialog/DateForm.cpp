/*
 * Lets the user pick a date from a calendar and gives it back as text. PickDate works out the
 * starting date from the field's text or the default, opens the window modally and formats the
 * result. Inside the window the calendar's selected date is the one stored state: the stepping
 * buttons change it through moveBy and setDate, and CalendarChange copies it to the title.
 */
#include "component/dialog/DateForm.h"

#include "component/dialog/DialogLayout.h"
#include "component/dialog/WindowKeyFilter.h"
#include "foundation/Errors.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ModalRunner.h"

#include <QCalendarWidget>
#include <QFont>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr const char* kDateFormat = "yyyy-MM-dd";

QPushButton* smallButton(const QString& text, const char* name, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    // Without auto-default, Enter on a stepping button still goes to the default button,
    // button_ok.
    button->setAutoDefault(false);
    button->setFixedWidth(32);
    return button;
}

}  // namespace

TDateForm::TDateForm(QWidget* parent) : QDialog(parent)
{
    setObjectName("DateForm");
    setWindowTitle("日期选择窗口");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setFont(QFont("宋体", 9));

    m_calendar = new QCalendarWidget(this);
    m_calendar->setObjectName("Calendar");
    m_calendar->setFirstDayOfWeek(Qt::Sunday);
    m_calendar->setSelectedDate(QDate::currentDate());
    m_calendar->setNavigationBarVisible(false);
    connect(m_calendar, &QCalendarWidget::selectionChanged, this, &TDateForm::CalendarChange);
    // A double click or Enter on a day confirms at once. The button is looked up by name at that
    // moment because it is created further down; FormKeyDown relies on the same name.
    connect(m_calendar, &QCalendarWidget::activated, this, [this] { findChild<QPushButton*>("button_ok")->click(); });

    m_title = new QLabel(this);
    m_title->setObjectName("TitleLabel");
    m_title->setAlignment(Qt::AlignCenter);

    QPushButton* previousYear = smallButton("<<", "SpeedButton1", this);
    QPushButton* nextYear = smallButton(">>", "SpeedButton2", this);
    QPushButton* previousMonth = smallButton("<", "PrevMonthBtn", this);
    QPushButton* nextMonth = smallButton(">", "NextMonthBtn", this);
    connect(previousYear, &QPushButton::clicked, this, [this] { moveBy(-1, 0); });
    connect(nextYear, &QPushButton::clicked, this, [this] { moveBy(1, 0); });
    connect(previousMonth, &QPushButton::clicked, this, [this] { moveBy(0, -1); });
    connect(nextMonth, &QPushButton::clicked, this, [this] { moveBy(0, 1); });

    auto* ok = new QPushButton("确定[F3]", this);
    ok->setObjectName("button_ok");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* close = new QPushButton("关闭[F4]", this);
    close->setObjectName("button_close");
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto* top = new QHBoxLayout;
    top->addWidget(previousYear);
    top->addWidget(previousMonth);
    top->addWidget(m_title, 1);
    top->addWidget(nextMonth);
    top->addWidget(nextYear);
    auto* content = new QVBoxLayout;
    content->addLayout(top);
    content->addWidget(m_calendar);
    LayOutDialog(this, content, {ok, close});
    // Needs the layout that LayOutDialog has just made. It holds the window at its size hint, so
    // the user cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    new WindowKeyFilter(this, [this](QKeyEvent* event) { return FormKeyDown(event); });
    // The starting date was set before the signal was connected, so the title is filled by hand.
    CalendarChange();
}

QDate TDateForm::date() const { return m_calendar->selectedDate(); }

void TDateForm::setDate(const QDate& date)
{
    m_calendar->setSelectedDate(date);
    m_calendar->setCurrentPage(date.year(), date.month());
    // No selectionChanged comes when the date is already the selected one, so the title is
    // refreshed here in either case.
    CalendarChange();
}

void TDateForm::showEvent(QShowEvent* event)
{
    CalendarChange();
    QDialog::showEvent(event);
}

void TDateForm::CalendarChange() { m_title->setText(date().toString(kDateFormat)); }

void TDateForm::moveBy(int years, int months)
{
    // addYears and addMonths keep the day within the month: 29 February moves to the 28th.
    setDate(date().addYears(years).addMonths(months));
}

bool TDateForm::FormKeyDown(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F3) {
        findChild<QPushButton*>("button_ok")->click();
        return true;
    }
    if (event->key() == Qt::Key_F4) {
        findChild<QPushButton*>("button_close")->click();
        return true;
    }
    return false;
}

QString PickDate(const QString& dateText, const QString& defaultText)
{
    TDateForm form;
    QString text = dateText;
    const int colon = text.indexOf(':');
    // "2024-03-05 14:30" has its first colon at 13, so 11 characters are kept and trimmed to the
    // date. The lower bound of 0 matters because left() with a negative length returns the whole
    // text.
    if (colon >= 0)
        text = text.left(std::max(0, colon - 2)).trimmed();
    const QDate typed = QDate::fromString(text.trimmed(), kDateFormat);
    if (typed.isValid()) {
        form.setDate(typed);
    } else {
        // An empty box, or a text that is no date, opens at the default date.
        const QDate date = QDate::fromString(defaultText.trimmed(), kDateFormat);
        // Only an empty text insists on a valid default. Other unreadable text with a bad default
        // leaves the calendar at today, as the constructor set it. "12:30" counts as empty, since
        // the cut above leaves nothing of it.
        if (date.isValid())
            form.setDate(date);
        else if (text.trimmed().isEmpty())
            throw EConvertError(QString("'%1' is not a valid date").arg(defaultText));
    }
    ForceFocus(&form);
    if (RunModal(form) != QDialog::Accepted)
        return {};
    return form.date().toString(kDateFormat);
}
