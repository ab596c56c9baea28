// Values typed into a record reach the database exactly, or are refused by name before the write,
// the same on both engines.
#include "foundation/Decimal.h"
#include "foundation/ValueCheck.h"
#include "framework/dataset/DataSet.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

// One case of typed input. Either `stored` is set and the refusal left empty, or `stored` is null
// and the refusal gives the full expected message.
struct Entry {
    const char* field;
    QString typed;
    const char* stored;   // as the column keeps it; null when refused
    QString refusal;      // the message of a refusal
};

// Labels given to the fields in SetUp. The refusal messages start with them, which is how a case
// shows that the right field was blamed.
const char* const kCaptions[][2] = {{"MONEY", "金额"}, {"PRICE", "单价"},   {"READING", "读数"}, {"MODULUS", "系数"},
                                    {"AREA", "面积"},  {"MADE", "日期"},    {"NAME", "名称"}};

class ValueEntryTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        exec(QString("CREATE TABLE ENTRY (ENTRY_ID VARCHAR(10) PRIMARY KEY, MONEY NUMERIC(20,2), "
                     "PRICE NUMERIC(20,6), READING NUMERIC(20,2), MODULUS NUMERIC(20,4), AREA NUMERIC(24,4), "
                     "MADE %1, NAME VARCHAR(20))")
                 .arg(engine() == Engine::SQLite ? "DATETIME" : "TIMESTAMP"));
        statements.insertSql = "INSERT INTO ENTRY (ENTRY_ID, MONEY, PRICE, READING, MODULUS, AREA, MADE, NAME) "
                               "VALUES (:ENTRY_ID, :MONEY, :PRICE, :READING, :MODULUS, :AREA, :MADE, :NAME)";
        // The row is found by OLD_ENTRY_ID, the key before the edit. All other columns are written
        // back even when only one was changed, so an untouched value passes through the update as
        // well.
        statements.modifySql = "UPDATE ENTRY SET MONEY = :MONEY, PRICE = :PRICE, READING = :READING, "
                               "MODULUS = :MODULUS, AREA = :AREA, MADE = :MADE, NAME = :NAME "
                               "WHERE ENTRY_ID = :OLD_ENTRY_ID";
        data.setSql("SELECT * FROM ENTRY ORDER BY ENTRY_ID");
        data.updateObject = &statements;
        data.open();
        for (const auto& [field, caption] : kCaptions)
            data.fieldDisplay(data.fieldIndex(field)).label = caption;
    }

    QString stored(const QString& id, const QString& field)
    {
        // A column name cannot be a bound parameter, so it is put into the SQL text; the id is
        // bound. The value comes from the database and not from the data set's own copy.
        return SelectFirstValue(kMainDatabaseName, QString("SELECT %1 FROM ENTRY WHERE ENTRY_ID = ?").arg(field), {id})
            .toString();
    }

    int rows() { return SelectFirstValue(kMainDatabaseName, "SELECT COUNT(*) FROM ENTRY").toInt(); }

    // Writes the value into a new record; the refusal's text, or empty when written.
    QString enter(const QString& id, const Entry& entry)
    {
        // The setters stand outside the try block: a bad text has to be accepted there and refused
        // only by post() or applyUpdates().
        data.append();
        data.fieldByName("ENTRY_ID").setAsString(id);
        data.fieldByName(entry.field).setAsString(entry.typed);
        try {
            data.post();
            data.applyUpdates();
        } catch (const EValueRefused& e) {
            // A refusal from post() leaves the record in edit, one from applyUpdates() does not.
            // The open edit is cancelled first, then the pending changes are dropped; otherwise
            // the refused record would be sent again with the next case.
            if (data.isEditing())
                data.cancel();
            data.cancelUpdates();
            return e.engineText();
        }
        return {};
    }

    // Declared before `data`, which holds a pointer to it: members are destroyed in reverse order,
    // so the data set goes first.
    TUpdateSql statements;
    TDataSet data;
};

TEST_P(ValueEntryTest, TypedValuesAreStoredExactlyOrRefusedByName)
{
    const QString money = ValueFaultText(ValueFault::TooManyDigits, "金额");
    // Two limits show in the cases. Fifteen digits in all are kept exactly: PRICE takes 9 + 6
    // digits and refuses 10 + 6, although its column has room. Past the column's own whole part
    // the message names that limit instead, for example 20 - 2 = 18 places for READING. Rounding
    // goes half away from zero, so -0.005 becomes -0.01. A comma is taken as a thousands mark in
    // 1,250.5 but refused in 1,5,0.
    const Entry entries[] = {
        // The largest value each column keeps exactly, and one digit more.
        {"MONEY", "9999999999999.99", "9999999999999.99", {}},
        {"MONEY", "99999999999999.99", nullptr, money},
        {"MONEY", "-9999999999999.99", "-9999999999999.99", {}},
        {"PRICE", "999999999.999999", "999999999.999999", {}},
        {"PRICE", "9999999999.999999", nullptr, ValueFaultText(ValueFault::TooManyDigits, "单价")},
        {"READING", "9999999999999.99", "9999999999999.99", {}},
        {"READING", "12345678901234567890123", nullptr, "读数超出范围,整数部分最多18位"},
        {"MODULUS", "99999999999.9999", "99999999999.9999", {}},
        {"MODULUS", "999999999999.9999", nullptr, ValueFaultText(ValueFault::TooManyDigits, "系数")},
        {"AREA", "1000000000000000.01", nullptr, ValueFaultText(ValueFault::TooManyDigits, "面积")},
        {"MONEY", "9999999999999999.99", nullptr, money},
        {"PRICE", "99999999999999999", nullptr, "单价超出范围,整数部分最多14位"},
        // Texts that are no number, or more than the column holds.
        {"AREA", "1000000000000000000000000000000", nullptr, "面积超出范围,整数部分最多20位"},
        {"MONEY", "nan", nullptr, "金额是错误的数据"},
        {"MONEY", "inf", nullptr, "金额是错误的数据"},
        {"MONEY", "1.2.3", nullptr, "金额是错误的数据"},
        {"MONEY", "1,5,0", nullptr, "金额是错误的数据"},
        {"MONEY", "12￥5", nullptr, "金额是错误的数据"},
        {"MONEY", "1 25", nullptr, "金额是错误的数据"},
        {"MONEY", "1e2", nullptr, "金额是错误的数据"},
        {"PRICE", "1e25", nullptr, "单价是错误的数据"},
        // Rounded to the column, read whole as a typed amount.
        {"MONEY", "-0.005", "-0.01", {}},
        {"MONEY", "1,250.5", "1250.5", {}},
        {"MONEY", "￥12.30", "12.3", {}},
        {"PRICE", "0.1234565", "0.123457", {}},
        // Dates must be real calendar dates.
        {"MADE", "2024-02-29", "2024-02-29", {}},
        {"MADE", "9999-12-31", "9999-12-31", {}},
        {"MADE", "2023-02-29", nullptr, "日期是错误的数据"},
        {"MADE", "2024-02-30", nullptr, "日期是错误的数据"},
        {"MADE", "0000-00-00", nullptr, "日期是错误的数据"},
        {"MADE", "2024-13-45", nullptr, "日期是错误的数据"},
        // A text must be valid Unicode.
        {"NAME", QString(QChar(0xD800)) + "abc", nullptr, "名称含有无效的字符"},
        {"NAME", QString::fromUtf8("\xF0\x9F\x98\x80") + "ok", "\xF0\x9F\x98\x80ok", {}},
    };
    int id = 0;
    for (const Entry& entry : entries) {
        SCOPED_TRACE(QString("%1 = %2").arg(entry.field, entry.typed).toStdString());
        // A new key for each case, refused ones included, so no insert can fail on a duplicate
        // key.
        const QString key = QString::number(++id);
        // Counted before the attempt, to prove that a refused value leaves no row behind.
        const int before = rows();
        const QString refusal = enter(key, entry);
        if (!entry.stored) {
            EXPECT_EQ(refusal, entry.refusal);
            EXPECT_EQ(rows(), before);
            continue;
        }
        ASSERT_EQ(refusal, "");
        const QString text = stored(key, entry.field);
        // Three ways to compare: a date by its first ten characters, since the column may add a
        // time of day; a name character by character; a number by value, so that 12.3 and 12.30
        // are equal whichever way the engine writes it.
        if (QString(entry.field) == "MADE")
            EXPECT_EQ(text.left(10), entry.stored);
        else if (QString(entry.field) == "NAME")
            EXPECT_EQ(text, QString::fromUtf8(entry.stored));
        else
            EXPECT_EQ(Decimal::fromText(text.toStdString()), Decimal::fromText(entry.stored)) << text.toStdString();
    }
}

TEST_P(ValueEntryTest, AnEditOfAnotherFieldLeavesAStoredValueAloneAndAChangedOneIsChecked)
{
    ASSERT_EQ(enter("A", {"MONEY", "223.5", "223.5", {}}), "");
    data.first();
    // Only NAME changes, but the update statement also writes MONEY; the stored 223.5 must come
    // through unchanged.
    data.edit();
    data.fieldByName("NAME").setAsString("x");
    data.post();
    data.applyUpdates();
    EXPECT_EQ(stored("A", "NAME"), "x");
    EXPECT_EQ(data.fieldByName("MONEY").asString(), "223.5");

    data.edit();
    data.fieldByName("MONEY").setAsString("1e25");
    // post() takes the bad amount without an exception. The check happens when the change is sent,
    // so the throw is expected from applyUpdates().
    data.post();
    EXPECT_THROW(data.applyUpdates(), EValueRefused);
    // Drops the refused change from the set; the check after it asks the database, which must
    // still have the old amount.
    data.cancelUpdates();
    EXPECT_EQ(Decimal::fromText(stored("A", "MONEY").toStdString()), Decimal::fromText("223.5"));
}

TENEMO_ON_EVERY_ENGINE(ValueEntryTest);

}  // namespace
