// Records written under an owner in the charge windows: a total meter under its project and its
// charge item, a meter's month under the meter, an item's note under the item. Each is refused
// when another workstation deleted the owner while it was typed, and holds the owner while it is
// written, so that the owner's delete waits. A meter's months keep it: it is neither deleted nor
// moved while one stands under it. The other workstation is a peer process.
#include "charges/ChargeFixture.h"
#include "charges/ChargeItemRecords.h"
#include "charges/EditTotalMeterForm.h"
#include "charges/SelectEditTotalMeterForm.h"
#include "charges/SetChargeItemNoteForm.h"
#include "charges/TotalMeterRecords.h"
#include "foundation/Dialect.h"
#include "framework/ErrorReport.h"
#include "framework/KXQuery.h"
#include "support/OwnerNoteSteps.h"
#include "support/PeerWait.h"
#include "support/SqlPeer.h"
#include "support/DialogScript.h"

#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <optional>

namespace {

class MeterOwnersTest : public ChargeWindowTest {
protected:
    void seed()
    {
        for (const char* table : {"KX_ROOM_TYPE_TABLE", "KX_CHARGE_ITEM_TABLE", "KX_CHARGE_ITEM_NOTE_TABLE",
                                  "KX_TOTAL_METER_TABLE", "KX_MONTH_TOTAL_METER_TABLE"})
            exec(QString("DELETE FROM %1").arg(table));
        const QString project = "INSERT INTO KX_ROOM_TYPE_TABLE (ROOM_TYPE_ID, ROOM_TYPE_NAME, PRIOR_ID, ORDER_ID) "
                                "VALUES (?, ?, 'G001', ?)";
        exec(project, {"001", "甲苑", 1});
        exec(project, {"002", "乙苑", 2});
        const QString item = "INSERT INTO KX_CHARGE_ITEM_TABLE (CHARGE_ITEM_RECORD_ID, CHARGE_TYPE_ID, CHARGE_ITEM_NAME, "
                             "CHARGE_ITEM_ORDER) VALUES (?, ?, ?, ?)";
        exec(item, {"E1", "003", "水费", 1});
        exec(item, {"E2", "002", "电费", 2});
        exec(item, {"E3", "002", "燃气费", 3});
        // A second meter of the project: a month is held by its meter's project and item both.
        for (const char* metered : {"水费", "燃气费"})
            exec("INSERT INTO KX_TOTAL_METER_TABLE (ROOM_TYPE_ID, CHARGE_ITEM_NAME, CHARGE_TYPE_ID) VALUES ('001', ?, "
                 "'003')",
                 {QString::fromUtf8(metered)});
        boxes->boxes.clear();
    }
    int count(const QString& sql) { return SelectFirstValue(kMainDatabaseName, sql).toInt(); }

    // The meters' list as the meter-reading window keeps it, found at 甲苑's 水费.
    std::unique_ptr<TKXQuery> meterList()
    {
        auto meters = std::make_unique<TKXQuery>(nullptr);
        meters->updateObject = &meterStatements;
        SetTotalMeterRules(*meters);
        OpenTotalMeters(*meters, "B.ROOM_TYPE_ID = '001' AND B.CHARGE_ITEM_NAME = ?", {"水费"});
        return meters;
    }

    // A meter added in `project` for `item`, or the stored meter moved to `project`, through the
    // meter editor; `meanwhile` runs before the save.
    void saveMeter(const QString& project, const QString& item, bool move, const std::function<void()>& meanwhile)
    {
        const auto meters = meterList();
        TEditTotalMeterForm editor;
        editor.SourceQuery = meters.get();
        editor.Rights.Add = editor.Rights.Browse = true;
        editor.ProjectId = project;
        dialogs.then(Acting<TEditTotalMeterForm>([&](TEditTotalMeterForm& shown) {
            Click(shown, move ? "button_edit" : "Button_add");
            ASSERT_TRUE(meters->isEditing());
            // What the item picker and the project button fill in.
            meters->fieldByName("ROOM_TYPE_ID").setAsString(project);
            if (!move) {
                meters->fieldByName("CHARGE_ITEM_NAME").setAsString(item);
                meters->fieldByName("CHARGE_TYPE_ID").setAsString(item == "水费" ? "003" : "002");
            }
            meanwhile();
            Click(shown, "button_save");
            if (meters->isEditing())
                Click(shown, "button_cancel");
            Click(shown, "button_close");
        }));
        editor.ShowModal();
    }

    // A month added in the history of the meter of 甲苑's 水费.
    void saveMonth(const std::function<void()>& meanwhile)
    {
        const auto meters = meterList();
        ASSERT_EQ(meters->recordCount(), 1);
        TSelectEditTotalMeterForm history;
        history.TotalMeterQuery = meters.get();
        history.Rights.Add = history.Rights.Browse = true;
        dialogs.then(Acting<TSelectEditTotalMeterForm>([&](TSelectEditTotalMeterForm& shown) {
            Click(shown, "Button_add");
            typeOver(shown.findChild<QLineEdit*>("CHARGE_MONTH"), "2024年03月");
            typeOver(shown.findChild<QLineEdit*>("CHARGE_END_DATA"), "40");
            meanwhile();
            Click(shown, "button_save");
            if (shown.Query->isEditing())
                Click(shown, "button_cancel");
            Click(shown, "button_close");
        }));
        RunModal(history);
    }

    // The first note of 水费, typed in its note window.
    void saveNote(const std::function<void()>& meanwhile)
    {
        TKXQuery items(nullptr);
        OpenChargeItemList(items, {});
        ASSERT_EQ(items.fieldByName("CHARGE_ITEM_RECORD_ID").asString(), "E1");
        TSetChargeItemNoteForm window;
        SaveOwnerNote(window, items, "按月抄表", meanwhile);
    }

    struct OwnedWrite {
        const char* name;
        QString removal;  // another workstation's delete of the owner
        QString gone;     // the refusal when the owner went first
        QString rows;     // counts the rows the write adds
        std::function<void(MeterOwnersTest&, const std::function<void()>&)> write;
    };
    static std::vector<OwnedWrite> writes()
    {
        const QString project2 = "DELETE FROM KX_ROOM_TYPE_TABLE WHERE ROOM_TYPE_ID = '002'";
        const QString meters2 = "SELECT COUNT(*) FROM KX_TOTAL_METER_TABLE WHERE ROOM_TYPE_ID = '002'";
        return {
            {"a meter under its project", project2, "该物业项目已被其它用户删除，请刷新项目树", meters2,
             [](MeterOwnersTest& t, const auto& meanwhile) { t.saveMeter("002", "电费", false, meanwhile); }},
            {"a meter moved to another project", project2, "该物业项目已被其它用户删除，请刷新项目树", meters2,
             [](MeterOwnersTest& t, const auto& meanwhile) { t.saveMeter("002", {}, true, meanwhile); }},
            {"a meter under its item", "DELETE FROM KX_CHARGE_ITEM_TABLE WHERE CHARGE_ITEM_RECORD_ID = 'E2'",
             "该收费项目已被其它用户删除，不能保存总表抄表记录",
             "SELECT COUNT(*) FROM KX_TOTAL_METER_TABLE WHERE CHARGE_ITEM_NAME = '电费'",
             [](MeterOwnersTest& t, const auto& meanwhile) { t.saveMeter("001", "电费", false, meanwhile); }},
            {"a month under its meter",
             "DELETE FROM KX_TOTAL_METER_TABLE WHERE ROOM_TYPE_ID = '001' AND CHARGE_ITEM_NAME = '水费'",
             "该总表已被其它用户删除，不能保存总表历史数据", "SELECT COUNT(*) FROM KX_MONTH_TOTAL_METER_TABLE",
             [](MeterOwnersTest& t, const auto& meanwhile) { t.saveMonth(meanwhile); }},
            {"an item's note", "DELETE FROM KX_CHARGE_ITEM_TABLE WHERE CHARGE_ITEM_RECORD_ID = 'E1'",
             "该收费项目已被其它用户删除，不能保存说明", "SELECT COUNT(*) FROM KX_CHARGE_ITEM_NOTE_TABLE",
             [](MeterOwnersTest& t, const auto& meanwhile) { t.saveNote(meanwhile); }},
        };
    }

    // The delete of 甲苑's 水费 meter from the meter list, its refusal reported as the window does.
    void deleteMeter()
    {
        const auto meters = meterList();
        try {
            meters->DeleteRecord();
        } catch (...) {
            ReportException(nullptr, std::current_exception());
        }
    }
    int metersOf(const char* project)
    {
        return count(QString("SELECT COUNT(*) FROM KX_TOTAL_METER_TABLE WHERE ROOM_TYPE_ID = '%1' AND "
                             "CHARGE_ITEM_NAME = '水费'")
                         .arg(project));
    }
    int months() { return count("SELECT COUNT(*) FROM KX_MONTH_TOTAL_METER_TABLE"); }

    // A month written under 甲苑's 水费 meter by another workstation, holding the meter as the
    // history window and the loss sharing do (on SQLite the insert's write lock).
    QStringList monthWrite() const
    {
        QStringList statements{"INSERT INTO KX_MONTH_TOTAL_METER_TABLE (ROOM_TYPE_ID, CHARGE_MONTH, CHARGE_ITEM_NAME, "
                               "CHARGE_TYPE_ID) VALUES ('001', '2024年02月', '水费', '003')"};
        if (GetParam() == Engine::PostgreSQL)
            statements.prepend("SELECT 1 FROM KX_TOTAL_METER_TABLE WHERE ROOM_TYPE_ID = '001' AND CHARGE_ITEM_NAME = "
                               "'水费' FOR KEY SHARE");
        return statements;
    }

    // The delete and the move to 乙苑 of 甲苑's 水费 meter; `meanwhile` runs after the list was
    // read, before the write's transaction.
    struct MeterChange {
        const char* name;
        QStringList asked;  // what it asks before its transaction
        std::function<void(MeterOwnersTest&, const std::function<void()>&)> run;
    };
    static std::vector<MeterChange> meterChanges()
    {
        return {
            {"delete", {"请确认是否删除 ?"},
             [](MeterOwnersTest& t, const auto& meanwhile) {
                 t.boxes->answer(true);
                 t.boxes->onQuestion = [&](const QString&) { meanwhile(); };
                 t.deleteMeter();
                 t.boxes->onQuestion = nullptr;
                 t.boxes->answers.clear();  // a delete refused before its question leaves the answer
             }},
            {"move to another project", {},
             [](MeterOwnersTest& t, const auto& meanwhile) { t.saveMeter("002", {}, true, meanwhile); }},
        };
    }

    const TUpdateSql meterStatements = TotalMeterStatements();
};
TENEMO_ON_EVERY_ENGINE(MeterOwnersTest);

TEST_P(MeterOwnersTest, AWriteUnderAnOwnerDeletedWhileItWasTypedIsRefusedAndLeavesNothing)
{
    for (const OwnedWrite& c : writes()) {
        SCOPED_TRACE(c.name);
        seed();
        c.write(*this, [&] {
            SqlPeer remover(database(), {c.removal});
            ASSERT_TRUE(remover.finish()) << remover.output().toStdString();
        });
        EXPECT_EQ(boxes->texts(), QStringList{c.gone});
        EXPECT_EQ(boxes->textsInTransaction(), QStringList{});
        EXPECT_EQ(count(c.rows), 0);
    }
}

// The write is kept open in the test's transaction; another workstation's delete of the owner
// must wait for it. On SQLite that transaction's write lock holds every row anyway, so only
// PostgreSQL shows the owner's row held.
TEST_P(MeterOwnersTest, TheOwnersDeleteWaitsForAWriteUnderIt)
{
    for (const OwnedWrite& c : writes()) {
        SCOPED_TRACE(c.name);
        seed();
        std::optional<SqlTransaction> around;
        c.write(*this, [&] { around.emplace(kMainDatabaseName); });
        ASSERT_TRUE(around);
        EXPECT_EQ(boxes->texts(), QStringList{});
        EXPECT_EQ(count(c.rows), 1);
        EXPECT_TRUE(PeerIsHeldOff(database(), *around, {c.removal}));
    }
}

}  // namespace

namespace {

TEST_P(MeterOwnersTest, AMeterWithMonthsIsNeitherDeletedNorMoved)
{
    for (const MeterChange& c : meterChanges())
        for (const bool withMonth : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (withMonth ? " with a month" : " without months"));
            seed();
            if (withMonth)
                exec("INSERT INTO KX_MONTH_TOTAL_METER_TABLE (ROOM_TYPE_ID, CHARGE_MONTH, CHARGE_ITEM_NAME, "
                     "CHARGE_TYPE_ID) VALUES ('001', '2024年01月', '水费', '003')");
            c.run(*this, [] {});
            // Refused before the question is asked.
            EXPECT_EQ(boxes->texts(), withMonth ? QStringList{kMeterHasMonthsRefusal} : c.asked);
            EXPECT_EQ(metersOf("001"), withMonth ? 1 : 0);
            EXPECT_EQ(months(), withMonth ? 1 : 0);
            // The other meter of the project and its item stay as they were either way.
            EXPECT_EQ(count("SELECT COUNT(*) FROM KX_TOTAL_METER_TABLE WHERE CHARGE_ITEM_NAME = '燃气费'"), 1);
        }
}

// Another workstation's month comes in after the list was read (committed while the delete's
// question stood, or while the meter was edited): the check inside the write's transaction finds it.
TEST_P(MeterOwnersTest, AMonthWrittenMeanwhileKeepsItsMeter)
{
    for (const MeterChange& c : meterChanges()) {
        SCOPED_TRACE(c.name);
        seed();
        c.run(*this, [&] {
            SqlPeer writer(database(), monthWrite());
            ASSERT_TRUE(writer.finish()) << writer.output().toStdString();
        });
        EXPECT_EQ(boxes->texts(), c.asked + QStringList{kMeterHasMonthsRefusal});
        EXPECT_EQ(boxes->textsInTransaction(), QStringList{});
        EXPECT_EQ(metersOf("001"), 1);
        EXPECT_EQ(months(), 1);
    }
}

// The month is still being written when the meter's delete or move starts: the meter's row is
// locked before its months are looked for, so the write is waited for and its month then found.
// On SQLite the write lock of the month's transaction holds the whole database anyway; only
// PostgreSQL, where the month holds just the meter's row, shows that the lock is taken first.
TEST_P(MeterOwnersTest, AMetersDeleteAndMoveWaitForAMonthBeingWritten)
{
    for (const MeterChange& c : meterChanges()) {
        SCOPED_TRACE(c.name);
        seed();
        std::optional<SqlPeer> writer;
        QElapsedTimer waited;
        c.run(*this, [&] {
            writer.emplace(database(), monthWrite(), 1500);
            ASSERT_TRUE(writer->waitHeld()) << writer->output().toStdString();
            waited.start();
        });
        ASSERT_TRUE(writer);
        EXPECT_GE(waited.elapsed(), 1000) << "the change did not wait for the month";
        ASSERT_TRUE(writer->finish()) << writer->output().toStdString();
        EXPECT_EQ(boxes->texts(), c.asked + QStringList{kMeterHasMonthsRefusal});
        EXPECT_EQ(metersOf("001"), 1);
        EXPECT_EQ(months(), 1);
    }
}

}  // namespace
