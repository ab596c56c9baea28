// Records written under another record (documents and pictures under their record, the kinds'
// records under their room, project, edifice, department or type) hold that owner while they are
// written, and the owner's delete takes its row before it looks at what stands under it. A second
// workstation is a peer process, so that the races also run between two SQLite processes.
#include "cashbook/MoneyKind.h"
#include "charges/ChargeItemAttachments.h"
#include "complaints/ComplaintDocuments.h"
#include "complaints/ComplaintKind.h"
#include "component/kind/RoomOwnerHold.h"
#include "component/kind/AttachmentListForm.h"
#include "component/kind/KindAudit.h"
#include "component/kind/KindRecordStatements.h"
#include "edifices/EdificeAttachments.h"
#include "edifices/EdificeKind.h"
#include "employees/EmployeeKind.h"
#include "foundation/Dialect.h"
#include "foundation/Errors.h"
#include "foundation/SessionUser.h"
#include "foundation/SqlHelpers.h"
#include "foundation/schema/SchemaCatalogue.h"
#include "framework/KXQuery.h"
#include "households/HouseholdKind.h"
#include "parking/ParkingDocuments.h"
#include "parking/ParkingKind.h"
#include "repairs/RepairDocuments.h"
#include "repairs/RepairKind.h"
#include "rooms/RoomAttachmentKinds.h"
#include "rooms/RoomKind.h"
#include "security/SecurityDocuments.h"
#include "security/SecurityKind.h"
#include "support/AttachmentEditorScript.h"
#include "support/DialogScript.h"
#include "support/SchemaDatabase.h"
#include "support/ScriptedPresenter.h"
#include "support/PeerWait.h"
#include "support/SqlPeer.h"
#include "support/TestFiles.h"
#include "works/WorksDocuments.h"
#include "works/WorksKind.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <functional>
#include <gtest/gtest.h>

namespace {

// One key stands for the owner in every table used here. It is spliced unescaped between quotes
// into the peers' statements, so it must stay free of quote characters.
constexpr const char* kOwner = "OWN1";

// A value that every column of its kind takes within its width.
QVariant fillerFor(const schema::ColumnDef& column)
{
    switch (column.spec.type) {
    // A width of 2 gives "ZZ", a width of 50 gives "ZZZZ": short enough for narrow columns, and
    // never more than four characters in wide ones.
    case schema::ColumnType::Text: return QString("Z").repeated(std::min(column.spec.width, 4));
    // The 1 is an int, and the peer's insert below relies on that: it leaves int values unquoted
    // and quotes every other type.
    case schema::ColumnType::Integer:
    case schema::ColumnType::Numeric: return 1;
    case schema::ColumnType::DateTime: return "2026-01-05";
    case schema::ColumnType::Blob: return QByteArray("x");
    }
    return {};
}

// Each test puts an owner row in place, lets a separate process delete it or write under it, and
// checks what the program's own save or delete then does. Helpers build rows from the schema
// catalogue, so a case names only the columns it cares about. Queries take `holder` as parent,
// message boxes are collected in `boxes`, and modal windows are driven by scripts queued in
// `dialogs`.
class RecordsUnderOwnersTest : public SchemaDatabaseTest {
protected:
    void SetUp() override
    {
        SchemaDatabaseTest::SetUp();
        GCurrentUserName = "U1";
        GServerDate = "2026-01-05";
    }

    // A row of `table` with `given` and a filler in every other column that must have one.
    static QList<std::pair<QString, QVariant>> rowOf(const QString& table, const QVariantMap& given)
    {
        // The row follows the table's column order, not the order of `given`. A name in `given`
        // that the table does not have is never reached by the loop and so does not appear in the
        // row.
        QList<std::pair<QString, QVariant>> row;
        const schema::TableDef* def = schema::FindTable(table);
        EXPECT_NE(def, nullptr) << table.toStdString();
        // EXPECT_NE lets the function run on after a failure, so an unknown table walks an empty
        // list here instead of dereferencing null.
        for (const schema::ColumnDef& column : def ? def->columns : QList<schema::ColumnDef>{}) {
            const bool named = given.contains(column.name);
            // A named column is taken even when it may be null. An unnamed one is taken only when
            // it must have a value and the schema gives no default, so defaults still come from
            // the database.
            if (named || (column.notNull && column.defaultValue.kind == schema::ColumnDefault::None))
                row.append({column.name, named ? given.value(column.name) : fillerFor(column)});
        }
        return row;
    }
    void insertRow(const QString& table, const QVariantMap& given)
    {
        QStringList columns, marks;
        QVariantList values;
        for (const auto& [column, value] : rowOf(table, given)) {
            columns << column;
            marks << "?";
            values << value;
        }
        // Table and column names are joined into the text, while the values are bound to the marks
        // in the same order.
        exec("INSERT INTO " + table + " (" + columns.join(", ") + ") VALUES (" + marks.join(", ") + ")", values);
    }
    int count(const QString& table, const QString& column, const QString& value)
    {
        return SelectFirstValue(kMainDatabaseName, "SELECT COUNT(*) FROM " + table + " WHERE " + column + " = ?",
                                {value})
            .toInt();
    }
    // What a workstation that writes under the owner holds until it commits.
    QString ownerHeld(const QString& table, const QString& column) const
    {
        const QString select = "SELECT 1 FROM " + table + " WHERE " + column + " = '" + kOwner + "'";
        // PostgreSQL has a row lock for this: FOR KEY SHARE blocks a DELETE of the row but lets
        // other writers share it. On the other engines, setting the key column to its own value
        // takes the write lock and changes nothing. Either lock lasts until the transaction ends.
        return GetParam() == Engine::PostgreSQL ? select + " FOR KEY SHARE" : "UPDATE " + table + " SET " + column +
                                                                                 " = " + column + " WHERE " + column +
                                                                                 " = '" + kOwner + "'";
    }

    // Adds one file through the list's edit window and leaves the edit window, saved or not.
    void addThroughList(TAttachmentListForm& list, const QString& path)
    {
        // The script has to be queued before the click, because the edit window it drives opens
        // from within that click.
        dialogs.then(ChooseFileAndSave(path));
        Click(list, "button_add");
    }
    // Shows the list of the owner's attachments and runs `act` on it.
    void inList(const AttachmentSpec& spec, const std::function<void(TAttachmentListForm&)>& act)
    {
        // The owner is read once, before `act` runs. If a peer deletes the row later, this data
        // set still shows it, so the list alone gives the save no hint that the owner is gone.
        TKXQuery owners(&holder);
        owners.setSql("SELECT * FROM " + spec.ownerTable + " WHERE " + spec.ownerColumn + " = ?");
        owners.setPositionalParams({kOwner});
        owners.OpenData();
        // Declared after `owners`, so the list is destroyed first and its OwnerDataSet pointer
        // stays valid for as long as the list exists.
        TAttachmentListForm list(spec, [](TDataSet&) { return QString("owner"); });
        list.OwnerDataSet = &owners;
        // Resets the rights to their defaults, then grants adding, the one right that
        // `addThroughList` needs.
        list.Rights = {};
        list.Rights.Add = true;
        // The script runs while ShowModal is waiting, and its click on the close button is what
        // ends that wait. A failed ASSERT inside `act` returns only from `act`, so the window is
        // still closed and the test does not hang.
        dialogs.then(Acting<TAttachmentListForm>([&](TAttachmentListForm& shown) {
            act(shown);
            Click(shown, "button_close");
        }));
        list.ShowModal();
    }
    QString fileFor(const AttachmentSpec& spec)
    {
        // Picture kinds get the bytes of an 8 by 8 JPEG, the other kinds a short text with a PDF
        // header.
        return spec.pictures ? WriteTestFile(folder, "照片.jpg", PictureBytes("JPEG", 8, 8))
                             : WriteTestFile(folder, "合同.pdf", "%PDF-1.4 contract");
    }

    QWidget holder;
    QTemporaryDir folder;
    ScopedPresenter boxes;
    ScopedModalScript dialogs;
};

// The spec is held as a function and called inside the test's loop, so no spec is built while this
// table is being initialised.
struct AttachmentCase {
    const char* name;
    AttachmentSpec (*spec)();
};

const AttachmentCase kAttachmentCases[] = {
    {"room documents", RoomDocumentSpec},       {"room pictures", RoomPictureSpec},
    {"member documents", HouseholdDocumentSpec}, {"member pictures", HouseholdPictureSpec},
    {"employee documents", EmployeeDocumentSpec}, {"employee pictures", EmployeePictureSpec},
    {"repair documents", RepairDocumentSpec},   {"complaint documents", ComplaintDocumentSpec},
    {"security documents", SecurityDocumentSpec}, {"parking documents", ParkingDocumentSpec},
    {"edifice documents", EdificeDocumentSpec}, {"edifice pictures", EdificePictureSpec},
    {"works documents", WorksDocumentSpec},     {"charge item documents", ChargeItemDocumentSpec},
    {"charge item pictures", ChargeItemPictureSpec},
};

// Each kind of attachment is saved twice in one open list, with the owner deleted between the two
// saves. The first save shows that the set-up works, so the refusal of the second can only come
// from the missing owner.
TEST_P(RecordsUnderOwnersTest, AnAttachmentUnderAnOwnerDeletedMeanwhileIsRefusedAndLeavesNothing)
{
    for (const AttachmentCase& c : kAttachmentCases) {
        SCOPED_TRACE(c.name);
        const AttachmentSpec spec = c.spec();
        insertRow(spec.ownerTable, {{spec.ownerColumn, kOwner}});
        // Boxes of the case before must go, since the check below compares the whole list of texts
        // with exactly one message.
        boxes->boxes.clear();
        inList(spec, [&](TAttachmentListForm& list) {
            // Stored while the owner is there: the fixture itself is no reason to refuse.
            addThroughList(list, fileFor(spec));
            EXPECT_EQ(list.Query->recordCount(), 1);
            // The peer deletes the owner with plain SQL, past the program's own delete, so the
            // attachment already stored stays behind. finish() has to succeed before the second
            // add, or the owner might still be there.
            SqlPeer remover(database(), {"DELETE FROM " + spec.ownerTable + " WHERE " + spec.ownerColumn + " = '" +
                                         kOwner + "'"});
            ASSERT_TRUE(remover.finish()) << remover.output().toStdString();
            addThroughList(list, fileFor(spec));
        });
        EXPECT_EQ(boxes->texts(), QStringList{spec.ownerGoneText});
        EXPECT_TRUE(spec.ownerGoneText.contains("已被其它用户删除")) << spec.ownerGoneText.toStdString();
        // One header row, not two: the first save's row is still there and the refused save added
        // none.
        EXPECT_EQ(count(spec.headerTable, spec.ownerColumn, kOwner), 1);
        // The body table is counted as a whole, because a body written before the refusal might
        // have no header pointing to it. This works only if the table was empty when the case
        // began.
        EXPECT_EQ(SelectFirstValue(kMainDatabaseName, "SELECT COUNT(*) FROM " + spec.bodyTable).toInt(), 1);
        // Both tables are emptied, so that a later case using the same ones starts from zero
        // again. The owner's row needs no clearing, as the peer has removed it.
        exec("DELETE FROM " + spec.headerTable);
        exec("DELETE FROM " + spec.bodyTable);
    }
}

TEST_P(RecordsUnderOwnersTest, AnOwnersDeleteWaitsForADocumentBeingSavedUnderIt)
{
    const AttachmentSpec spec = HouseholdDocumentSpec();
    insertRow(spec.ownerTable, {{spec.ownerColumn, kOwner}, {"ROOM_RECORD_ID", "R1"}});
    const QString removal = "DELETE FROM " + spec.ownerTable + " WHERE " + spec.ownerColumn + " = '" + kOwner + "'";
    // The test's own transaction keeps what the save held while the peer tries its delete.
    SqlTransaction around(kMainDatabaseName);
    inList(spec, [&](TAttachmentListForm& list) { addThroughList(list, fileFor(spec)); });
    // Stops the test if the document was not stored, since a peer held off without it would say
    // nothing about the save.
    ASSERT_EQ(count(spec.headerTable, spec.ownerColumn, kOwner), 1);
    EXPECT_TRUE(PeerIsHeldOff(database(), around, {removal}));
    EXPECT_EQ(boxes->texts(), QStringList{});
}

// The owner's delete through the kind engine, while another workstation writes under the owner and
// holds it: the delete waits, then sees what was written.
TEST_P(RecordsUnderOwnersTest, AKindsDeleteWaitsForWritesUnderItAndSeesThem)
{
    struct DeleteCase {
        const char* name;
        // A reference is enough, because the kind functions return references themselves and no
        // temporary is bound here.
        const KindSpec& kind;
        QVariantMap owner;
        QString childTable;
        QVariantMap child;
        bool refused;  // the child keeps its owner; else it goes with it
    };
    const DeleteCase cases[] = {
        // A work written meanwhile keeps its edifice.
        {"edifice with a work", EdificeKind(), {{"EDIFICE_RECORD_ID", kOwner}}, "KX_EDIFICE_PROJECT_TABLE",
         {{"PROJECT_RECORD_ID", "W1"}, {"EDIFICE_RECORD_ID", kOwner}}, true},
        // A member's document written meanwhile goes with the member.
        {"member with a document", HouseholdKind(), {{"FAMILY_RECORD_ID", kOwner}, {"ROOM_RECORD_ID", "R1"}},
         "KX_FAMILY_MASTER_FILE_TABLE", {{"FILE_RECORD_ID", "F1"}, {"FAMILY_RECORD_ID", kOwner}}, false},
    };
    for (const DeleteCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The member's key column is picked by name, so its place among the key columns does not
        // matter. The edifice falls through to its first key column.
        const QString ownerColumn = c.kind.keyColumns.contains("FAMILY_RECORD_ID") ? "FAMILY_RECORD_ID"
                                                                                    : c.kind.keyColumns.first();
        insertRow(c.kind.recordTable, c.owner);
        // The query keeps a pointer to these statements, so they are declared first and outlive
        // it.
        const TUpdateSql statements = KindRecordStatements(c.kind);
        TKXQuery records(&holder);
        records.updateObject = &statements;
        records.setSql("SELECT * FROM " + c.kind.recordTable);
        records.OpenData();
        // With exactly one row, the record the query stands on after opening must be the owner
        // that is to be deleted.
        ASSERT_EQ(records.recordCount(), 1);

        // The child's insert as the peer's last statement, with every column it must have.
        QStringList columns, values;
        for (const auto& [column, value] : rowOf(c.childTable, c.child)) {
            columns << column;
            // The peer takes finished SQL text without parameters, so values become literals here:
            // the int 1 stays 1, the text W1 becomes 'W1'. A value containing a quote would break
            // the statement.
            values << (value.typeId() == QMetaType::Int ? value.toString() : "'" + value.toString() + "'");
        }
        SqlPeer writer(database(),
                       {ownerHeld(c.kind.recordTable, ownerColumn),
                        "INSERT INTO " + c.childTable + " (" + columns.join(", ") + ") VALUES (" + values.join(", ") +
                            ")"},
                       1500);
        // The peer must hold the owner before the timer and the delete start. Otherwise the delete
        // could get there first and find nothing to wait for.
        ASSERT_TRUE(writer.waitHeld()) << writer.output().toStdString();
        QElapsedTimer waited;
        waited.start();
        QString refusal;
        const bool deleted = DeleteCurrentRecordQuietly(c.kind, records, &refusal);
        // elapsed() counts milliseconds, so a delete that returns in under one second fails as not
        // having waited.
        EXPECT_GE(waited.elapsed(), 1000) << "the delete did not wait for the write";
        ASSERT_TRUE(writer.finish()) << writer.output().toStdString();
        // The refused edifice gives false and leaves one owner and one child. The deleted member
        // gives true and leaves none of either, so the document that arrived during the wait went
        // too.
        EXPECT_EQ(deleted, !c.refused) << refusal.toStdString();
        EXPECT_EQ(count(c.kind.recordTable, ownerColumn, kOwner), c.refused ? 1 : 0);
        EXPECT_EQ(count(c.childTable, ownerColumn, kOwner), c.refused ? 1 : 0);
        exec("DELETE FROM " + c.childTable);
        exec("DELETE FROM " + c.kind.recordTable);
    }
}

// `ownerTable` and `goneMessage` are the expected values, written out here and not read from the
// kind, so that a change in a kind's owner shows up as a failure.
struct KindCase {
    const char* name;
    const KindSpec& (*kind)();
    QString ownerTable;
    QString goneMessage;
};

// Every kind with an owner, through its write statements and the query's save, as its editor saves.
TEST_P(RecordsUnderOwnersTest, AKindsRecordUnderAnOwnerDeletedMeanwhileIsRefusedAndLeavesNothing)
{
    const KindCase cases[] = {
        {"rooms", RoomKind, "KX_ROOM_TYPE_TABLE", "该物业项目已被其它用户删除，请刷新项目树"},
        {"members", HouseholdKind, "KX_ROOM_TABLE", kRoomGoneMessage},
        {"repairs", RepairKind, "KX_ROOM_TABLE", kRoomGoneMessage},
        {"complaints", ComplaintKind, "KX_ROOM_TABLE", kRoomGoneMessage},
        {"employees", EmployeeKind, "SYS_COMPANY_TABLE", "该记录所属的部门已被其它用户删除，不能保存"},
        {"money records", MoneyKind, "KX_MONEY_INTO_OUT_TYPE_TABLE", "该记录所属的收支类别已被其它用户删除，不能保存"},
        {"works", WorksKind, "KX_EDIFICE_TABLE", "该记录所属的楼宇已被其它用户删除，不能保存"},
        {"edifices", EdificeKind, "KX_ROOM_TYPE_TABLE", "该物业项目已被其它用户删除，请刷新项目树"},
        {"parking spaces", ParkingKind, "KX_ROOM_TYPE_TABLE", "该物业项目已被其它用户删除，请刷新项目树"},
        {"security events", SecurityKind, "KX_ROOM_TYPE_TABLE", "该物业项目已被其它用户删除，请刷新项目树"},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.name);
        const KindSpec& kind = c.kind();
        const TUpdateSql statements = KindRecordStatements(kind);
        // Fatal on purpose: front() on an empty list would be undefined behaviour.
        ASSERT_EQ(statements.owners.size(), 1u);
        ASSERT_EQ(statements.owners.front().table, c.ownerTable);
        // The owner's key has the same column name in its own table as in the records under it, so
        // `kind.owner.column` addresses both.
        insertRow(c.ownerTable, {{kind.owner.column, kOwner}});
        TKXQuery records(&holder);
        records.updateObject = &statements;
        // The condition is never true, so the query opens with all its columns and no rows, ready
        // for appending.
        records.setSql("SELECT * FROM " + kind.recordTable + " WHERE 1 = 0");
        records.OpenData();
        const auto add = [&](const QString& key) {
            records.append();
            // Fillers go in first, then keys, then the owner. In another order a filler such as
            // "ZZZZ" would overwrite a key or owner column that must not be null.
            for (const schema::ColumnDef& column : schema::FindTable(kind.recordTable)->columns)
                if (column.notNull && column.defaultValue.kind == schema::ColumnDefault::None)
                    records.fieldByName(column.name).setValue(fillerFor(column));
            for (const QString& column : kind.keyColumns)
                records.fieldByName(column).setAsString(key);
            records.fieldByName(kind.owner.column).setAsString(kOwner);
            records.SaveRecord();
        };
        add("K1");
        EXPECT_EQ(count(kind.recordTable, kind.owner.column, kOwner), 1);
        SqlPeer remover(database(), {"DELETE FROM " + c.ownerTable + " WHERE " + kind.owner.column + " = '" + kOwner +
                                     "'"});
        ASSERT_TRUE(remover.finish()) << remover.output().toStdString();
        try {
            add("K2");
            ADD_FAILURE() << "written under a deleted owner";
        } catch (const ERefused& refused) {
            EXPECT_EQ(refused.engineText(), c.goneMessage);
        }
        // A refused save leaves the new record pending with its values, so it has to be cancelled
        // before the query is used further.
        EXPECT_EQ(records.state(), DataSetState::Insert);
        records.CancelRecord();
        EXPECT_EQ(count(kind.recordTable, kind.owner.column, kOwner), 1);
        // Four kinds here share KX_ROOM_TYPE_TABLE. Each can insert OWN1 afresh because the peer
        // deleted the previous one, so only the record table needs emptying.
        exec("DELETE FROM " + kind.recordTable);
    }
}

// A record edited in place keeps its owner: a record whose owner row went long ago (old data the
// lists still show) can still be changed; moving it under an owner that is gone is refused.
TEST_P(RecordsUnderOwnersTest, AnEditHoldsTheOwnerOnlyWhenItMovesTheRecord)
{
    const TUpdateSql statements = KindRecordStatements(WorksKind());
    // No edifice row is inserted at all: GONE stands for an owner lost before the test begins.
    insertRow("KX_EDIFICE_PROJECT_TABLE",
              {{"PROJECT_RECORD_ID", "W1"}, {"EDIFICE_RECORD_ID", "GONE"}, {"STATUS", "未审核"}});
    TKXQuery records(&holder);
    records.updateObject = &statements;
    records.setSql("SELECT * FROM KX_EDIFICE_PROJECT_TABLE");
    records.OpenData();
    records.edit();
    records.fieldByName("PROJECT_NAME").setAsString("换窗");
    records.SaveRecord();
    EXPECT_EQ(SelectFirstValue(kMainDatabaseName, "SELECT PROJECT_NAME FROM KX_EDIFICE_PROJECT_TABLE").toString(),
              "换窗");
    records.edit();
    // Neither GONE nor ALSO_GONE exists as an edifice. The first save passed because the owner
    // column was unchanged, and this one fails because it changes.
    records.fieldByName("EDIFICE_RECORD_ID").setAsString("ALSO_GONE");
    EXPECT_THROW(records.SaveRecord(), ERefused);
    records.CancelRecord();
    EXPECT_EQ(SelectFirstValue(kMainDatabaseName, "SELECT EDIFICE_RECORD_ID FROM KX_EDIFICE_PROJECT_TABLE").toString(),
              "GONE");
}

// Gives the TEST_P bodies their engines to run on; `ownerHeld` reads the current one through
// GetParam().
TENEMO_ON_EVERY_ENGINE(RecordsUnderOwnersTest);

}  // namespace
