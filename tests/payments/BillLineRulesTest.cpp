// A line's figures as its fields change: usage, minimum, loss and count give the quantity and the
// amount for a line that pays no receivable; what is paid now, the late fee and the reduction give
// every line's 合计应交 and 实际应交.
#include "BillFixture.h"

#include "framework/KXQuery.h"
#include "payments/BillColumns.h"
#include "payments/BillLineRules.h"

class BillLineRulesTest : public BillTest {
protected:
    void SetUp() override
    {
        BillTest::SetUp();
        lines.setSql(BillLineSelect());
        lines.setPositionalParams({QString("none")});
        lines.OpenData();
        lines.AddRecord();
    }
    void type(const char* field, const QString& value)
    {
        lines.fieldByName(field).setAsString(value);
        rules.fieldChanged(field);
    }
    QString figure(const char* field)
    {
        return QString::fromStdString(MoneyTextToDecimal(lines.fieldByName(field).asString()).toString());
    }

    TKXQuery lines{nullptr};
    BillLineRules rules{lines};
};

TEST_P(BillLineRulesTest, QuantityAndAmountFollowTheLargerOfUsageAndMinimum)
{
    const struct {
        const char* usage;
        const char* minimum;
        const char* loss;
        const char* count;
        const char* total;
        const char* stored;  // the count as stored
    } cases[] = {{"5", "8", "1", "2", "18", "2"}, {"5", "8", "1", "0", "9", "1"}, {"12", "8", "0", "3", "36", "3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.total);
        type("CHARGE_PRICE", "2.5");
        type("CHARGE_MIN_NUMBER", c.minimum);
        type("CHARGE_WEAR", c.loss);
        type("CHARGE_MONTH_NUMBER", c.count);
        type("CHARGE_MOVE_DATA", c.usage);
        EXPECT_EQ(figure("CHARGE_SUM_DATA"), c.total);
        const QString amount = QString::fromStdString((MoneyTextToDecimal(c.total) * MoneyTextToDecimal("2.5")).toString());
        EXPECT_EQ(figure("CHARGE_MONEY"), amount);
        EXPECT_EQ(figure("CHARGE_OWE_MONEY"), amount);
        EXPECT_EQ(figure("CURRENTLY_PAY_MONEY"), amount);
        EXPECT_EQ(figure("CHARGE_REAL_MONEY"), amount);
        rules.prepareForSave();
        EXPECT_EQ(figure("CHARGE_MONTH_NUMBER"), c.stored);
    }
}

TEST_P(BillLineRulesTest, AReceivableLinePaysPartOfWhatIsOwedWithItsLateFee)
{
    lines.fieldByName("CHARGE_OUGHT_ID").setAsString("O1");
    lines.fieldByName("CHARGE_MONEY").setAsString("300");
    lines.fieldByName("CHARGE_OWE_MONEY").setAsString("300");
    type("CURRENTLY_PAY_MONEY", "300");
    EXPECT_EQ(figure("CHARGE_SUM_MONEY"), "300");
    EXPECT_EQ(figure("CHARGE_REAL_MONEY"), "300");
    type("CURRENTLY_PAY_MONEY", "100");
    EXPECT_EQ(figure("CHARGE_SUM_MONEY"), "100");
    EXPECT_EQ(figure("CHARGE_REAL_MONEY"), "100");
    type("CHARGE_AMERCEF_MONEY", "9.005");
    EXPECT_EQ(figure("CHARGE_SUM_MONEY"), "109.01");
    // The receivable's own figures are not priced again.
    type("CHARGE_PRICE", "7");
    rules.prepareForSave();
    EXPECT_EQ(figure("CHARGE_MONEY"), "300");
    EXPECT_EQ(figure("CURRENTLY_PAY_MONEY"), "100");
}

TEST_P(BillLineRulesTest, ReadingsGiveTheUsageAndATypedOverAmountIsPricedAgainAtSave)
{
    type("CHARGE_PRICE", "0.5");
    type("CHARGE_START_DATA", "100");
    type("CHARGE_END_DATA", "110.7");
    EXPECT_EQ(figure("CHARGE_MOVE_DATA"), "10.7");
    EXPECT_EQ(figure("CHARGE_MONEY"), "5.35");
    type("CHARGE_MONEY", "99");
    EXPECT_EQ(figure("CURRENTLY_PAY_MONEY"), "99");
    rules.prepareForSave();
    EXPECT_EQ(figure("CHARGE_MONEY"), "5.35");
    EXPECT_EQ(figure("CHARGE_REAL_MONEY"), "5.35");
    // A part payment against an amount that stands is kept.
    type("CURRENTLY_PAY_MONEY", "2");
    rules.prepareForSave();
    EXPECT_EQ(figure("CURRENTLY_PAY_MONEY"), "2");
    EXPECT_EQ(figure("CHARGE_REAL_MONEY"), "2");
}

// A figure is worked out only from texts that read whole: while one does not, what follows from it
// is blank, never the number a lenient reading would find in it.
TEST_P(BillLineRulesTest, NothingIsWorkedOutFromATextThatDoesNotReadWhole)
{
    const auto blank = [&](std::initializer_list<const char*> fields) {
        for (const char* field : fields)
            EXPECT_EQ(lines.fieldByName(field).asString(), "") << field;
    };
    const QString unreadable[] = {"12￥5", "abc￥5", "1 25", "-", "12-", "1,25"};
    for (const QString& text : unreadable) {
        SCOPED_TRACE(text.toStdString());
        rules.remember("102203", "0.5");  // the loss follows the usage
        type("CHARGE_MONTH_NUMBER", "1");
        type("CHARGE_PRICE", "2");
        type("CHARGE_START_DATA", "100");
        type("CHARGE_END_DATA", "110");
        ASSERT_EQ(figure("CHARGE_WEAR"), "5");
        ASSERT_EQ(figure("CHARGE_REAL_MONEY"), "30");
        type("CHARGE_PRICE", text);
        blank({"CHARGE_SUM_DATA", "CHARGE_MONEY", "CHARGE_OWE_MONEY", "CURRENTLY_PAY_MONEY", "CHARGE_SUM_MONEY",
               "CHARGE_REAL_MONEY"});
        EXPECT_EQ(figure("CHARGE_WEAR"), "5") << "the loss does not follow the price";
        type("CHARGE_AMERCEF_MONEY", "1");
        blank({"CHARGE_SUM_MONEY", "CHARGE_REAL_MONEY"});
        type("CHARGE_PRICE", "2");
        type("CHARGE_END_DATA", text);
        blank({"CHARGE_MOVE_DATA", "CHARGE_WEAR", "CHARGE_MONEY", "CHARGE_REAL_MONEY"});
        type("CHARGE_END_DATA", "110");
        EXPECT_EQ(figure("CHARGE_REAL_MONEY"), "31");
        type("CHARGE_AMERCEF_MONEY", text);
        blank({"CHARGE_SUM_MONEY", "CHARGE_REAL_MONEY"});
        EXPECT_EQ(figure("CURRENTLY_PAY_MONEY"), "30");
        type("CHARGE_AMERCEF_MONEY", "");
    }
    // What reads whole is the number it reads as, however it is written.
    type("CHARGE_PRICE", "￥1,250.00");
    EXPECT_EQ(figure("CHARGE_MONEY"), "18750");
    type("CHARGE_AMERCEF_MONEY", "-￥1");
    EXPECT_EQ(figure("CHARGE_REAL_MONEY"), "18749");
}

TENEMO_ON_EVERY_ENGINE(BillLineRulesTest);
