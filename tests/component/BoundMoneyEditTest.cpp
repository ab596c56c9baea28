// Bound edits over money and over other numbers of money's type: money at its two places, areas
// and readings in their shortest form, and what the clerk types left as typed until the save.
#include "component/edit/KXDBEdit.h"
#include "foundation/DecimalVariant.h"
#include "foundation/SqlHelpers.h"
#include "framework/KXDataSource.h"
#include "framework/KXQuery.h"
#include "support/TestDatabase.h"
#include "support/TypeText.h"

#include <QApplication>
#include <QVBoxLayout>

namespace {

// Binds one edit to each of four numeric columns and keeps the edits by field name, so a test can
// type into one and compare the texts of all four.
class BoundMoneyEditTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // Columns named as the catalogue's: a bill's amounts, a room's area, a meter reading.
        exec("CREATE TABLE KX_TEST_TABLE (TEST_RECORD_ID VARCHAR(16) NOT NULL PRIMARY KEY, "
             "CLIENT_PAY_MONEY NUMERIC(20,2), CLIENT_PRIOR_SURPLUS NUMERIC(20,2), "
             "ROOM_BUILD_AREA NUMERIC(24,4), CHARGE_START_DATA NUMERIC(20,2))");
        exec("INSERT INTO KX_TEST_TABLE VALUES ('R1', 100.1, 0, 88.5, 120.5)");
        exec("INSERT INTO KX_TEST_TABLE VALUES ('R2', 223.5, -0.3, 90, 0)");

        window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window.get());
        query = new TKXQuery(window.get());
        query->setSql("SELECT * FROM KX_TEST_TABLE ORDER BY TEST_RECORD_ID");
        query->updateObject = &statements;
        // The update writes two columns, the payment and the area; these are the ones the typing
        // test changes.
        statements.modifySql = "UPDATE KX_TEST_TABLE SET CLIENT_PAY_MONEY = :CLIENT_PAY_MONEY, "
                               "ROOM_BUILD_AREA = :ROOM_BUILD_AREA WHERE TEST_RECORD_ID = :OLD_TEST_RECORD_ID";
        source = new TKXDataSource(window.get());
        source->SetDataSet(query);
        query->KXDS = source;
        for (const char* field : {"CLIENT_PAY_MONEY", "CLIENT_PRIOR_SURPLUS", "ROOM_BUILD_AREA", "CHARGE_START_DATA"}) {
            auto* edit = new TKXDBEdit;
            edit->SetDataSource(source);
            edit->SetDataField(field);
            layout->addWidget(edit);
            edits.insert(field, edit);
        }
        window->show();
        QApplication::setActiveWindow(window.get());
        query->OpenData();
        source->HookStateChange();
    }
    void TearDown() override
    {
        window.reset();
        DatabaseTest::TearDown();
    }
    // Returns the texts in a fixed order: payment, prior surplus, area, reading. The expected
    // lists below rely on it.
    QStringList shown() const
    {
        QStringList texts;
        for (const char* field : {"CLIENT_PAY_MONEY", "CLIENT_PRIOR_SURPLUS", "ROOM_BUILD_AREA", "CHARGE_START_DATA"})
            texts << edits.value(field)->text();
        return texts;
    }

    TUpdateSql statements;
    std::unique_ptr<QWidget> window;
    TKXQuery* query = nullptr;
    TKXDataSource* source = nullptr;
    QHash<QString, TKXDBEdit*> edits;
};

TEST_P(BoundMoneyEditTest, MoneyShowsItsTwoPlacesWhileAreasAndReadingsStayShortest)
{
    // The payment and the reading are both NUMERIC(20,2), yet 100.1 shows as 100.10 and 120.5
    // stays 120.5. The column type alone therefore cannot tell money from other numbers.
    EXPECT_EQ(shown(), (QStringList{"100.10", "0.00", "88.5", "120.5"}));
    // The second row covers a negative amount, where -0.3 becomes -0.30, and whole numbers, where
    // an area of 90 gets no decimals.
    query->next();
    EXPECT_EQ(shown(), (QStringList{"223.50", "-0.30", "90", "0"}));
}

TEST_P(BoundMoneyEditTest, WhatTheClerkTypesStaysUntilTheSave)
{
    TKXDBEdit* money = edits.value("CLIENT_PAY_MONEY");
    TKXDBEdit* area = edits.value("ROOM_BUILD_AREA");
    query->EditRecord();
    EXPECT_EQ(money->text(), "100.10");  // entering the edit rewrites nothing
    money->setFocus();
    money->selectAll();
    // An unfinished number: the field already holds 5 while the text keeps its point. Rewriting
    // the text from the field here would lose the point, and the 6 typed later could not make 5.6.
    TypeText(money, "5.");
    EXPECT_EQ(money->text(), "5.");
    EXPECT_EQ(query->fieldByName("CLIENT_PAY_MONEY").asString(), "5");
    // Another field's change leaves the typed text alone.
    area->setFocus();
    area->selectAll();
    TypeText(area, "90.25");
    EXPECT_EQ(money->text(), "5.");
    EXPECT_EQ(area->text(), "90.25");
    money->setFocus();
    // Puts the cursor at the end and drops any selection, so the 6 is added and does not replace
    // the text.
    money->end(false);
    TypeText(money, "6");
    EXPECT_EQ(money->text(), "5.6");

    query->SaveRecord();
    // After the save the texts are formatted from the fields again: the typed 5.6 becomes 5.60,
    // and the area keeps its shortest form.
    EXPECT_EQ(shown(), (QStringList{"5.60", "0.00", "90.25", "120.5"}));
    const QVariant stored =
        SelectFirstValue(kMainDatabaseName, "SELECT CLIENT_PAY_MONEY FROM KX_TEST_TABLE WHERE TEST_RECORD_ID = 'R1'");
    // The stored value is compared as a decimal, so the second place added for display plays no
    // part.
    EXPECT_EQ(DecimalOfVariant(stored).value_or(Decimal()).toString(), "5.6");
}

TENEMO_ON_EVERY_ENGINE(BoundMoneyEditTest);
}  // namespace
