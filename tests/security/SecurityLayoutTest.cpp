// The security design laid out without a database: the default design's editor, the employee
// field that never widens, the input limits of the 50- and 160-byte texts, and the description
// against the schema.
#include "component/kind/LayoutPlan.h"
#include "security/SecurityKind.h"

#include <gtest/gtest.h>

namespace {

// Builds a definition that varies in slot, name, find type and caption only; the type and the two
// sizes are the same for every caller.
UserFieldDefinition row(int slot, const QString& name, const QString& findType, const QString& caption = "字段")
{
    return DesignRow(slot, name, caption, "String", findType, 50, 20);
}

TEST(SecurityLayout, TheDescriptionHoldsAgainstTheSchema)
{
    EXPECT_EQ(KindSpecProblems(SecurityKind()), QStringList{});
    EXPECT_EQ(SecurityKind().pool.size(), 25);
}

TEST(SecurityLayout, TheDefaultDesignPlacesPairsHandlerAndTexts)
{
    // The plan is computed from the description and the design alone, so positions can be checked
    // without creating a widget.
    const LayoutPlan plan = placeFields(SecurityKind(), SecurityKind().defaultDesign, LayoutMode::Editor);
    struct Case {
        const char* control;
        QRect geometry;
    };
    // Slots run four to a row, 201 apart from x = 63, with rows 20 apart from y = 10. Slot 2
    // starts at 63 + 201 = 264, and slot 9 opens the third row at y = 50. A date of 96 and a time
    // of 39 together fill the 135 of one slot.
    const Case cases[] = {
        {"KXDBComboEdit_SECURITY_START_DATE", {264, 10, 96, 20}},
        {"KXDBEdit_SECURITY_START_TIME", {360, 10, 39, 20}},
        {"KXDBComboEdit_SECURITY_END_DATE", {465, 10, 96, 20}},
        {"KXDBComboEdit_SECURITY_EMPLOYEE_NAME", {666, 10, 135, 20}},
        // 事件说明 in slot 5 widens over the empty slots 6 to 8; 处理结果 in slot 9 over 10 to 12.
        {"KXDBComboEdit_SECURITY_TEXT_FIELD9", {63, 30, 738, 20}},
        {"KXDBComboEdit_SECURITY_TEXT_FIELD10", {63, 50, 738, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        const UserFieldControlPlan* control = plan.control(c.control);
        // The pointer is used right below, so a control that is not in the plan has to end the
        // test here.
        ASSERT_NE(control, nullptr);
        EXPECT_TRUE(control->shown());
        EXPECT_EQ(control->geometry, c.geometry);
    }
    EXPECT_EQ(plan.caption(4).caption, "处理人员");
    // The find type DT puts this text into its combo edit. The plain edit is still in the plan,
    // but not shown.
    EXPECT_FALSE(plan.control("KXDBEdit_SECURITY_TEXT_FIELD9")->shown());
}

TEST(SecurityLayout, TheHandlerNeverWidensWhereATextWould)
{
    for (const char* name : {"SECURITY_EMPLOYEE_NAME", "SECURITY_TEXT_FIELD1"}) {
        SCOPED_TRACE(name);
        // Slot 9 begins a row and slots 10 to 12 are empty, the position in which a text spreads
        // to 738. The employee's field keeps the 135 of a single slot.
        const LayoutPlan plan = placeFields(SecurityKind(), {row(9, name, "DT")}, LayoutMode::Editor);
        const QString control = QString("KXDBComboEdit_") + name;
        ASSERT_NE(plan.control(control), nullptr);
        EXPECT_EQ(plan.control(control)->geometry.width(), QString(name) == "SECURITY_EMPLOYEE_NAME" ? 135 : 738);
    }
    // Stored as typed text, the handler is placed by no rule.
    const LayoutPlan typed = placeFields(SecurityKind(), {row(9, "SECURITY_EMPLOYEE_NAME", "T")}, LayoutMode::Editor);
    EXPECT_FALSE(typed.control("KXDBComboEdit_SECURITY_EMPLOYEE_NAME")->shown());
}

TEST(SecurityLayout, InputLimitsFollowTheColumns)
{
    struct Case {
        const char* name;
        const char* findType;
        const char* control;
        int bytes;
    };
    // The find type decides the control's name: T leads to the plain edit and DT to the combo
    // edit.
    const Case cases[] = {{"SECURITY_TEXT_FIELD8", "T", "KXDBEdit_SECURITY_TEXT_FIELD8", 50},
                          {"SECURITY_TEXT_FIELD9", "T", "KXDBEdit_SECURITY_TEXT_FIELD9", 160},
                          {"SECURITY_TEXT_FIELD12", "DT", "KXDBComboEdit_SECURITY_TEXT_FIELD12", 160},
                          {"SECURITY_EMPLOYEE_NAME", "DT", "KXDBComboEdit_SECURITY_EMPLOYEE_NAME", 50},
                          {"SECURITY_TEXT_NOTE", "T", "KXDBEdit_SECURITY_TEXT_NOTE", 160}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        // row passes the same sizes for each case, so the 160 of some fields comes from the kind's
        // description and not from the stored definition.
        const LayoutPlan plan = placeFields(SecurityKind(), {row(6, c.name, c.findType)}, LayoutMode::Editor);
        ASSERT_NE(plan.control(c.control), nullptr);
        EXPECT_EQ(plan.control(c.control)->maxBytes, c.bytes);
    }
}

}  // namespace
