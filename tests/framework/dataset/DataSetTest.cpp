/*
 * Drives an editable dataset against a small ITEM table in a real database and checks what reaches
 * the table. Most scenarios follow one path: open reads the rows, edit or append changes one, post
 * puts the change in the dataset's cache, and applyUpdates writes it through the statements of the
 * update object. Direct SQL plays the second user, changing or deleting rows between the read and
 * the write, so that conflicts can be told from harmless changes. Refusals arrive as exceptions,
 * and cancel or cancelUpdates clears the change they leave behind. The last part covers a table
 * model that follows the dataset and may outlive it.
 */
#include "foundation/Errors.h"
#include "foundation/ValueCheck.h"
#include "framework/dataset/DataSet.h"
#include "framework/dataset/DataSetModel.h"
#include "foundation/NamedParameters.h"
#include "support/NulText.h"
#include "support/TestDatabase.h"
#include "support/NulText.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

// Each test starts from the same three rows, with the dataset given its SQL but not yet opened, so
// a test can still change the SQL or the caching mode first.
class DataSetTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // The column types are spelled for SQLite and swapped for PostgreSQL, which has TIMESTAMP
        // and BYTEA instead; on SQLite both replacements put the same word back.
        exec(QString("CREATE TABLE ITEM (ITEM_ID VARCHAR(10) PRIMARY KEY, NAME VARCHAR(6), PRICE NUMERIC(20,2), "
             "QTY INTEGER, MADE DATETIME, PICTURE BLOB)")
             .replace("DATETIME", engine() == Engine::SQLite ? "DATETIME" : "TIMESTAMP")
             .replace("BLOB", engine() == Engine::SQLite ? "BLOB" : "BYTEA"));
        // The prices 1.005 and 12.345 have a digit more than the scale of 2. SQLite keeps that
        // digit while PostgreSQL rounds it on insert, so the tests can only expect the same money
        // on both if the dataset rounds too.
        exec("INSERT INTO ITEM VALUES ('A', 'one', 1.005, 3, '2007-05-03 00:00:00', NULL)");
        exec("INSERT INTO ITEM VALUES ('B', NULL, 2.5, NULL, NULL, NULL)");
        exec("INSERT INTO ITEM VALUES ('C', 'three', 12.345, 7, '2007-05-04 10:20:30', NULL)");
        statements.insertSql = "INSERT INTO ITEM (ITEM_ID, NAME, PRICE, QTY, MADE, PICTURE) "
                               "VALUES (:ITEM_ID, :NAME, :PRICE, :QTY, :MADE, :PICTURE)";
        // The SET list names all the columns, yet the tests below expect columns the edit left
        // alone to keep another user's values. The row is looked up by OLD_ITEM_ID, a separate
        // parameter from the ITEM_ID being written.
        statements.modifySql = "UPDATE ITEM SET ITEM_ID = :ITEM_ID, NAME = :NAME, PRICE = :PRICE, QTY = :QTY, "
                               "MADE = :MADE, PICTURE = :PICTURE WHERE ITEM_ID = :OLD_ITEM_ID";
        statements.deleteSql = "DELETE FROM ITEM WHERE ITEM_ID = :OLD_ITEM_ID";
        // The select list is in lower case on purpose: the tests look for upper-case field names
        // whatever the query or the engine returns.
        data.setSql("select item_id, name, price, qty, made, picture from ITEM order by ITEM_ID");
        data.updateObject = &statements;
    }

    // Asks the database directly, past the dataset's cache, so it tells a posted change from a
    // written one. A NULL comes back as an empty string and can't be told from empty text here.
    QString stored(const QString& sql, const SqlParams& params = {})
    {
        return SelectFirstValue(kMainDatabaseName, sql, params).toString();
    }

    // Declared before the dataset that points to it, so it is destroyed after it.
    TUpdateSql statements;
    TDataSet data;
};

TEST_P(DataSetTest, OpensWithUpperCaseNamesAndTypedValues)
{
    data.open();
    EXPECT_EQ(data.state(), DataSetState::Browse);
    ASSERT_EQ(data.recordCount(), 3);
    EXPECT_EQ(data.fieldDef(0).name, "ITEM_ID");
    EXPECT_EQ(data.fieldDef(2).kind, FieldKind::Money);
    // The width comes from the declared VARCHAR(6); the overlong-text test relies on the same
    // limit.
    EXPECT_EQ(data.fieldDef(1).width, 6);

    // Money is rounded on reading, decimally: 1.005 gives 1.01.
    EXPECT_EQ(data.fieldByName("price").asDecimal(), Decimal::fromParts(101, -2));
    EXPECT_EQ(data.fieldByName("QTY").asInteger(), 3);
    // A time of midnight is left out of the text: the stored 2007-05-03 00:00:00 reads as the bare
    // date.
    EXPECT_EQ(data.fieldByName("MADE").asString(), "2007-05-03");
    EXPECT_TRUE(data.fieldByName("PICTURE").isNull());

    data.next();
    EXPECT_TRUE(data.fieldByName("NAME").isNull());
    // A null field still gives text, the empty string, so isNull is what tells the two apart.
    EXPECT_EQ(data.fieldByName("NAME").asString(), "");
    EXPECT_EQ(data.fieldByName("PRICE").asString(), "2.5");
    data.next();
    EXPECT_EQ(data.fieldByName("PRICE").asDecimal(), Decimal::fromParts(1235, -2));
    EXPECT_EQ(data.fieldByName("MADE").asDateTime(), QDateTime(QDate(2007, 5, 4), QTime(10, 20, 30)));
    // Stepping past the last row raises eof but leaves the cursor there: recNo counts from 0, so
    // the third row is 2.
    data.next();
    EXPECT_TRUE(data.eof());
    EXPECT_EQ(data.recNo(), 2);
}

TEST_P(DataSetTest, NamedParametersAreBound)
{
    data.setSql("SELECT * FROM ITEM WHERE NAME = :NAME OR ITEM_ID = :ID");
    // Pasted into the SQL, this text would close the quote and make the condition true for all
    // three rows. Bound as a value it matches no name, and only row C is found, by its ID.
    data.setParamValue("NAME", "x' OR '1'='1");
    data.setParamValue("ID", "C");
    data.open();
    ASSERT_EQ(data.recordCount(), 1);
    EXPECT_EQ(data.fieldByName("ITEM_ID").asString(), "C");
}

TEST_P(DataSetTest, ANulInABoundTextIsRefusedBeforeTheSelect)
{
    data.setSql("SELECT * FROM ITEM WHERE NAME = :NAME");
    // Cut off at the NUL, this text would be just "one", the name of row A, and the select would
    // quietly find a row.
    data.setParamValue("NAME", withNul("one\0' OR '1'='1"));
    try {
        data.open();
        // ADD_FAILURE lets the test run on to the isActive check, where FAIL would leave the
        // function at once.
        ADD_FAILURE() << "opened with " << data.recordCount() << " rows";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.nativeCode(), kNulCharacterCode);
        EXPECT_EQ(e.engineText(), "文本里不能有空字符(NUL)");
    }
    EXPECT_FALSE(data.isActive());
}

TEST(NamedParameters, QuotesAndCastsAreLeftAlone)
{
    // Quoted text, a quoted identifier and the :: cast all hold a colon that starts no parameter.
    // Only :a becomes a question mark.
    const PositionalStatement s = ToPositional("SELECT ':X', \"a:b\", v::text FROM T WHERE A = :a AND B = ?");
    EXPECT_EQ(s.sql, "SELECT ':X', \"a:b\", v::text FROM T WHERE A = ? AND B = ?");
    // Names are listed in the order of the question marks, in upper case. A mark that was already
    // positional takes an empty name, which keeps the list in step with the marks.
    EXPECT_EQ(s.names, QStringList({"A", ""}));
}

TEST_P(DataSetTest, AfterScrollAndBookmarks)
{
    int scrolls = 0;
    data.afterScroll = [&](TDataSet&) { ++scrolls; };
    data.open();
    EXPECT_EQ(scrolls, 1);
    data.last();
    const TBookmark mark = data.bookmark();
    data.first();
    // One call each for open, last and first.
    EXPECT_EQ(scrolls, 3);
    data.gotoBookmark(mark);
    EXPECT_EQ(data.fieldByName("ITEM_ID").asString(), "C");
    // The bookmark belongs to the row, not to a position: deleting row C makes it invalid, even
    // though the delete is only cached.
    data.deleteRecord();
    EXPECT_FALSE(data.bookmarkValid(mark));
}

TEST_P(DataSetTest, CachedEditAndInsertAreWrittenOnApply)
{
    data.open();
    data.edit();
    EXPECT_EQ(data.state(), DataSetState::Edit);
    data.fieldByName("NAME").setAsString("uno");
    data.fieldByName("PRICE").setAsString("3.456");
    data.post();
    // Posting keeps the value as read beside the new one, and the database still holds "one" until
    // the apply.
    EXPECT_EQ(data.fieldByName("NAME").oldValue().toString(), "one");
    EXPECT_TRUE(data.updatesPending());
    EXPECT_EQ(stored("SELECT NAME FROM ITEM WHERE ITEM_ID = 'A'"), "one");

    data.append();
    EXPECT_EQ(data.state(), DataSetState::Insert);
    data.fieldByName("ITEM_ID").setAsString("D");
    // Empty text in a number field means NULL, which the query on the new row confirms at the end.
    data.fieldByName("QTY").setAsString("");
    // The length is given because the bytes begin with a zero, where a plain C string would end.
    data.fieldByName("PICTURE").setValue(QByteArray("\x00\x01\xff", 3));
    data.post();
    EXPECT_EQ(data.recordCount(), 4);

    // Writes both cached changes, the edit of A and the insert of D, though the cursor stands on
    // D. The price 3.456 goes out rounded to 3.46.
    data.applyUpdates();
    EXPECT_FALSE(data.updatesPending());
    EXPECT_EQ(stored("SELECT NAME FROM ITEM WHERE ITEM_ID = 'A'"), "uno");
    EXPECT_DOUBLE_EQ(SelectFirstValue(kMainDatabaseName, "SELECT PRICE FROM ITEM WHERE ITEM_ID = 'A'").toDouble(), 3.46);
    QSqlQuery blob(db());
    ASSERT_TRUE(blob.exec("SELECT PICTURE, QTY FROM ITEM WHERE ITEM_ID = 'D'") && blob.next());
    EXPECT_EQ(blob.value(0).toByteArray(), QByteArray("\x00\x01\xff", 3));
    EXPECT_TRUE(blob.value(1).isNull());
}

TEST_P(DataSetTest, CancelUpdatesRestoresTheRows)
{
    data.open();
    data.edit();
    data.fieldByName("NAME").setAsString("uno");
    data.post();
    data.next();
    data.deleteRecord();
    data.append();
    data.fieldByName("ITEM_ID").setAsString("E");
    data.post();
    data.cancelUpdates();
    // The count alone proves little: one delete and one insert had left it at 3 already. The name
    // of A and the return of B show that each change was undone.
    ASSERT_EQ(data.recordCount(), 3);
    data.first();
    EXPECT_EQ(data.fieldByName("NAME").asString(), "one");
    data.next();
    EXPECT_EQ(data.fieldByName("ITEM_ID").asString(), "B");
}

TEST_P(DataSetTest, ChangedByAnotherUserIsRefused)
{
    data.open();
    data.edit();
    data.fieldByName("NAME").setAsString("mine");
    data.post();
    // Another workstation changes the same field meanwhile.
    exec("UPDATE ITEM SET NAME = 'theirs' WHERE ITEM_ID = 'A'");
    // Starts as a kind that can't be right here, so Modify can only have come from the handler.
    UpdateKind failedKind = UpdateKind::Insert;
    // The handler leaves the action as it was given, and the error still reaches the caller of
    // applyUpdates.
    data.onUpdateError = [&](TDataSet&, const EDatabaseError&, UpdateKind kind, UpdateAction&) { failedKind = kind; };
    try {
        data.applyUpdates();
        FAIL() << "the write went through";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.nativeCode(), kRowChangedCode);
    }
    EXPECT_EQ(failedKind, UpdateKind::Modify);
    // A refused change stays in the cache, so it can be retried or cancelled.
    EXPECT_TRUE(data.updatesPending());
    EXPECT_EQ(stored("SELECT NAME FROM ITEM WHERE ITEM_ID = 'A'"), "theirs");
}

TEST_P(DataSetTest, UnchangedFieldsDoNotConflict)
{
    data.open();
    data.edit();
    data.fieldByName("QTY").setValue(4);
    data.post();
    exec("UPDATE ITEM SET NAME = 'theirs', PRICE = 9 WHERE ITEM_ID = 'A'");
    data.applyUpdates();  // only QTY is compared and written
    EXPECT_EQ(stored("SELECT QTY FROM ITEM WHERE ITEM_ID = 'A'"), "4");
    EXPECT_EQ(stored("SELECT NAME FROM ITEM WHERE ITEM_ID = 'A'"), "theirs");
    EXPECT_DOUBLE_EQ(SelectFirstValue(kMainDatabaseName, "SELECT PRICE FROM ITEM WHERE ITEM_ID = 'A'").toDouble(), 9);
}

TEST_P(DataSetTest, AnEditThatChangesNothingWritesNothingButFindsTheRow)
{
    data.open();
    data.edit();
    // The unchanged edit is still applied: it passes while the row exists, whatever its NAME now
    // is, and fails once the row is gone. Without that lookup a clerk would believe a deleted row
    // had been saved.
    data.post();
    exec("UPDATE ITEM SET NAME = 'theirs' WHERE ITEM_ID = 'A'");
    data.applyUpdates();
    EXPECT_EQ(stored("SELECT NAME FROM ITEM WHERE ITEM_ID = 'A'"), "theirs");

    data.edit();
    data.post();
    exec("DELETE FROM ITEM WHERE ITEM_ID = 'A'");
    try {
        data.applyUpdates();
        FAIL() << "a write to a deleted row was taken as saved";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.nativeCode(), kRowChangedCode);
    }
}

TEST_P(DataSetTest, AComputedColumnIsWrittenOnlyWhileItsInputsStandAsRead)
{
    // QTY is computed from PRICE, and NAME from QTY in turn.
    statements.computed = {{"QTY", {"PRICE"}}, {"NAME", {"QTY"}}};
    const struct {
        const char* mine;    // the column this edit changes
        const char* theirs;  // the column another workstation changes meanwhile
        bool refused;
    } cases[] = {
        {"QTY", "PRICE", true},   // the input it was computed from
        {"PRICE", "QTY", true},   // the column computed from the input changed
        {"QTY", "NAME", true},    // a column computed from it
        {"PRICE", "NAME", true},  // further down the chain
        {"QTY", "MADE", false},   // no input of it
        {"MADE", "PRICE", false}, // nothing computed changed
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mine) + " against " + c.theirs);
        // Puts the row back to known values, as the case before may have written to it. The "2"
        // typed below then differs from both 1.01 and 3 and counts as a change.
        exec("UPDATE ITEM SET NAME = 'one', PRICE = 1.01, QTY = 3, MADE = '2007-05-03 00:00:00' WHERE ITEM_ID = 'A'");
        data.close();
        data.open();
        data.edit();
        data.fieldByName(c.mine).setAsString(QString(c.mine) == "MADE" ? "2008-01-01 00:00:00" : "2");
        data.post();
        exec(QString("UPDATE ITEM SET %1 = %2 WHERE ITEM_ID = 'A'")
                 .arg(c.theirs, QString(c.theirs) == "MADE" ? "'2009-01-01 00:00:00'" : QString(c.theirs) == "NAME" ? "'theirs'" : "5"));
        bool refused = false;
        try {
            data.applyUpdates();
        } catch (const EDatabaseError& e) {
            EXPECT_EQ(e.nativeCode(), kRowChangedCode);
            refused = true;
            // Drops the refused change so that it is not carried into the next case.
            data.cancelUpdates();
        }
        EXPECT_EQ(refused, c.refused);
    }
}

TEST_P(DataSetTest, ChangedMoneyIsComparedAtItsScale)
{
    // A binary engine keeps 0.1 + 0.2 with more digits than the text it gives back.
    exec("UPDATE ITEM SET PRICE = 0.1 + 0.2 WHERE ITEM_ID = 'A'");
    data.open();
    data.edit();
    // As a double, 0.1 + 0.2 is 0.30000000000000004, while the dataset read it as money with two
    // places, 0.3. Comparing the raw values would report a conflict although nobody touched the
    // row.
    data.fieldByName("PRICE").setAsString("5");
    data.post();
    data.applyUpdates();
    EXPECT_DOUBLE_EQ(SelectFirstValue(kMainDatabaseName, "SELECT PRICE FROM ITEM WHERE ITEM_ID = 'A'").toDouble(), 5);
}

TEST_P(DataSetTest, CancellingAFailedChangeDropsItFromTheCache)
{
    struct Case {
        const char* name;
        bool insert;
    };
    for (const Case& c : {Case{"modify", false}, Case{"insert", true}}) {
        SCOPED_TRACE(c.name);
        data.close();
        data.open();
        if (c.insert) {
            data.append();
            data.fieldByName("ITEM_ID").setAsString("A");  // taken: the insert fails
        } else {
            data.edit();
            data.fieldByName("NAME").setAsString("mine");
            exec("UPDATE ITEM SET NAME = 'theirs' WHERE ITEM_ID = 'A'");
        }
        data.post();
        // Putting the dataset into edit from inside the handler reopens the record that failed.
        // applyUpdates still throws, but leaves the dataset in Edit, and the cancel below then
        // acts on that record.
        data.onUpdateError = [](TDataSet& set, const EDatabaseError&, UpdateKind, UpdateAction&) { set.edit(); };
        EXPECT_THROW(data.applyUpdates(), EDatabaseError);
        ASSERT_EQ(data.state(), DataSetState::Edit);
        data.cancel();
        data.onUpdateError = nullptr;
        EXPECT_FALSE(data.updatesPending());
        // Three rows in both cases: the modified row stays, and the appended one is gone rather
        // than left as an unsaved row.
        EXPECT_EQ(data.recordCount(), 3);

        // A later write of another row takes nothing of the cancelled change along.
        data.last();
        data.edit();
        data.fieldByName("QTY").setValue(8);
        data.post();
        data.applyUpdates();
        // In the modify case the other user's name must survive; in the insert case nobody changed
        // it. "mine" in either would mean the cancelled change was written after all.
        EXPECT_EQ(stored("SELECT NAME FROM ITEM WHERE ITEM_ID = 'A'"), c.insert ? "one" : "theirs");
        exec("UPDATE ITEM SET NAME = 'one' WHERE ITEM_ID = 'A'");
    }
}

TEST_P(DataSetTest, DeletedRowIsReportedOnDelete)
{
    data.open();
    exec("DELETE FROM ITEM WHERE ITEM_ID = 'A'");
    // The delete itself succeeds, being only cached; the missing row is noticed when it is
    // applied.
    data.deleteRecord();
    EXPECT_THROW(data.applyUpdates(), EDatabaseError);
}

TEST_P(DataSetTest, OverlongTextIsRefusedBeforeTheWrite)
{
    data.open();
    data.edit();
    data.fieldByName("NAME").setAsString("中文字");  // 6 GBK bytes fit
    data.post();
    // This write must go through, as the last check expects its text to be still there after the
    // refusal.
    data.applyUpdates();
    data.edit();
    data.fieldByName("NAME").setAsString("中文字x");  // 7 do not, though only 4 characters
    data.post();
    try {
        // The database would not object: SQLite does not enforce a declared length, and PostgreSQL
        // counts characters, of which there are 4 for a limit of 6. The refusal has to come from
        // the dataset.
        data.applyUpdates();
        FAIL() << "the write went through";
    } catch (const EValueRefused& e) {
        EXPECT_EQ(e.engineText(), "NAME太长,最多6个字节");
    }
    EXPECT_EQ(stored("SELECT NAME FROM ITEM WHERE ITEM_ID = 'A'"), "中文字");
}

TEST_P(DataSetTest, ATextWithANulCharacterIsRefusedBeforeTheWrite)
{
    data.open();
    data.edit();
    data.fieldByName("NAME").setAsString(withNul("a\0b"));
    // The post accepts the text; the check comes with the apply.
    data.post();
    try {
        data.applyUpdates();
        FAIL() << "the text was written";
    } catch (const EValueRefused& e) {
        EXPECT_EQ(e.engineText(), "NAME里不能有空字符(NUL)");  // named by the field, its label unset
    }
    EXPECT_EQ(stored("SELECT NAME FROM ITEM WHERE ITEM_ID = 'A'"), "one");
}

TEST_P(DataSetTest, CatalogueWidthWinsOverTheDeclaredOne)
{
    // Declared wider here than the catalogue's VARCHAR(40).
    exec("CREATE TABLE KX_ROOM_TYPE_TABLE (ROOM_TYPE_ID VARCHAR(16) PRIMARY KEY, NOTE VARCHAR(100))");
    exec("INSERT INTO KX_ROOM_TYPE_TABLE VALUES ('G001', NULL)");
    TUpdateSql rooms;
    rooms.modifySql = "UPDATE KX_ROOM_TYPE_TABLE SET NOTE = :NOTE WHERE ROOM_TYPE_ID = :OLD_ROOM_TYPE_ID";
    TDataSet types;
    types.setSql("SELECT * FROM KX_ROOM_TYPE_TABLE");
    types.updateObject = &rooms;
    types.open();
    types.edit();
    // 41 characters would fit the declared 100, so a refusal at 40 shows which width was used. The
    // second try, with exactly 40, shows that the limit itself is allowed.
    types.fieldByName("NOTE").setAsString(QString(41, u'x'));
    types.post();
    try {
        types.applyUpdates();
        FAIL() << "the write went through";
    } catch (const EValueRefused& e) {
        EXPECT_EQ(e.engineText(), "NOTE太长,最多40个字节");
    }
    types.cancelUpdates();
    types.edit();
    types.fieldByName("NOTE").setAsString(QString(40, u'x'));
    types.post();
    types.applyUpdates();
    EXPECT_EQ(stored("SELECT NOTE FROM KX_ROOM_TYPE_TABLE"), QString(40, u'x'));
}

TEST_P(DataSetTest, WritesWithoutCacheGoStraightThrough)
{
    // Without the cache, deleteRecord and post write at once and no applyUpdates is needed.
    data.cachedUpdates = false;
    data.open();
    data.deleteRecord();
    EXPECT_EQ(stored("SELECT COUNT(*) FROM ITEM"), "2");
    data.append();
    data.fieldByName("ITEM_ID").setAsString("B");  // taken: the post fails and the insert stays
    EXPECT_THROW(data.post(), EDatabaseError);
    // Staying in Insert keeps the typed row, so a taken key can be corrected and posted again.
    EXPECT_EQ(data.state(), DataSetState::Insert);
}

TEST_P(DataSetTest, OpenFailureLeavesItClosed)
{
    data.setSql("SELECT * FROM NO_SUCH_TABLE");
    EXPECT_THROW(data.open(), EDatabaseError);
    EXPECT_EQ(data.state(), DataSetState::Inactive);
}

TEST_P(DataSetTest, ModelShowsRowsAndFollowsChanges)
{
    // Attached while the dataset is closed, the model has no rows, then picks up the open, the new
    // row and the close without being told.
    TDataSetModel model(data);
    EXPECT_EQ(model.rowCount(), 0);
    data.open();
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.columnCount(), 6);
    // Row C and column PRICE, both counted from 0: the stored 12.345 is shown as 12.35.
    EXPECT_EQ(model.data(model.index(2, 2)).toString(), "12.35");
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), "NAME");
    data.append();
    data.fieldByName("ITEM_ID").setAsString("F");
    data.post();
    EXPECT_EQ(model.rowCount(), 4);
    EXPECT_EQ(model.data(model.index(3, 0)).toString(), "F");
    data.close();
    EXPECT_EQ(model.rowCount(), 0);
}

TEST_P(DataSetTest, ModelOutlivesItsDataSet)
{
    auto owned = std::make_unique<TDataSet>();
    owned->setSql("SELECT ITEM_ID FROM ITEM");
    owned->open();
    TDataSetModel model(*owned);
    EXPECT_EQ(model.rowCount(), 3);
    // The model holds no share in the dataset. Once it is destroyed the model must report null and
    // no rows instead of reaching into it.
    owned.reset();
    EXPECT_EQ(model.dataSet(), nullptr);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_FALSE(model.data(model.index(0, 0)).isValid());
}

TENEMO_ON_EVERY_ENGINE(DataSetTest);

}  // namespace

// A value another write stored is shown as read: the edit around it neither writes it nor finds
// it changed, and what the user typed is still written.
TEST_P(DataSetTest, ShownStoredValuesCountAsUnchanged)
{
    data.open();
    exec("UPDATE ITEM SET PRICE = 7.25 WHERE ITEM_ID = 'A'");
    data.showStoredValues({{"PRICE", "7.25"}});
    EXPECT_EQ(data.fieldByName("PRICE").asString(), "7.25");
    data.edit();
    data.fieldByName("QTY").setValue(5);
    exec("UPDATE ITEM SET PRICE = 8.5 WHERE ITEM_ID = 'A'");
    // Taken while an edit is open as well: 8.5 replaces the value shown and does not count as
    // typed by the user.
    data.showStoredValues({{"PRICE", "8.5"}});
    EXPECT_EQ(data.fieldByName("PRICE").asString(), "8.5");
    data.post();
    // Differs from the 8.5 last shown. If PRICE counted as part of the edit, the apply would
    // either be refused or put 8.5 over the 9; only QTY goes out.
    exec("UPDATE ITEM SET PRICE = 9 WHERE ITEM_ID = 'A'");
    data.applyUpdates();
    EXPECT_EQ(stored("SELECT QTY FROM ITEM WHERE ITEM_ID = 'A'"), "5");
    EXPECT_DOUBLE_EQ(SelectFirstValue(kMainDatabaseName, "SELECT PRICE FROM ITEM WHERE ITEM_ID = 'A'").toDouble(), 9);

    data.edit();
    data.fieldByName("QTY").setValue(6);
    data.post();
    // With a posted change waiting in the cache, stored values may no longer be shown, and the
    // call throws.
    EXPECT_THROW(data.showStoredValues({{"PRICE", "1"}}), std::logic_error);
}
