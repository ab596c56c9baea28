/*
 * Checks how the current date and time reach the globals GServerDate and GServerTime, whether from
 * answer texts, the workstation clock or a query. GSqlType selects the path inside GetServerDate:
 * with urStandard it needs no connection, with urSql_Server it queries the database, which the
 * fixture opens. The globals outlive each test, so a test sets the ones it relies on before the
 * call.
 */
#include "foundation/DateHelpers.h"
#include "foundation/Errors.h"
#include "foundation/SessionUser.h"
#include "foundation/SessionWorkstation.h"
#include "support/TestDatabase.h"

#include <QDate>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QTime>
#include <gtest/gtest.h>

namespace {

QString today() { return QDate::currentDate().toString("yyyy-MM-dd"); }

// Two readings of the clock that straddle the call, so a test near midnight or a minute's turn
// cannot fail by chance.
bool isNow(const QString& hhmm, const QTime& before, const QTime& after)
{
    return hhmm == before.toString("HH:mm") || hhmm == after.toString("HH:mm");
}

TEST(DateHelpers, EmptyServerAnswersTakeTheWorkstationClock)
{
    const QTime before = QTime::currentTime();
    SetServerDateFromAnswers("", "");
    const QTime after = QTime::currentTime();
    EXPECT_EQ(GServerDate, today());
    EXPECT_TRUE(isNow(GServerTime, before, after)) << GServerTime.toStdString();

    // Seconds are cut off, not rounded: 07:05:59 gives 07:05, not 07:06.
    SetServerDateFromAnswers("2031-02-03", "07:05:59");
    EXPECT_EQ(GServerDate, "2031-02-03");
    EXPECT_EQ(GServerTime, "07:05");
}

TEST(DateHelpers, WithoutAServerOnlyTheDateComesFromTheWorkstation)
{
    GSqlType = urStandard;
    // No clock can show this time, so finding it again afterwards proves that the call left
    // GServerTime alone.
    GServerTime = "99:99";
    GetServerDate();  // no connection is needed
    EXPECT_EQ(GServerDate, today());
    EXPECT_EQ(GServerTime, "99:99");
}

class ServerDateTest : public DatabaseTest {};

TEST_P(ServerDateTest, ReadsTheServerClock)
{
    GSqlType = urSql_Server;
    const QTime before = QTime::currentTime();
    GetServerDate();
    const QTime after = QTime::currentTime();
    EXPECT_TRUE(QRegularExpression("^\\d{4}-\\d{2}-\\d{2}$").match(GServerDate).hasMatch()) << GServerDate.toStdString();
    EXPECT_TRUE(QRegularExpression("^\\d{2}:\\d{2}$").match(GServerTime).hasMatch()) << GServerTime.toStdString();
    // The test server runs on this machine, in its time zone.
    EXPECT_EQ(GServerDate, today());
    EXPECT_TRUE(isNow(GServerTime, before, after)) << GServerTime.toStdString();
}

TEST_P(ServerDateTest, AFailingQueryPassesTheErrorOn)
{
    GSqlType = urSql_Server;
    // A marker that is no date: it must survive the failed query, so the global is not cleared or
    // overwritten before the error is thrown.
    GServerDate = "unchanged";
    db().close();
    EXPECT_THROW(GetServerDate(), EDatabaseError);
    EXPECT_EQ(GServerDate, "unchanged");
}

TENEMO_ON_EVERY_ENGINE(ServerDateTest);

}  // namespace
