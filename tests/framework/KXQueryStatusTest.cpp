/*
 * Runs the add, edit, delete and verify operations of TKXQuery on stored rows and checks when a
 * status refuses them, with which text, and what the tables and the query hold afterwards.
 * StatusWindow builds a query with its write statements; the fixture seeds bills whose keys
 * contain their status, so bills() can open a query on a chosen status and lines() can hang a
 * detail query under it. refusal() turns an operation's outcome into one string, read from the
 * scripted presenter that the fixture keeps. A derived fixture adds title and blob rows for
 * deletes that span two tables.
 */
#include "foundation/Dialect.h"
#include "foundation/Errors.h"
#include "foundation/SessionTypes.h"
#include "framework/KXQuery.h"
#include "support/SchemaDatabase.h"
#include "support/ScriptedPresenter.h"

#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

namespace {


// A window with one query that writes `columns` of `table`, keyed by the first of them.
class StatusWindow : public QWidget {
public:
    // `columns` must not be empty, since its first entry is the key and the sort order. For
    // KX_TEST_LINE the update becomes "UPDATE KX_TEST_LINE SET LINE_ID = :LINE_ID, BILL_ID =
    // :BILL_ID, NAME = :NAME WHERE LINE_ID = :OLD_LINE_ID".
    StatusWindow(const QString& table, const QStringList& columns, const QString& connection = kMainDatabaseName)
    {
        // The window is the parent and deletes the query with itself, so the plain pointer needs
        // no delete.
        query = new TKXQuery(this);
        query->setObjectName("Query");
        query->connectionName = connection;
        query->SqlType = urSql_Server;
        // The table name goes in before the text, because setting a new name replaces the text
        // with a plain select and would lose the ORDER BY.
        query->SetTableName(table);
        query->setSql("SELECT * FROM " + table + " ORDER BY " + columns.first());
        QStringList values, sets;
        for (const QString& c : columns) {
            values.append(":" + c);
            sets.append(c + " = :" + c);
        }
        // The :OLD_ parameter stands for the key as it was read. SET writes the key column too, so
        // a WHERE on the new value would miss the row after a key change.
        const QString key = columns.first() + " = :OLD_" + columns.first();
        statements.insertSql = "INSERT INTO " + table + " (" + columns.join(", ") + ") VALUES (" + values.join(", ") + ")";
        statements.modifySql = "UPDATE " + table + " SET " + sets.join(", ") + " WHERE " + key;
        statements.deleteSql = "DELETE FROM " + table + " WHERE " + key;
        // The query gets the address, not a copy, so a test can still alter a statement after the
        // window is built, as the failed delete does with deleteSql.
        query->updateObject = &statements;
    }
    TKXQuery* query;
    TUpdateSql statements;
};

// The order matters: StatusWindow takes the first name of each list as the key.
const QStringList kBillColumns{"BILL_ID", "STATUS", "VERIFY_NAME", "VERIFY_DATE"};
const QStringList kLineColumns{"LINE_ID", "BILL_ID", "NAME"};

class KXQueryStatusTest : public SchemaDatabaseTest {
protected:
    void SetUp() override
    {
        SchemaDatabaseTest::SetUp();
        exec("CREATE TABLE KX_TEST_BILL (BILL_ID VARCHAR(16) NOT NULL PRIMARY KEY, STATUS VARCHAR(10), "
             "VERIFY_NAME VARCHAR(20), VERIFY_DATE VARCHAR(20))");
        exec("CREATE TABLE KX_TEST_LINE (LINE_ID VARCHAR(16) NOT NULL PRIMARY KEY, BILL_ID VARCHAR(16), "
             "NAME VARCHAR(20))");
        // Gives four bills, B-未审核, B-已审核, B-已付款 and B- for the empty status. The verify columns
        // stay NULL, which a later test uses to show that nothing was stamped.
        for (const char* status : {"未审核", "已审核", "已付款", ""})
            exec("INSERT INTO KX_TEST_BILL (BILL_ID, STATUS) VALUES (?, ?)", {QString("B-") + status, status});
        // The line belongs to the bill with the empty status, so a test that wants a master in
        // another status has to change that bill.
        exec("INSERT INTO KX_TEST_LINE VALUES ('L1', 'B-', 'line')");
    }
    // A bill query standing on the bill with `status`, with the given lists.
    std::unique_ptr<StatusWindow> bills(const QString& status, const QStringList& allowed,
                                        const QStringList& forbidden)
    {
        auto w = std::make_unique<StatusWindow>("KX_TEST_BILL", kBillColumns);
        TKXQuery* q = w->query;
        // Without this flag the lists filled below have no effect.
        q->ActiveStatus = true;
        for (const QString& s : allowed)
            q->SetStatusEditValue(s);
        for (const QString& s : forbidden)
            q->SetStatusEditEndValue(s);
        // Narrows the constructor's select to one bill. A status that was not seeded gives an
        // empty query: "none" looks for B-none and finds no row.
        q->setSql("SELECT * FROM KX_TEST_BILL WHERE BILL_ID = :ID");
        q->setParamValue("ID", "B-" + status);
        q->OpenData();
        return w;
    }
    // The detail holds a plain pointer to the master's query, so the master window has to outlive
    // the returned one; the tests declare the master first. The select is not narrowed to the
    // master's bill, but L1 is the one line stored.
    std::unique_ptr<StatusWindow> lines(TKXQuery* master, const QString& statusMsg = {})
    {
        auto w = std::make_unique<StatusWindow>("KX_TEST_LINE", kLineColumns);
        w->query->QyMaster = master;
        w->query->StatusMsg = statusMsg;
        w->query->OpenData();
        return w;
    }
    // The one message an operation refused with, shown with no transaction open; empty when it
    // went through.
    template <typename Operation>
    QString refusal(Operation operation)
    {
        // Boxes of earlier steps would otherwise count towards this operation.
        boxes->boxes.clear();
        try {
            operation();
        } catch (const EAbort&) {
            // An abort without a box comes back as "<silent>", which keeps it apart from the empty
            // string of an operation that went through. Other exception types are not caught and
            // fail the test.
            EXPECT_LE(boxes->boxes.size(), 1u);
            EXPECT_EQ(boxes->textsInTransaction(), QStringList());
            return boxes->boxes.empty() ? "<silent>" : boxes->last().text;
        }
        // An operation that returns normally must not have shown a box either, so one that asks a
        // question and gets Yes cannot be run through here.
        EXPECT_TRUE(boxes->boxes.empty()) << boxes->texts().join("|").toStdString();
        return {};
    }
    // Reads the table by its own select, so it sees what is stored and not what a query still
    // holds in its cache.
    int count(const QString& table, const QString& where)
    {
        return SelectFirstNumber(kMainDatabaseName, "SELECT COUNT(*) FROM " + table + " WHERE " + where).toInt();
    }

    // Records the boxes shown and gives the answers scripted with answer(). The record grows until
    // a test clears it.
    ScopedPresenter boxes;
};

TEST_P(KXQueryStatusTest, OwnRulesForEditing)
{
    struct Case {
        const char* status;
        QStringList allowed, forbidden;
        // An empty text means that the edit goes through, and the loop derives the expected state
        // from it as well.
        QString expected;
    } cases[] = {
        {"已审核", {"未审核"}, {}, "状态为： “ 已审核 ”  的记录不能编辑"},
        {"未审核", {"未审核"}, {}, ""},
        {"", {"未审核"}, {}, ""},  // an empty status never locks
        {"已付款", {}, {"已付款"}, "状态为： “ 已付款 ”  的记录不能编辑"},
        {"已审核", {"未审核"}, {"已付款"}, ""},  // with both lists only the forbidden one counts
        {"已审核", {}, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        // A new window for each case, so no list or edit state carries over from the one before.
        auto w = bills(c.status, c.allowed, c.forbidden);
        EXPECT_EQ(refusal([&] { w->query->EditRecord(); }), c.expected);
        EXPECT_EQ(w->query->state(), c.expected.isEmpty() ? DataSetState::Edit : DataSetState::Browse);
    }
    // Without ActiveStatus no list applies; NotCheck and QuietEdit skip the rules.
    auto off = bills("已审核", {"未审核"}, {});
    // Switched off after the query was opened with it on, which shows that the flag is looked at
    // when the edit starts.
    off->query->ActiveStatus = false;
    EXPECT_EQ(refusal([&] { off->query->EditRecord(); }), "");
    auto quiet = bills("已审核", {"未审核"}, {});
    quiet->query->QuietEdit = true;
    EXPECT_EQ(refusal([&] { quiet->query->EditRecord(); }), "");
}

TEST_P(KXQueryStatusTest, MasterRulesForAddingEditingAndDeleting)
{
    struct Case {
        const char* masterStatus;
        QStringList allowed, forbidden;
        const char* statusMsg;
        // Compared character for character: the spaces around the quoted status differ between the
        // forbidden and the allowed list and between the operations, so they must not be tidied
        // up.
        QString add, edit, remove;
    } cases[] = {
        {"已付款", {}, {"已付款"}, "",
         "主档纪录状态为：  “已付款 ”  的从档不能增加新记录",
         "主档纪录状态为：  “已付款 ”  的记录不能编辑",
         "主档纪录状态为： “ 已付款 ”   的记录不能删除"},
        {"已付款", {}, {"已付款"}, "收费单据",
         "收费单据的状态是 “已付款 ” , 不能增加新的记录",
         "收费单据的状态是 “已付款 ” , 不能修改记录",
         "收费单据的状态是 “ 已付款 ” , 该记录不能删除"},
        {"已审核", {"未审核"}, {}, "",
         "主档纪录状态为： “ 已审核 ”的从档不能增加新记录",
         "主档纪录状态为： “ 已审核 ”的记录不能编辑",
         "主档纪录状态为： “ 已审核 ”   的记录不能删除"},
        {"已审核", {"未审核"}, {}, "收费单据",
         "收费单据的状态是 “ 已审核 ” , 不能增加新的记录",
         "收费单据的状态是 “ 已审核 ” , 不能修改记录",
         "收费单据的状态是 “ 已审核 ” , 该记录不能删除"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.masterStatus) + c.statusMsg);
        // Only the status changes; the key stays B-, so the bill is still the master of L1. This
        // must come before bills(), which reads the row when it opens.
        exec("UPDATE KX_TEST_BILL SET STATUS = ? WHERE BILL_ID = 'B-'", {c.masterStatus});
        // The argument picks the key, not the current status: "" finds B-, which by now has the
        // status of the case.
        auto master = bills("", c.allowed, c.forbidden);  // the bill of line L1
        auto detail = lines(master->query, c.statusMsg);
        // The refused add has to leave the detail browsing, or the edit that follows would not
        // start from a standing record.
        EXPECT_EQ(refusal([&] { detail->query->AddRecord(); }), c.add);
        EXPECT_EQ(refusal([&] { detail->query->EditRecord(); }), c.edit);
        // The master's rule for deleting holds also for batches and unchecked deletes.
        detail->query->PostOnly = true;
        detail->query->NotCheck = true;
        EXPECT_EQ(refusal([&] { detail->query->DeleteRecord(); }), c.remove);
        EXPECT_EQ(count("KX_TEST_LINE", "LINE_ID = 'L1'"), 1);
        exec("UPDATE KX_TEST_BILL SET STATUS = '' WHERE BILL_ID = 'B-'");
    }
}

TEST_P(KXQueryStatusTest, DetailOfAnEmptyMasterIsRefusedEvenUnchecked)
{
    // No bill has the key B-none, so the master is open but without a record.
    auto master = bills("none", {}, {});
    ASSERT_TRUE(master->query->isEmpty());
    auto detail = lines(master->query);
    detail->query->NotCheck = true;
    EXPECT_EQ(refusal([&] { detail->query->AddRecord(); }), "主数据库页面没有数据纪录，从数据页面不能有新的纪录");
    EXPECT_EQ(detail->query->state(), DataSetState::Browse);
}

TEST_P(KXQueryStatusTest, OwnRuleConfirmationAndFlagsOfDelete)
{
    // Two windows stand on the same bill, one with the status forbidden and one with it missing
    // from the allowed list. The two texts differ by one space after the colon.
    auto forbidden = bills("已审核", {}, {"已审核"});
    EXPECT_EQ(refusal([&] { forbidden->query->DeleteRecord(); }), "状态为：  “ 已审核 ”   的记录不能删除");
    auto allowed = bills("已审核", {"未审核"}, {});
    EXPECT_EQ(refusal([&] { allowed->query->DeleteRecord(); }), "状态为： “ 已审核 ”   的记录不能删除");
    EXPECT_FALSE(allowed->query->Posted);

    // A batch skips the own rule and leaves the delete to the caller's apply.
    allowed->query->PostOnly = true;
    // Suppresses the confirmation, which would otherwise show a box and fail the silent run
    // expected next.
    allowed->query->NotAsk = true;
    EXPECT_EQ(refusal([&] { allowed->query->DeleteRecord(); }), "");
    EXPECT_TRUE(allowed->query->Posted);
    // One delete uses up both flags; the next one has to set them again.
    EXPECT_FALSE(allowed->query->PostOnly || allowed->query->NotAsk);
    // The row is still stored here. The delete waits in the query's cache until applyUpdates sends
    // it.
    EXPECT_EQ(count("KX_TEST_BILL", "BILL_ID = 'B-已审核'"), 1);
    allowed->query->applyUpdates();
    EXPECT_EQ(count("KX_TEST_BILL", "BILL_ID = 'B-已审核'"), 0);

    // The question: No keeps the record, Yes deletes it.
    auto open = bills("未审核", {"未审核"}, {});
    // The answer has to be scripted before the operation that asks.
    boxes->answer(false);
    // A No ends in an abort, so refusal() returns the question itself as the one box shown.
    EXPECT_EQ(refusal([&] { open->query->DeleteRecord(); }), "请确认是否删除 ?");
    EXPECT_EQ(count("KX_TEST_BILL", "BILL_ID = 'B-未审核'"), 1);
    boxes->boxes.clear();
    boxes->answer(true);
    // Called directly, because refusal() would count the question as an unexpected box on a delete
    // that succeeds.
    open->query->DeleteRecord();
    EXPECT_EQ(boxes->texts(), QStringList{"请确认是否删除 ?"});
    EXPECT_EQ(count("KX_TEST_BILL", "BILL_ID = 'B-未审核'"), 0);
    EXPECT_TRUE(open->query->isEmpty());

    auto empty = bills("none", {}, {});
    // With no record to delete the operation aborts before it asks anything.
    EXPECT_EQ(refusal([&] { empty->query->DeleteRecord(); }), "<silent>");
}

TEST_P(KXQueryStatusTest, AFailedDeleteReportsTheDatabaseErrorAndEditsNothing)
{
    auto w = bills("", {"未审核"}, {});
    TKXQuery* q = w->query;
    // Replaces the one-bill select by the whole table. The query is still open on the old text and
    // OpenData does not read again while it is open, so it is closed first.
    q->setSql("SELECT * FROM KX_TEST_BILL ORDER BY BILL_ID");
    q->CloseData();
    q->OpenData();
    // B- is the beginning of the other three keys and therefore sorts first.
    ASSERT_EQ(q->fieldByName("BILL_ID").asString(), "B-");
    // The record after it is locked for editing, so putting it into edit would be refused.
    w->statements.deleteSql = "DELETE FROM KX_TEST_BILL WHERE BILL_ID = :OLD_BILL_ID AND NO_SUCH_COLUMN = 1";
    // With the question off, a box found below could come only from the failure itself.
    q->NotAsk = true;
    // The database error arrives as it is, not turned into a box and an abort.
    EXPECT_THROW(q->DeleteRecord(), EDatabaseError);
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->texts().join("|").toStdString();
    EXPECT_EQ(q->state(), DataSetState::Browse);
    EXPECT_FALSE(q->NotEdit);
    // The failed delete must not stay queued, or a later applyUpdates would send it again.
    EXPECT_FALSE(q->updatesPending());
    // The record was taken back into the list, and the query stands on it again.
    EXPECT_EQ(q->recordCount(), 4);
    EXPECT_EQ(q->fieldByName("BILL_ID").asString(), "B-");
    EXPECT_EQ(count("KX_TEST_BILL", "1 = 1"), 4);
}

// Attachment titles and their blobs: the title row is the record, the blob rows its detail.
class KXQueryDeleteDetailTest : public KXQueryStatusTest {
protected:
    // Seeds two titles with one blob row each. F1 is the record under test; F2 stands by to show
    // that a delete keeps to its own key.
    void SetUp() override
    {
        KXQueryStatusTest::SetUp();
        for (const char* id : {"F1", "F2"}) {
            exec("INSERT INTO KX_ROOM_MASTER_FILE_TABLE (ROOM_RECORD_ID, FILE_RECORD_ID, FILE_TITLE_NAME) "
                 "VALUES ('R1', ?, 'title')",
                 {id});
            exec("INSERT INTO KX_ROOM_DETAIL_FILE_TABLE (FILE_RECORD_ID) VALUES (?)", {id});
        }
        // A row in this table blocks the delete of the title it refers to. It stays empty until a
        // test needs that failure.
        exec("CREATE TABLE KX_TEST_FILE_USE (FILE_RECORD_ID VARCHAR(16) "
             "REFERENCES KX_ROOM_MASTER_FILE_TABLE (FILE_RECORD_ID))");
        // FILE_RECORD_ID is named first to make it the key of the generated statements.
        window = std::make_unique<StatusWindow>(
            "KX_ROOM_MASTER_FILE_TABLE", QStringList{"FILE_RECORD_ID", "ROOM_RECORD_ID", "FILE_TITLE_NAME"});
        q = window->query;
        q->DetailTable = "KX_ROOM_DETAIL_FILE_TABLE";
        // Names the column that links the detail rows to the record; both tables have it under the
        // same name.
        q->KeyValue = "FILE_RECORD_ID";
        // This word opens the text of a failed detail delete: "文档" gives "文档删除过程发生错误".
        q->DetailDError = "文档";
        q->NotAsk = true;
        q->OpenData();
    }
    int stored(const char* table) { return count(table, "FILE_RECORD_ID = 'F1'"); }

    std::unique_ptr<StatusWindow> window;
    // Borrowed from `window`, which owns it.
    TKXQuery* q = nullptr;
};

TEST_P(KXQueryDeleteDetailTest, RecordAndDetailRowsGoTogether)
{
    for (TSqlType type : {urSql_Server, urStandard}) {
        SCOPED_TRACE(type == urStandard ? "stored-row delete" : "cached delete");
        // The first pass deletes F1 from both tables, so the second has to put it back before it
        // can delete it in the other way.
        if (stored("KX_ROOM_MASTER_FILE_TABLE") == 0) {
            exec("INSERT INTO KX_ROOM_MASTER_FILE_TABLE (ROOM_RECORD_ID, FILE_RECORD_ID, FILE_TITLE_NAME) "
                 "VALUES ('R1', 'F1', 'title')");
            exec("INSERT INTO KX_ROOM_DETAIL_FILE_TABLE (FILE_RECORD_ID) VALUES ('F1')");
        }
        q->SqlType = type;
        // Closing first makes OpenData read the restored row; on an open query it would read
        // nothing.
        q->CloseData();
        q->OpenData();
        q->NotAsk = true;
        q->DeleteRecord();
        EXPECT_TRUE(q->Posted);
        // The key of the deleted record can still be asked for after the record is gone.
        EXPECT_EQ(q->KeyText, "F1");
        EXPECT_EQ(stored("KX_ROOM_MASTER_FILE_TABLE"), 0);
        EXPECT_EQ(stored("KX_ROOM_DETAIL_FILE_TABLE"), 0);
        EXPECT_EQ(count("KX_ROOM_DETAIL_FILE_TABLE", "FILE_RECORD_ID = 'F2'"), 1);
        EXPECT_EQ(q->recordCount(), 1);
        EXPECT_FALSE(q->updatesPending());
    }
    EXPECT_TRUE(boxes->boxes.empty());
}

TEST_P(KXQueryDeleteDetailTest, AFailureAfterTheDetailRowsLeavesBoth)
{
    exec("INSERT INTO KX_TEST_FILE_USE VALUES ('F1')");  // the record itself cannot go
    for (TSqlType type : {urSql_Server, urStandard}) {
        SCOPED_TRACE(type == urStandard ? "stored-row delete" : "cached delete");
        // The query is not reopened between the passes: the first failure must leave both records
        // and no pending delete, or the second pass would start from a wrong list.
        q->SqlType = type;
        q->NotAsk = true;
        boxes->boxes.clear();
        // The two ways report differently. The stored-row delete shows its own text and aborts,
        // with the box coming after the transaction has ended; the cached delete passes the
        // database error on.
        if (type == urStandard) {
            EXPECT_THROW(q->DeleteRecord(), EAbort);
            EXPECT_EQ(boxes->texts(), QStringList{"数据删除过程发生错误"});
            EXPECT_FALSE(boxes->last().inTransaction);
        } else {
            EXPECT_THROW(q->DeleteRecord(), EDatabaseError);
        }
        EXPECT_FALSE(q->Posted);
        EXPECT_EQ(stored("KX_ROOM_MASTER_FILE_TABLE"), 1);
        // The blob row was deleted before the title failed, so finding it here shows that both
        // deletes were undone together.
        EXPECT_EQ(stored("KX_ROOM_DETAIL_FILE_TABLE"), 1);
        EXPECT_EQ(q->recordCount(), 2);  // the record is back in the list
        EXPECT_EQ(q->state(), DataSetState::Browse);
        EXPECT_FALSE(q->updatesPending());
    }
}

TEST_P(KXQueryDeleteDetailTest, DetailTableAndKeyAreCheckedBeforeUse)
{
    // The first table value carries a condition: pasted into a DELETE it would read "WHERE 1 = 1
    // OR FILE_RECORD_ID = ..." and match each blob row. The empty key has a text of its own,
    // without the word from DetailDError.
    const struct {
        const char* table;
        const char* key;
        QString expected;
    } cases[] = {
        {"KX_ROOM_DETAIL_FILE_TABLE WHERE 1 = 1 OR FILE_RECORD_ID", "FILE_RECORD_ID", "文档删除过程发生错误"},
        {"KX_ROOM_DETAIL_FILE_TABLE", "ROOM_RECORD_ID", "文档删除过程发生错误"},  // no such column there
        {"KX_ROOM_DETAIL_FILE_TABLE", "", "没有KeyValue 属性"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table + std::string(" / ") + c.key);
        q->DetailTable = c.table;
        q->KeyValue = c.key;
        q->NotAsk = true;
        EXPECT_EQ(refusal([&] { q->DeleteRecord(); }), c.expected);
        EXPECT_EQ(stored("KX_ROOM_MASTER_FILE_TABLE"), 1);
        // Counts the whole detail table, not just F1, so a delete that reached too far would show
        // as well.
        EXPECT_EQ(count("KX_ROOM_DETAIL_FILE_TABLE", "1 = 1"), 2);
        EXPECT_EQ(q->recordCount(), 2);
    }
}

TEST_P(KXQueryDeleteDetailTest, ColumnsFromElsewhereAreNotReadBackFromTheTable)
{
    q->CloseData();
    // STATUS and SHOWN_KEY are computed in the select list. The status rule and the key generation
    // must therefore work with the values the query holds and not ask the title table for these
    // columns.
    q->setSql("SELECT M.*, CAST('未审核' AS VARCHAR(10)) AS STATUS, CAST('' AS VARCHAR(16)) AS SHOWN_KEY "
              "FROM KX_ROOM_MASTER_FILE_TABLE M ORDER BY FILE_RECORD_ID");
    q->ActiveStatus = true;
    q->SetStatusEditValue("未审核");
    TInsertData key;
    key.FieldName = "SHOWN_KEY";
    key.Kind = "T";
    key.Prefix = "K";
    q->SetInsertData(std::make_shared<std::vector<TInsertData>>(std::vector<TInsertData>{key}));
    q->OpenData();
    q->EditRecord();
    EXPECT_EQ(q->state(), DataSetState::Edit);
    q->CancelRecord();
    q->AddRecord();
    // The prefix K and 12 more characters, although no Length is set for this entry.
    EXPECT_EQ(q->fieldByName("SHOWN_KEY").asString().size(), 13);
    EXPECT_TRUE(boxes->boxes.empty());
}

TEST_P(KXQueryStatusTest, VerifyStampsTheRecord)
{
    auto w = bills("未审核", {"未审核"}, {});
    TKXQuery* q = w->query;
    // The name and the date set here are what the verify writes into VERIFY_NAME and VERIFY_DATE.
    q->UserName = "张三";
    q->WorkDate = "2007-05-03";
    q->VerifyRecord("已审核");
    // VerifyRecord edits and saves in one call; no SaveRecord follows.
    EXPECT_EQ(q->state(), DataSetState::Browse);
    EXPECT_FALSE(q->NotCheck);
    EXPECT_EQ(count("KX_TEST_BILL", "BILL_ID = 'B-未审核' AND STATUS = '已审核' AND VERIFY_NAME = '张三' "
                                    "AND VERIFY_DATE = '2007-05-03'"),
              1);
    // The window decides which changes are allowed: an audited record can be set back.
    q->VerifyRecord("未审核");
    EXPECT_EQ(count("KX_TEST_BILL", "BILL_ID = 'B-未审核' AND STATUS = '未审核'"), 1);
    EXPECT_TRUE(boxes->boxes.empty());

    auto empty = bills("none", {}, {});
    empty->query->VerifyRecord("已审核");  // nothing to stamp
    EXPECT_EQ(empty->query->state(), DataSetState::Browse);
}

TEST_P(KXQueryStatusTest, AChangeByAnotherUserMeanwhileIsRefused)
{
    // The connection has to exist before a window names it.
    database().openSecondConnection("Second");
    // Reads the bill before the other window changes it, so its copy goes on saying 未审核 during the
    // refusals below.
    auto mine = bills("未审核", {"未审核"}, {});
    StatusWindow theirs("KX_TEST_BILL", kBillColumns, "Second");
    theirs.query->setSql("SELECT * FROM KX_TEST_BILL WHERE BILL_ID = 'B-未审核'");
    theirs.query->UserName = "李四";
    theirs.query->OpenData();
    mine->query->UserName = "张三";

    theirs.query->VerifyRecord("已审核");
    // Each action names the status the other user set.
    EXPECT_EQ(refusal([&] { mine->query->VerifyRecord("已付款"); }),
              "该记录的状态已经被其他用户审核成 已审核，请重新打开窗口刷新数据后再审核");
    EXPECT_EQ(mine->query->state(), DataSetState::Browse);
    // The window's own copy still has an allowed status, so the own rule would let this pass. The
    // refusal comes from the status stored by now.
    EXPECT_EQ(refusal([&] { mine->query->EditRecord(); }), "该记录的状态已经被其他用户修改成 已审核，不能保存您修改后的数据");
    mine->query->NotAsk = true;
    EXPECT_EQ(refusal([&] { mine->query->DeleteRecord(); }), "该记录的状态已经被其他用户修改成 已审核，不能被删除");
    // None of the three refused actions touched the other user's status or stamp.
    EXPECT_EQ(count("KX_TEST_BILL", "BILL_ID = 'B-未审核' AND STATUS = '已审核' AND VERIFY_NAME = '李四'"), 1);

    exec("DELETE FROM KX_TEST_BILL WHERE BILL_ID = 'B-未审核'");
    // With the row gone there is no status to name, hence a different text.
    EXPECT_EQ(refusal([&] { theirs.query->VerifyRecord("未审核"); }), "该记录已被其它用户删除或在其它窗口被删除");
}

// A status refusal found under a caller's transaction goes on to the caller as ERefused, shown by
// nobody yet, and the caller's rollback keeps what is stored.
TEST_P(KXQueryStatusTest, UnderACallersTransactionAStatusRefusalGoesOnUnsaid)
{
    auto locked = bills("已审核", {"未审核"}, {});
    auto changed = bills("未审核", {"未审核"}, {});
    // Done after `changed` was opened, so that query holds 未审核 while the table says 已付款.
    exec("UPDATE KX_TEST_BILL SET STATUS = '已付款' WHERE BILL_ID = 'B-未审核'");
    const struct {
        const char* name;
        std::function<void()> operation;
        QString refusal;
    } cases[] = {
        {"edit of a locked status", [&] { locked->query->EditRecord(); }, "状态为： “ 已审核 ”  的记录不能编辑"},
        {"verify of a status changed meanwhile", [&] { changed->query->VerifyRecord("已审核"); },
         "该记录的状态已经被其他用户审核成 已付款，请重新打开窗口刷新数据后再审核"},
        {"delete of a status changed meanwhile",
         [&] {
             changed->query->NotAsk = true;
             changed->query->DeleteRecord();
         },
         "该记录的状态已经被其他用户修改成 已付款，不能被删除"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        boxes->boxes.clear();
        {
            // Ends with the block and is not committed, so leaving the block is the caller's
            // rollback.
            SqlTransaction caller(kMainDatabaseName);
            try {
                c.operation();
                ADD_FAILURE() << "not refused";
            } catch (const ERefused& e) {
                EXPECT_EQ(e.engineText(), c.refusal);
            }
        }
        // Looked at after the rollback, which must not bring out a box by itself.
        EXPECT_TRUE(boxes->boxes.empty()) << boxes->texts().join("|").toStdString();
        EXPECT_EQ(locked->query->state(), DataSetState::Browse);
        EXPECT_EQ(changed->query->state(), DataSetState::Browse);
        EXPECT_EQ(count("KX_TEST_BILL", "BILL_ID = 'B-未审核' AND STATUS = '已付款' AND VERIFY_NAME IS NULL"), 1);
    }
}

TEST_P(KXQueryStatusTest, AVerifyRacingAnotherIsRefusedAtTheWrite)
{
    // The other user audits after this one read the stored status, before it writes: the read
    // holds the row (SQLite: the transaction's write lock), so the other is kept out meanwhile.
    database().openSecondConnection("Second");
    // Both connections run in this one thread. Without a short timeout the second update could
    // wait for a lock that is released only after it returns.
    ExecSqlText("Second", GetParam() == Engine::PostgreSQL ? "SET lock_timeout = '200ms'" : "PRAGMA busy_timeout = 50");
    auto mine = bills("未审核", {}, {});
    mine->query->UserName = "张三";
    bool otherWrote = false;
    // The hook runs between the read of the stored status and the write, which is the moment the
    // other user tries to get in.
    mine->query->beforeEdit = [&](TDataSet&) {
        // Keeps a success once there is one, so a later failed attempt cannot hide it.
        otherWrote = otherWrote || ExecSqlText("Second", "UPDATE KX_TEST_BILL SET STATUS = '已审核', "
                                                         "VERIFY_NAME = '李四' WHERE BILL_ID = 'B-未审核'");
    };
    mine->query->VerifyRecord("已审核");
    EXPECT_FALSE(otherWrote);
    EXPECT_EQ(count("KX_TEST_BILL", "BILL_ID = 'B-未审核' AND VERIFY_NAME = '张三'"), 1);
    EXPECT_EQ(mine->query->state(), DataSetState::Browse);
}

// Each fixture class needs its own line here, or its tests would have no engine to run on.
TENEMO_ON_EVERY_ENGINE(KXQueryStatusTest);
TENEMO_ON_EVERY_ENGINE(KXQueryDeleteDetailTest);

}  // namespace
