// Every kind's field designer at its own geometry: the slot panel above the button bar, the bar's
// buttons where the window puts them, and no preview that stands in the panel running past it,
// with a text designed into the last column as well.
#include "cashbook/MoneyKind.h"
#include "complaints/ComplaintKind.h"
#include "component/kind/DesignSeeding.h"
#include "component/kind/FieldDesigner.h"
#include "component/kind/KindSql.h"
#include "edifices/EdificeKind.h"
#include "employees/EmployeeKind.h"
#include "foundation/SessionUser.h"
#include "foundation/SqlHelpers.h"
#include "households/HouseholdKind.h"
#include "parking/ParkingKind.h"
#include "repairs/RepairKind.h"
#include "rooms/RoomKind.h"
#include "security/SecurityKind.h"
#include "support/SchemaDatabase.h"
#include "works/WorksKind.h"

#include <QApplication>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

const QList<const KindSpec*>& allKinds()
{
    static const QList<const KindSpec*> kinds{&RoomKind(),     &HouseholdKind(), &EmployeeKind(), &MoneyKind(),
                                              &RepairKind(),   &ComplaintKind(), &SecurityKind(), &ParkingKind(),
                                              &EdificeKind(),  &WorksKind()};
    return kinds;
}

// A text of the pool that the default design leaves out, designed into a free slot of the last
// column; false when the kind has neither.
bool designTextIntoLastColumn(const KindSpec& kind)
{
    QStringList used;
    QList<int> taken;
    for (const UserFieldDefinition& row : kind.defaultDesign) {
        used << row.fieldName;
        taken << row.order.toInt();
    }
    const PoolEntry* text = nullptr;
    for (const PoolEntry& e : kind.pool)
        if (!text && e.role == UserFieldRole::Text && !used.contains(e.column) && e.sqlBytes <= 50)
            text = &e;
    int slot = 0;
    for (int s = 4; !slot && s < kind.noteSlot(); s += 4)
        if (kind.isFreeSlot(s) && !taken.contains(s))
            slot = s;
    if (!text || !slot)
        return false;
    ExecBound(kMainDatabaseName,
              "INSERT INTO " + kind.definitionTable +
                  " (FIELD_NAME, FIELD_DISPLAY_NAME, FIELD_TYPE, FIELD_FIND_TYPE, FIELD_WIDTH, FIELD_DISPLAY_WIDTH, "
                  "FIELD_ORDER) VALUES (?, '末列', 'String', 'DT', 50, 10, ?)",
              {text->column, slot});
    return true;
}

class FieldDesignerGeometryTest : public SchemaDatabaseTest {
protected:
    void SetUp() override
    {
        SchemaDatabaseTest::SetUp();
        GIsSystemUser = true;
    }
    void TearDown() override
    {
        GIsSystemUser = false;
        SchemaDatabaseTest::TearDown();
    }
};

TEST_P(FieldDesignerGeometryTest, EveryDesignerKeepsItsPreviewsInsideItsPanel)
{
    for (const KindSpec* kind : allKinds()) {
        SCOPED_TRACE(kind->prefix.toStdString());
        ASSERT_TRUE(EnsureDefaultDesign(*kind));
        EXPECT_TRUE(designTextIntoLastColumn(*kind));
        TFieldDesigner designer(*kind);
        designer.show();
        QApplication::processEvents();

        const QSize size = designer.size();
        EXPECT_EQ(size, kind->designer.size);
        EXPECT_EQ(designer.Panel3->geometry(), QRect(0, 0, size.width(), size.height() - 70));
        EXPECT_EQ(designer.Panel1->geometry(), QRect(0, size.height() - 70, size.width(), 70));
        if (designer.BitBtn1) {
            EXPECT_EQ(designer.BitBtn1->geometry(), QRect(329, 22, 75, 25));
            EXPECT_EQ(designer.Button_Close->geometry(), QRect(404, 22, 75, 25));
        } else {
            EXPECT_EQ(designer.Button_Close->geometry(), QRect((size.width() - 75) / 2, 22, 75, 25));
        }

        const QRect panel = designer.Panel3->rect();
        int inView = 0;
        for (QWidget* child : designer.Panel3->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // Parked previews lie below the panel, out of sight.
            if (child->isHidden() || child->y() >= panel.height())
                continue;
            ++inView;
            EXPECT_TRUE(panel.contains(child->geometry()))
                << child->objectName().toStdString() << " at " << child->x() << "," << child->y() << " "
                << child->width() << "x" << child->height();
        }
        EXPECT_GT(inView, kind->slotCount);
    }
}

TENEMO_ON_EVERY_ENGINE(FieldDesignerGeometryTest);

}  // namespace
