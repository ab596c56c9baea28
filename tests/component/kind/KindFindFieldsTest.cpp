// Every field a kind's list offers in its find dialog can be found by: the condition the dialog
// builds for it names what the list's statement has, the owner's columns among them, on both
// engines.
#include "cashbook/MoneyKind.h"
#include "complaints/ComplaintKind.h"
#include "component/find/FindCondition.h"
#include "component/kind/KindColumnVariants.h"
#include "component/kind/KindListQuery.h"
#include "edifices/EdificeKind.h"
#include "employees/EmployeeKind.h"
#include "foundation/Dialect.h"
#include "foundation/SqlHelpers.h"
#include "households/HouseholdKind.h"
#include "parking/ParkingKind.h"
#include "repairs/RepairKind.h"
#include "rooms/RoomKind.h"
#include "security/SecurityKind.h"
#include "support/SchemaDatabase.h"
#include "works/WorksKind.h"

#include <QSqlError>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

// What a user would type or choose for the field with "等于".
QString typedValue(const TFieldsData& field)
{
    const QString kind = FindKindOf(field);
    if (kind == "B" && !field.SecondName.isEmpty())
        return field.SecondName.section(';', 0, 0);
    const QString type = field.FieldType.trimmed().toUpper();
    if (type == "D")
        return "2026-01-05";
    if (type == "N")
        return "1";
    return "1号楼";
}

class KindFindFieldsTest : public SchemaDatabaseTest {
protected:
    // The rows the list of the kind finds by the field's condition; -1 when the statement fails.
    int found(const KindSpec& kind, const TFieldsData& field, const QString& value, const QVariant& owner = {})
    {
        FindConditionRequest typed;
        typed.field = &field;
        typed.relationCaption = kEqualCaption;
        typed.text = value;
        typed.engine = SqlDialect::of(kMainDatabaseName).engine();
        const FindConditionResult condition = BuildFindCondition(typed);
        EXPECT_TRUE(condition.ok) << condition.message.toStdString();
        KindListRequest request;
        request.findCondition = "(" + condition.condition + ")";
        request.findValues = condition.values;
        request.scope.maySeeAll = true;
        request.owner = owner;
        const KindListStatement statement =
            BuildKindListStatement(kind, request, SqlDialect::of(kMainDatabaseName));
        QSqlQuery query(QSqlDatabase::database(kMainDatabaseName));
        if (!query.prepare(statement.sql)) {
            ADD_FAILURE() << statement.sql.toStdString() << "\n" << query.lastError().text().toStdString();
            return -1;
        }
        for (const QVariant& bound : statement.values)
            query.addBindValue(bound);
        if (!query.exec()) {
            ADD_FAILURE() << statement.sql.toStdString() << "\n" << query.lastError().text().toStdString();
            return -1;
        }
        int rows = 0;
        while (query.next())
            ++rows;
        return rows;
    }
};

// The kinds whose lists show their owner: a room's address and occupant, a project's, an
// edifice's, a department's or a type's name.
const std::vector<const KindSpec*>& ownedKinds()
{
    static const std::vector<const KindSpec*> kinds{&RoomKind(),     &RepairKind(),   &ComplaintKind(),
                                                    &SecurityKind(), &ParkingKind(),  &HouseholdKind(),
                                                    &EdificeKind(),  &WorksKind(),    &EmployeeKind(),
                                                    &MoneyKind()};
    return kinds;
}

TEST_P(KindFindFieldsTest, EveryOfferedFieldOfEveryListIsFoundBy)
{
    const RoomCaptions captions;
    int offered = 0;
    for (const KindSpec* kind : ownedKinds()) {
        if (kind->owner.kind == OwnerKind::None)
            continue;
        for (const ColumnVariant variant : {ColumnVariant::Module, ColumnVariant::OwnerList}) {
            const ColumnSet set = BuildColumns(*kind, kind->defaultDesign, variant, captions);
            for (const TFieldsData& field : *set.fields) {
                const QString findKind = FindKindOf(field);
                // The picker kinds get their whole condition from a window of their own.
                if (!IsFindField(field) || !QStringList{"T", "D", "B", "DT", "LT"}.contains(findKind))
                    continue;
                SCOPED_TRACE((kind->recordTable + " " + field.FieldName + " " + findKind).toStdString());
                ++offered;
                EXPECT_TRUE(FindFieldIsKnown(field));
                const QVariant owner = variant == ColumnVariant::OwnerList ? QVariant("OWN1") : QVariant();
                EXPECT_EQ(found(*kind, field, typedValue(field), owner), 0);
            }
        }
    }
    EXPECT_GT(offered, 0);
}

// The reported case: the edifice page's find by its project's name finds the edifices of that
// project, and one whose project row is gone still lists without a find.
TEST_P(KindFindFieldsTest, AnEdificeIsFoundByItsProjectsName)
{
    exec("INSERT INTO KX_ROOM_TYPE_TABLE (ROOM_TYPE_ID, ROOM_TYPE_NAME, PRIOR_ID) VALUES ('001', '1号楼', 'G001')");
    exec("INSERT INTO KX_ROOM_TYPE_TABLE (ROOM_TYPE_ID, ROOM_TYPE_NAME, PRIOR_ID) VALUES ('002', '2号楼', 'G001')");
    exec("INSERT INTO KX_EDIFICE_TABLE (EDIFICE_RECORD_ID, ROOM_TYPE_ID, EDIFICE_NAME) VALUES ('N1', '001', '甲')");
    exec("INSERT INTO KX_EDIFICE_TABLE (EDIFICE_RECORD_ID, ROOM_TYPE_ID, EDIFICE_NAME) VALUES ('N2', '002', '乙')");
    exec("INSERT INTO KX_EDIFICE_TABLE (EDIFICE_RECORD_ID, ROOM_TYPE_ID, EDIFICE_NAME) VALUES ('N3', '009', '丙')");
    const ColumnSet set = BuildColumns(EdificeKind(), EdificeKind().defaultDesign, ColumnVariant::Module, {});
    const auto project = std::find_if(set.fields->begin(), set.fields->end(),
                                      [](const TFieldsData& f) { return f.FieldName == "ROOM_TYPE_NAME"; });
    ASSERT_NE(project, set.fields->end());
    ASSERT_TRUE(IsFindField(*project));
    EXPECT_EQ(found(EdificeKind(), *project, "1号楼"), 1);
    EXPECT_EQ(found(EdificeKind(), *project, "3号楼"), 0);

    KindListRequest all;
    all.scope.maySeeAll = true;
    const KindListStatement statement = BuildKindListStatement(EdificeKind(), all, SqlDialect::of(kMainDatabaseName));
    EXPECT_EQ(SelectFirstValue(kMainDatabaseName, "SELECT COUNT(*) FROM (" + statement.sql + ") L", statement.values)
                  .toInt(),
              3);
}

}  // namespace

TENEMO_ON_EVERY_ENGINE(KindFindFieldsTest);
