// Deleting a room from the rooms window: what still needs a room keeps it, read from the database
// at the moment of the delete; otherwise it goes with everything that hangs on it, in one
// transaction.
#include "foundation/Errors.h"
#include "foundation/SessionCaptions.h"
#include "rooms/RoomAuditFixture.h"

#include <QSqlQuery>
#include <QToolButton>

namespace {

// One case of the refusal test: a statement run after the list is open, and the single message the
// delete must then show.
struct Dependent {
    const char* name;
    // Run as it stands, without bound values; the last case uses an UPDATE of the room's status
    // here instead of an insert.
    const char* insert;  // one row naming room E3
    QString message;
};

// Gives rooms E3 and E1 the same set of dependent rows, so a test can delete E3 and use E1 to
// prove that the delete stayed within its room. Two ownerless rows are added to show the clearing
// of orphans.
class RoomDeleteTest : public RoomCommandTest {
protected:
    void SetUp() override
    {
        RoomCommandTest::SetUp();
        // These titles are part of the refusal texts: 报修单 appears in the repair message and 投诉单 in
        // the complaint message, so the expected strings below depend on them.
        GDemandTitle = "报修单";
        GTruckTitle = "投诉单";
        // E3 with everything that goes with it; E1 keeps its own.
        for (const char* room : {"E3", "E1"}) {
            // Keys are built by prefixing: room E3 has family FE3, whose file is FDFE3 and picture
            // FPFE3, while the room's own file is RDE3 and picture RPE3. e3Rows spells these keys
            // out, so a changed prefix must be changed there too.
            const QString family = QString("F") + room;
            exec("INSERT INTO KX_CLIENT_FAMILY_TABLE (ROOM_RECORD_ID, FAMILY_RECORD_ID) VALUES (?, ?)", {room, family});
            exec("INSERT INTO KX_FAMILY_MASTER_FILE_TABLE (FAMILY_RECORD_ID, FILE_RECORD_ID, FILE_TITLE_NAME) "
                 "VALUES (?, ?, 't')",
                 {family, "FD" + family});
            // Detail rows carry only the file or picture key, not the room or family, so a delete
            // can find them only by way of the master row.
            exec("INSERT INTO KX_FAMILY_DETAIL_FILE_TABLE (FILE_RECORD_ID) VALUES (?)", {"FD" + family});
            exec("INSERT INTO KX_FAMILY_MASTER_PICTURE_TABLE (FAMILY_RECORD_ID, PICTURE_RECORD_ID, PICTURE_TITLE_NAME) "
                 "VALUES (?, ?, 't')",
                 {family, "FP" + family});
            exec("INSERT INTO KX_FAMILY_DETAIL_PICTURE_TABLE (PICTURE_RECORD_ID) VALUES (?)", {"FP" + family});
            exec("INSERT INTO KX_ROOM_MASTER_FILE_TABLE (ROOM_RECORD_ID, FILE_RECORD_ID, FILE_TITLE_NAME) "
                 "VALUES (?, ?, 't')",
                 {room, QString("RD") + room});
            exec("INSERT INTO KX_ROOM_DETAIL_FILE_TABLE (FILE_RECORD_ID) VALUES (?)", {QString("RD") + room});
            exec("INSERT INTO KX_ROOM_MASTER_PICTURE_TABLE (ROOM_RECORD_ID, PICTURE_RECORD_ID, PICTURE_TITLE_NAME) "
                 "VALUES (?, ?, 't')",
                 {room, QString("RP") + room});
            exec("INSERT INTO KX_ROOM_DETAIL_PICTURE_TABLE (PICTURE_RECORD_ID) VALUES (?)", {QString("RP") + room});
            exec("INSERT INTO KX_ROOM_NOTE_TABLE (ROOM_RECORD_ID, ROOM_NOTE) VALUES (?, ?)",
                 {room, QByteArray("说明")});
            exec("INSERT INTO KX_ROOM_CHARGE_ITEM_TABLE (ROOM_RECORD_ID, CHARGE_ITEM_NAME, CHARGE_TYPE_ID) "
                 "VALUES (?, '水费', '001')",
                 {room});
        }
        // Left behind by an earlier delete: its owner is gone.
        exec("INSERT INTO KX_FAMILY_MASTER_FILE_TABLE (FAMILY_RECORD_ID, FILE_RECORD_ID, FILE_TITLE_NAME) "
             "VALUES ('GONE', 'FDGONE', 't')");
        // A detail row without a master, where the row above is a master without a family: the two
        // kinds of orphan the first test looks for.
        exec("INSERT INTO KX_ROOM_DETAIL_PICTURE_TABLE (PICTURE_RECORD_ID) VALUES ('RPGONE')");
    }

    int count(const QString& table, const QString& condition = {})
    {
        // The condition is pasted into the SQL as written, so text values must bring their own
        // quotes. Without a condition the whole table is counted.
        return SelectFirstNumber(kMainDatabaseName,
                                 "SELECT COUNT(*) FROM " + table + (condition.isEmpty() ? "" : " WHERE " + condition))
            .toInt();
    }

    // What hangs on E3, table by table.
    QList<int> e3Rows(bool chargeItems = true)
    {
        // Eleven counts, with the charge items added as the twelfth. The order is fixed, so in a
        // failed comparison the index tells which table differs.
        QList<int> rows{count("KX_ROOM_TABLE", "ROOM_RECORD_ID = 'E3'"),
                count("KX_CLIENT_FAMILY_TABLE", "ROOM_RECORD_ID = 'E3'"),
                count("KX_FAMILY_MASTER_FILE_TABLE", "FAMILY_RECORD_ID = 'FE3'"),
                count("KX_FAMILY_DETAIL_FILE_TABLE", "FILE_RECORD_ID = 'FDFE3'"),
                count("KX_FAMILY_MASTER_PICTURE_TABLE", "FAMILY_RECORD_ID = 'FE3'"),
                count("KX_FAMILY_DETAIL_PICTURE_TABLE", "PICTURE_RECORD_ID = 'FPFE3'"),
                count("KX_ROOM_MASTER_FILE_TABLE", "ROOM_RECORD_ID = 'E3'"),
                count("KX_ROOM_DETAIL_FILE_TABLE", "FILE_RECORD_ID = 'RDE3'"),
                count("KX_ROOM_MASTER_PICTURE_TABLE", "ROOM_RECORD_ID = 'E3'"),
                count("KX_ROOM_DETAIL_PICTURE_TABLE", "PICTURE_RECORD_ID = 'RPE3'"),
                count("KX_ROOM_NOTE_TABLE", "ROOM_RECORD_ID = 'E3'")};
        // Left out by the test that drops this table, since counting in it would fail.
        if (chargeItems)
            rows << count("KX_ROOM_CHARGE_ITEM_TABLE", "ROOM_RECORD_ID = 'E3'");
        return rows;
    }
    // Parentheses matter: QList<int>(12, 0) is twelve zeros, while braces would make a list of the
    // two numbers 12 and 0.
    static QList<int> all(int n, int tables = 12) { return QList<int>(tables, n); }

    QStringList deleteCurrent(TRoomForm& form, const QString& key)
    {
        // The row must be made current before F7, because the delete works on the row the list
        // stands on. The texts returned are those gathered so far, so a test that calls this twice
        // clears the boxes in between.
        current(form, key);
        press(form, Qt::Key_F7);
        return boxes->texts();
    }
};

TEST_P(RoomDeleteTest, ARoomGoesWithEverythingThatHangsOnItAndOrphansOfEarlierDeletes)
{
    auto form = open({"BROWSE_RIGHT", "ADD_RIGHT"});
    ASSERT_TRUE(form->button_delete->isEnabled());
    // Taken before the delete, to show afterwards that the open list lost exactly one row.
    const int listed = form->Query->recordCount();
    boxes->answer(true);
    EXPECT_EQ(deleteCurrent(*form, "E3"), QStringList{"请确认是否删除 ?"});
    EXPECT_EQ(e3Rows(), all(0));
    EXPECT_EQ(form->Query->recordCount(), listed - 1);
    EXPECT_EQ(count("KX_FAMILY_MASTER_FILE_TABLE", "FAMILY_RECORD_ID = 'GONE'"), 0);
    EXPECT_EQ(count("KX_ROOM_DETAIL_PICTURE_TABLE", "PICTURE_RECORD_ID = 'RPGONE'"), 0);
    // Another room's records stay.
    EXPECT_EQ(count("KX_CLIENT_FAMILY_TABLE"), 1);
    // What is left is E1's row FDFE1; a cascade that cleared detail tables too widely would give 0
    // here.
    EXPECT_EQ(count("KX_FAMILY_DETAIL_FILE_TABLE"), 1);
    EXPECT_EQ(count("KX_ROOM_DETAIL_FILE_TABLE"), 1);
    EXPECT_EQ(count("KX_ROOM_NOTE_TABLE"), 1);
    EXPECT_EQ(count("KX_ROOM_CHARGE_ITEM_TABLE"), 1);
}

TEST_P(RoomDeleteTest, NoAnswerDeletesNothingAndTheAddRightIsNeeded)
{
    auto form = open({"BROWSE_RIGHT", "ADD_RIGHT"});
    // The answer is no: the question is still shown, but every count stays at 1.
    boxes->answer(false);
    EXPECT_EQ(deleteCurrent(*form, "E3"), QStringList{"请确认是否删除 ?"});
    EXPECT_EQ(e3Rows(), all(1));

    auto browsing = open({"BROWSE_RIGHT"});
    EXPECT_FALSE(browsing->button_delete->isEnabled());
    // Drops the question left from the first form, so an empty list below means that F7 on the
    // browsing form showed nothing at all.
    boxes->boxes.clear();
    EXPECT_EQ(deleteCurrent(*browsing, "E3"), QStringList{});
    // Called past the button, the command checks the right itself.
    EXPECT_THROW(browsing->button_deleteClick(), EAbort);
    EXPECT_EQ(e3Rows(), all(1));
}

TEST_P(RoomDeleteTest, WhatStillNeedsTheRoomRefusesItWithItsMessageAndNoQuestion)
{
    const Dependent dependents[] = {
        {"receivable",
         "INSERT INTO KX_CLIENT_OUGHT_MONEY_TABLE (CHARGE_OUGHT_ID, ROOM_RECORD_ID, CHARGE_MONTH, CHARGE_TYPE_ID) "
         "VALUES ('O1', 'E3', '2024年01月', '001')",
         "有该物业的应收费用，该物业不能删除"},
        {"bill", "INSERT INTO KX_CLIENT_PAY_MASTER_TABLE (PAY_RECORD_ID, ROOM_RECORD_ID) VALUES ('P1', 'E3')",
         "有该物业的收费记录，该物业不能删除"},
        {"repair",
         "INSERT INTO KX_CLIENT_DEMAND_TABLE (ROOM_RECORD_ID, DEMAND_RECORD_ID, DEMAND_ID) VALUES ('E3', 'D1', 'D1')",
         "有该客户的报修单资料,不能删除该客户资料"},
        {"complaint",
         "INSERT INTO KX_CLIENT_TRUCK_TABLE (ROOM_RECORD_ID, TRUCK_RECORD_ID, TRUCK_ID) VALUES ('E3', 'T1', 'T1')",
         "有该客户的投诉单资料,不能删除该客户资料"},
        // The list still shows 未审核; the stored status is a finished one.
        {"finished status", "UPDATE KX_ROOM_TABLE SET STATUS = '已入住' WHERE ROOM_RECORD_ID = 'E3'",
         "该物业的状态类别已经被其他用户修改成 完成状态，不能被删除"},
    };
    for (const Dependent& dependent : dependents) {
        SCOPED_TRACE(dependent.name);
        auto form = open({"BROWSE_RIGHT", "ADD_RIGHT"});
        // Run after the form has opened, so the list was loaded without this row. The refusal can
        // then come only from reading the database again at the delete.
        exec(dependent.insert);
        boxes->boxes.clear();
        // The message stands alone: a refusal known beforehand comes before the question, so the
        // user is not asked about a delete that cannot happen.
        EXPECT_EQ(deleteCurrent(*form, "E3"), QStringList{dependent.message});
        EXPECT_EQ(e3Rows(), all(1));
        // A refused delete must also leave the list standing on E3.
        EXPECT_EQ(listedValue(*form, "ROOM_RECORD_ID"), "E3");
        // Undone for the next case.
        exec("DELETE FROM KX_CLIENT_OUGHT_MONEY_TABLE");
        // Each case must start with E3 free again; a bill left over, for instance, would bring its
        // own message into the repair case.
        exec("DELETE FROM KX_CLIENT_PAY_MASTER_TABLE");
        exec("DELETE FROM KX_CLIENT_DEMAND_TABLE");
        exec("DELETE FROM KX_CLIENT_TRUCK_TABLE");
        exec("UPDATE KX_ROOM_TABLE SET STATUS = '未审核' WHERE ROOM_RECORD_ID = 'E3'");
    }
}

TEST_P(RoomDeleteTest, ARecordAnotherWorkstationAddsWhileTheQuestionIsOpenStillRefuses)
{
    auto form = open({"BROWSE_RIGHT", "ADD_RIGHT"});
    QSqlDatabase other = database().openSecondConnection("Second");
    // Runs while the question is on screen, after the first checks have passed. Writing through a
    // second connection makes the row come from outside the form's own session.
    boxes->onQuestion = [&](const QString&) {
        QSqlQuery insert(other);
        ASSERT_TRUE(insert.exec("INSERT INTO KX_CLIENT_PAY_MASTER_TABLE (PAY_RECORD_ID, ROOM_RECORD_ID) "
                                "VALUES ('P1', 'E3')"));
    };
    boxes->answer(true);
    // Both texts appear in this order, which shows that the checks are repeated after the yes. The
    // extra parentheses keep the commas within the braces from splitting the macro's arguments.
    EXPECT_EQ(deleteCurrent(*form, "E3"), (QStringList{"请确认是否删除 ?", "有该物业的收费记录，该物业不能删除"}));
    EXPECT_EQ(e3Rows(), all(1));
}

TEST_P(RoomDeleteTest, AStatusMovedWhileTheQuestionIsOpenIsNamedInTheRefusal)
{
    // Moved by another workstation to a status that does not forbid a delete by itself.
    auto form = open({"BROWSE_RIGHT", "ADD_RIGHT"});
    QSqlDatabase other = database().openSecondConnection("Second");
    boxes->onQuestion = [&](const QString&) {
        QSqlQuery move(other);
        ASSERT_TRUE(move.exec("UPDATE KX_ROOM_TABLE SET STATUS = '未出租' WHERE ROOM_RECORD_ID = 'E3'"));
    };
    boxes->answer(true);
    // The list was loaded with 未审核 and the database now holds 未出租. The difference itself refuses
    // the delete, and the message names the stored value, not the listed one.
    EXPECT_EQ(deleteCurrent(*form, "E3"),
              (QStringList{"请确认是否删除 ?", "该记录的状态已经被其他用户修改成 未出租，不能被删除"}));
    EXPECT_EQ(e3Rows(), all(1));
}

TEST_P(RoomDeleteTest, TheDeleteStatementItselfLeavesARoomThatIsStillNeeded)
{
    // Past the checks, as when another workstation's write lands between them and the statement.
    auto form = open({"BROWSE_RIGHT", "ADD_RIGHT"});
    // Goes in after the list is loaded, and the button's command is not used below, so its checks
    // never see this row.
    exec("INSERT INTO KX_CLIENT_DEMAND_TABLE (ROOM_RECORD_ID, DEMAND_RECORD_ID, DEMAND_ID) VALUES ('E3', 'D1', 'D1')");
    current(*form, "E3");
    // Turns the question off, as DeleteRecord is called directly here.
    form->Query->NotAsk = true;
    // Any exception will do: the point is that the statement does not pass silently while a repair
    // record names E3.
    EXPECT_ANY_THROW(form->Query->DeleteRecord());
    EXPECT_EQ(count("KX_ROOM_TABLE", "ROOM_RECORD_ID = 'E3'"), 1);
}

TEST_P(RoomDeleteTest, AFailingStepUndoesTheWholeDeleteAndSaysWhichStepFailed)
{
    auto form = open({"BROWSE_RIGHT", "ADD_RIGHT"});
    // The last step of the cascade fails.
    exec("DROP TABLE KX_ROOM_CHARGE_ITEM_TABLE");
    // The drop above leaves the checks untouched, so the question still comes and the yes starts
    // the cascade, which breaks on the charge items.
    boxes->answer(true);
    EXPECT_EQ(deleteCurrent(*form, "E3"), (QStringList{"请确认是否删除 ?", "该物业的固定收费项目删除过程发生错误"}));
    // Eleven tables instead of twelve, as the charge item table is gone. Steps that ran before the
    // failure must be rolled back for each count to be 1.
    EXPECT_EQ(e3Rows(false), all(1, 11));
    // Clearing orphans belongs to the same transaction, so the ownerless row is still there as
    // well.
    EXPECT_EQ(count("KX_FAMILY_MASTER_FILE_TABLE", "FAMILY_RECORD_ID = 'GONE'"), 1);
    EXPECT_EQ(listedValue(*form, "ROOM_RECORD_ID"), "E3");
    // A delete still pending in the query could be sent again with a later save, so the failure
    // must clear it as well as the database change.
    EXPECT_FALSE(form->Query->updatesPending());
}

}  // namespace

TENEMO_ON_EVERY_ENGINE(RoomDeleteTest);
