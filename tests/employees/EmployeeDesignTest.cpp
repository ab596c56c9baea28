// The employees' design: the seed, how the editor and the designer lay it out, what the designer
// proposes for an empty slot, and that reading and listing never delete a definition.
#include "employees/EmployeeKind.h"
#include "employees/EmployeeListColumns.h"

#include "component/edit/KXEdit.h"
#include "component/kind/DesignSeeding.h"
#include "component/kind/FieldDesigner.h"
#include "component/kind/LayoutPlan.h"
#include "component/kind/SelectFieldForm.h"
#include "component/kind/UserFieldDefinitions.h"
#include "support/SchemaDatabase.h"
#include "support/TypeText.h"

#include <gtest/gtest.h>

namespace {

// Works on the table of employee field definitions, where each row gives a field its caption,
// type, find type and order. Tests either let the seed fill it or write single rows with define().
class EmployeeDesignTest : public SchemaDatabaseTest {
protected:
    // Lists one column in design order, with the field name deciding between equal orders so that
    // the result is fixed on each engine. The column name is put into the SQL text as it is, so it
    // has to be a plain column name.
    QStringList stored(const QString& column)
    {
        QStringList values;
        auto query = OpenSelectQuery(kMainDatabaseName,
                                     "SELECT " + column + " FROM SYS_EMPLOYEE_FIELD_TABLE ORDER BY FIELD_ORDER, FIELD_NAME");
        // The query arrives already on its first row, or invalid when there is none. Starting the
        // loop with next() would skip that row.
        for (bool more = query->isValid(); more; more = query->next())
            values << query->value(0).toString();
        return values;
    }
    void define(const QString& name, const QString& caption, const QString& findType, int order)
    {
        // The type is String for each row defined here; tests that need dates use the seed.
        exec("INSERT INTO SYS_EMPLOYEE_FIELD_TABLE (FIELD_NAME, FIELD_DISPLAY_NAME, FIELD_TYPE, FIELD_FIND_TYPE, "
             "FIELD_ORDER) VALUES (?, ?, 'String', ?, ?)",
             {name, caption, findType, order});
    }
};

TEST_P(EmployeeDesignTest, TheSeedWritesItsFourteenRowsWithDatesAsDates)
{
    // Returns true when it writes the seed and false, as at the end of this test, when a design is
    // already stored.
    ASSERT_TRUE(EnsureDefaultDesign(EmployeeKind()));
    // The orders come back by number, with 10 after 9 and not after 1. They are not contiguous: 12
    // is followed by 22.
    EXPECT_EQ(stored("FIELD_ORDER"),
              (QStringList{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "22"}));
    EXPECT_EQ(SelectFirstValue(kMainDatabaseName,
                               "SELECT FIELD_TYPE FROM SYS_EMPLOYEE_FIELD_TABLE WHERE FIELD_NAME = 'EMPLOYEE_DATE_FIELD1'")
                  .toString(),
              "Date");
    EXPECT_EQ(SelectFirstValue(kMainDatabaseName,
                               "SELECT FIELD_TYPE FROM SYS_EMPLOYEE_FIELD_TABLE WHERE FIELD_NAME = 'EMPLOYEE_DATE_FIELD2'")
                  .toString(),
              "Date");
    // The department's row is read with the rest, though no slot holds it.
    const QList<UserFieldDefinition> rows = ReadUserFieldDefinitions(EmployeeKind());
    ASSERT_EQ(rows.size(), 14);
    // The department is the row with order 2, so it stands third in the list.
    EXPECT_EQ(rows.at(2).fieldName, "COMPANY_DEPT_NAME");
    EXPECT_FALSE(EnsureDefaultDesign(EmployeeKind()));
}

TEST_P(EmployeeDesignTest, ReadingAndListingDeleteNoDefinition)
{
    // A name stored away from its place, as an older design may hold it.
    define("EMPLOYEE_ID", "工号", "T", 0);
    // The name has order 5 and the gender field order 3, so the columns have to follow the stored
    // order and cannot assume that the name comes right after the number.
    define("EMPLOYEE_NAME", "姓名", "T", 5);
    define("EMPLOYEE_TEXT_FIELD1", "性别", "DT", 3);
    const QStringList before = stored("FIELD_NAME");
    const ColumnSet columns = BuildEmployeeColumns(ReadUserFieldDefinitions(EmployeeKind()));
    // Neither reading the definitions nor building the columns from them may remove a row, even
    // one stored in an unusual place.
    EXPECT_EQ(stored("FIELD_NAME"), before);
    // The stored captions name the columns; the department, which the design lacks, still leads.
    QStringList names, captions;
    for (const TFieldsData& d : *columns.fields) {
        names << d.FieldName;
        captions << d.Caption;
    }
    // The three defined fields follow their orders 0, 3 and 5. The department has no row here and
    // is put in second place with its built-in caption.
    EXPECT_EQ(names.mid(0, 4), (QStringList{"EMPLOYEE_ID", "COMPANY_DEPT_NAME", "EMPLOYEE_TEXT_FIELD1", "EMPLOYEE_NAME"}));
    EXPECT_EQ(captions.mid(0, 4), (QStringList{"工号", "任职部门", "性别", "姓名"}));
    // The message is made from the stored caption, so renaming the number field renames it there
    // too.
    EXPECT_EQ(columns.duplicateNumberMessage, "工号重复");
    // The editor finds both by name.
    const LayoutPlan plan = placeFields(EmployeeKind(), ReadUserFieldDefinitions(EmployeeKind()), LayoutMode::Editor);
    // Captions 1 and 2 belong to number and name by their field names; the stored order 5 does not
    // move the name to another slot.
    EXPECT_EQ(plan.caption(1).caption, "工号");
    EXPECT_EQ(plan.caption(2).caption, "姓名");
}

TEST_P(EmployeeDesignTest, AnEmptyDesignCaptionsTheNoteOnItsOwnLabel)
{
    // The empty list is passed in directly, so the plan rests on its built-in captions. Number,
    // name and note still get one, while a free slot such as 12 has the text 未定义 and is hidden.
    const LayoutPlan plan = placeFields(EmployeeKind(), {}, LayoutMode::Editor);
    EXPECT_EQ(plan.caption(1).caption, "资料编号");
    EXPECT_EQ(plan.caption(2).caption, "资料名称");
    EXPECT_EQ(plan.caption(21).caption, "备注");
    EXPECT_EQ(plan.caption(12).caption, "未定义");
    EXPECT_FALSE(plan.caption(12).shown);
    ASSERT_NE(plan.control("KXDBEdit5"), nullptr);
    EXPECT_TRUE(plan.control("KXDBEdit5")->bound);
}

TEST_P(EmployeeDesignTest, TheSeedIsLaidOutInItsSlots)
{
    // The plan is made from the seed in the code and no row has to be stored first.
    const LayoutPlan plan = placeFields(EmployeeKind(), EmployeeKind().defaultDesign, LayoutMode::Editor);
    const std::pair<int, const char*> occupants[] = {{3, "KXDBComboEdit_EMPLOYEE_TEXT_FIELD1"},
                                                     {4, "KXDBComboEdit_EMPLOYEE_DATE_FIELD1"},
                                                     {5, "KXDBEdit_EMPLOYEE_TEXT_FIELD2"},
                                                     {6, "KXDBComboEdit_EMPLOYEE_TEXT_FIELD3"},
                                                     {11, "KXDBEdit_EMPLOYEE_NUMBER_FIELD1"}};
    for (const auto& [slot, name] : occupants) {
        ASSERT_NE(plan.occupant(slot), nullptr) << slot;
        // An occupant's object name joins the kind of control and the field name, so this also
        // checks which fields get a combo box and which a plain edit.
        EXPECT_EQ(plan.occupant(slot)->objectName, name);
    }
    EXPECT_EQ(plan.caption(1).caption, "员工编号");
    EXPECT_EQ(plan.caption(2).caption, "员工姓名");
    EXPECT_EQ(plan.caption(21).caption, "备注");
    // The seed has no field for slot 13, and the plan leaves it without an occupant.
    EXPECT_EQ(plan.occupant(13), nullptr);
}

TEST_P(EmployeeDesignTest, AnEmptySlotProposesTheSeedsRow)
{
    TFieldDesigner designer(EmployeeKind());
    struct Case {
        int slot;
        QString name;
        QString caption;
        QString findType;
        bool sort;
    };
    // An empty slot is offered the field the seed puts there, with its caption, find type and sort
    // flag. Slot 13 has no seed row, so its dialog starts blank.
    const Case cases[] = {{1, "EMPLOYEE_ID", "员工编号", "T", true},
                          {2, "EMPLOYEE_NAME", "员工姓名", "T", true},
                          {5, "EMPLOYEE_TEXT_FIELD2", "身份证号", "T", false},
                          {12, "EMPLOYEE_NUMBER_FIELD2", "医疗保险", "T", true},
                          {13, {}, {}, {}, false},
                          {21, "EMPLOYEE_TEXT_NOTE", "备注", "T", false}};
    for (const Case& c : cases) {
        const SlotDialogInput input = designer.InputFor(c.slot);
        EXPECT_EQ(input.fieldName, c.name) << c.slot;
        EXPECT_EQ(input.displayName, c.caption) << c.slot;
        EXPECT_EQ(input.findType, c.findType) << c.slot;
        EXPECT_EQ(input.sortFlag, c.sort) << c.slot;
    }
    // A column defined elsewhere is not proposed twice; a stored row is read as it is.
    define("EMPLOYEE_TEXT_FIELD2", "证件", "DT", 9);
    EXPECT_TRUE(designer.InputFor(5).fieldName.isEmpty());
    EXPECT_EQ(designer.InputFor(9).displayName, "证件");
}

TEST_P(EmployeeDesignTest, ACaptionOverTwelveBytesIsStoppedInItsBox)
{
    TSelectFieldForm dialog(EmployeeKind(), 5, {});
    dialog.show();
    dialog.KXEdit1->setFocus();
    // A Chinese character counts as two bytes here: six make the twelve allowed, and the seventh
    // would make fourteen and is not taken.
    TypeText(dialog.KXEdit1, "一二三四五六七");
    EXPECT_EQ(dialog.KXEdit1->text(), "一二三四五六");
}

TENEMO_ON_EVERY_ENGINE(EmployeeDesignTest);

}  // namespace
