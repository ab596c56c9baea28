/*
 * Builds the household record kind as one KindSpec value and hands out a shared, read-only
 * instance of it. The fixed slots and the pool say which columns can be placed, and the default
 * design puts five of them into slots.
 */
#include "HouseholdKindDescription.h"

namespace {

KindSpec makeHouseholdKind()
{
    KindSpec kind;
    kind.prefix = "FAMILY";
    kind.recordTable = "KX_CLIENT_FAMILY_TABLE";
    kind.definitionTable = "SYS_CLIENT_FAMILY_FIELD_TABLE";
    kind.owner = {OwnerKind::Room, "ROOM_RECORD_ID", "KX_ROOM_TABLE",
                  {"ROOM_TYPE_ID", "ROOM_ID", "CLIENT_NAME", "ROOM_ORDER", "ROOM_ADD"}, "CLIENT_ROOM_ADD", {}, {}};
    kind.slotCount = 21;
    // Both columns must also stand in the pool, where they are added last.
    kind.fixedSlots = {{1, "FAMILY_NAME", 1, FixedRole::NameBox, {}, "KXDBEdit41"},
                       {21, "FAMILY_TEXT_FIELD13", 21, FixedRole::Note, {}, "KXDBEdit_FAMILY_TEXT_FIELD13"}};
    for (int n = 1; n <= 12; ++n) {
        PoolEntry text = TextPoolEntry(kind.prefix, n);
        // The pool entry widens unless told otherwise, so it is switched off on each text before
        // it is added.
        text.widens = false;
        kind.pool << text;
    }
    for (int n = 1; n <= 4; ++n)
        kind.pool << DatePoolEntry(kind.prefix, n);
    for (int n = 1; n <= 6; ++n)
        kind.pool << NumberPoolEntry(kind.prefix, n);
    kind.pool << NamePoolEntry("FAMILY_NAME", 20, 20, 20) << NotePoolEntry("FAMILY_TEXT_FIELD13");
    // Rows 5, 4 and 3 in turn, then rows 2 and 3 together: the last match wins.
    kind.noteChain = {{5}, {4}, {3}, {2, 3}};
    kind.emptyDesignCaptions = {{1, "姓名"}, {21, "备注"}};
    kind.defaultDesign = {
        DesignRow(1, "FAMILY_NAME", "成员名称", "String", "T", 50, 20),
        DesignRow(2, "FAMILY_TEXT_FIELD1", "性别", "String", "DT", 50, 4),
        DesignRow(3, "FAMILY_DATE_FIELD1", "出生日期", "Date", "D", 0, 10),
        DesignRow(4, "FAMILY_NUMBER_FIELD1", "人数", "Float", "T", 0, 10),
        DesignRow(21, "FAMILY_TEXT_FIELD13", "备注", "String", "T", 160, 80),
    };
    kind.title = "家庭成员";
    return kind;
}

}  // namespace

const KindSpec& HouseholdKind()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const KindSpec kind = makeHouseholdKind();
    return kind;
}
