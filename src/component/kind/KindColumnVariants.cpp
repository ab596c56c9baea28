#include "component/kind/KindColumnVariants.h"

#include "component/kind/KindListQuery.h"
#include "foundation/SqlHelpers.h"
#include "foundation/SessionCaptions.h"
#include "framework/FieldDescriptions.h"

#include <algorithm>

namespace {

QString recordNumberColumn(const KindSpec& kind)
{
    for (const FixedSlot& f : kind.fixedSlots) {
        if (f.role == FixedRole::NumberBox)
            return f.column;
    }
    return {};
}

bool roomOwned(const KindSpec& kind) { return kind.owner.kind == OwnerKind::Room; }

TFieldsData ownerColumn(const QString& name, const QString& caption, int width, bool shown,
                        const QString& findKind = {})
{
    TFieldsData d = DescribedField(name, caption, "C");
    d.DisplayWidth = width;
    d.Visible = shown;
    d.FindKind = findKind;
    d.Alias = findKind.isEmpty() ? QString() : QStringLiteral("B");
    return d;
}

QStringList forcedVisible(const KindSpec& kind)
{
    QStringList names;
    if (const QString number = recordNumberColumn(kind); !number.isEmpty())
        names << number;
    if (roomOwned(kind))
        names << "ROOM_ID" << "CLIENT_NAME";
    if (kind.hasStatus) {
        for (const ColumnEntry& e : AuditColumns())
            names << e.field.FieldName;
    }
    return names;
}

// The query of every owner's records: the room's status and place to find by, the address shown,
// and the creation and change stamps after the design. Only the designed and owner entries print.
ColumnPlan queryPlan(const KindSpec& kind, const RoomCaptions& captions)
{
    ColumnPlan plan;
    const auto unprinted = [](TFieldsData field) { return ColumnEntry{std::move(field), false}; };
    if (roomOwned(kind)) {
        TFieldsData status = StatusColumn(captions.roomStatuses).field;
        status.Alias = "B";
        plan.leading << unprinted(status) << unprinted(ownerColumn("ROOM_ADD", "物业位置", 0, false, "T"))
                     << unprinted(ownerColumn("CLIENT_ROOM_ADD", "物业地址", 8, true));
    }
    // A field has one column in the grid: the address the leading entries show is printed and
    // shown from its owner entry too, never hidden by it.
    plan.owner = OwnerColumns(kind, captions);
    for (const ColumnEntry& e : AuditColumns()) {
        if (!e.field.FieldName.startsWith("VERIFY_"))
            plan.trailing << unprinted(e.field);
    }
    plan.countOnNumber = false;
    return plan;
}

bool summed(const KindSpec& kind, const UserFieldDefinition& row)
{
    const PoolEntry* e = kind.entry(row.fieldName);
    return e && (e->role == UserFieldRole::Number || e->role == UserFieldRole::Area);
}

// One line per owner: the owner, how many records it has and the sums of the number rows shown;
// every designed row, the status and the stamps are there for the find dialog, which searches the
// records before they are counted. Only the owner, the count and the sums print and sort.
ColumnSet statisticsColumns(const KindSpec& kind, const QList<UserFieldDefinition>& rows, ColumnPlan plan)
{
    TFieldsData count = DescribedField(StatisticsCountField(kind), "次数", "N");
    count.Footer = "@Sum";
    QList<ColumnEntry> leading;
    if (kind.hasStatus) {
        ColumnEntry status = StatusColumn({kUncheckedStatus, kCheckedStatus});
        status.field.Visible = false;
        status.field.Footer.clear();
        status.print = false;
        leading << status;
    }
    for (ColumnEntry e : plan.owner) {
        if (e.field.FieldName == "ROOM_ADD") {
            e.field.FindKind = "T";
            e.field.Alias = "B";
            e.print = false;
        }
        if (e.field.FieldName == kRoomHeadingField)
            e.field.Footer = "合计";
        leading << e;
    }
    leading << ColumnEntry{count};
    plan.leading = leading;
    plan.owner.clear();
    for (ColumnEntry& e : plan.trailing)
        e.print = false;
    plan.countOnNumber = false;
    plan.findCompanions = true;
    plan.firstSortCaption.clear();
    ColumnSet set = BuildKindColumns(kind, rows, plan);
    // The designed rows print only where they are summed.
    TPrintFieldsArray printed;
    for (const TPrintFields& p : set.printFields) {
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const UserFieldDefinition& r) { return r.fieldName == p.FieldName; });
        if (row == rows.end() || summed(kind, *row))
            printed.push_back(p);
    }
    set.printFields = printed;
    set.sortCaptions = QStringList{"物业位置", "次数"};
    set.sortOrders = QStringList{"B.ROOM_ORDER,B.ROOM_ID", StatisticsCountField(kind)};
    for (const UserFieldDefinition& row : rows) {
        if (summed(kind, row) && set.sortCaptions.size() < kMaxSortChoices) {
            set.sortCaptions << row.displayName;
            set.sortOrders << row.fieldName;
        }
    }
    return set;
}

}  // namespace

QString StatisticsCountField(const KindSpec& kind) { return kind.prefix + "_NUMBER"; }

RoomCaptions ReadRoomCaptions(const QString& databaseName)
{
    RoomCaptions captions;
    const auto read = [&](const char* field, QString& caption) {
        const QString stored =
            SelectFirstValue(databaseName, "SELECT FIELD_DISPLAY_NAME FROM SYS_ROOM_FIELD_TABLE WHERE FIELD_NAME = ?",
                             {QString(field)})
                .toString()
                .trimmed();
        if (!stored.isEmpty())
            caption = stored;
    };
    read("ROOM_ID", captions.roomId);
    read("CLIENT_NAME", captions.clientName);
    return captions;
}

QList<ColumnEntry> OwnerColumns(const KindSpec& kind, const RoomCaptions& captions)
{
    QList<ColumnEntry> entries;
    switch (kind.owner.kind) {
    case OwnerKind::Room:
        entries << ColumnEntry{ownerColumn("CLIENT_ROOM_ADD", "物业地址", 20, true)}
                << ColumnEntry{ownerColumn("ROOM_ADD", "物业位置", 20, false)}
                << ColumnEntry{ownerColumn("ROOM_ID", captions.roomId, 20, false, "T")}
                << ColumnEntry{ownerColumn("CLIENT_NAME", captions.clientName, 30, false, "T")};
        break;
    case OwnerKind::FirstLevelProject:
    case OwnerKind::Project:
        entries << ColumnEntry{ownerColumn("ROOM_TYPE_NAME", GRoomTypeCaption, 20, true, "T")};
        break;
    default:
        break;
    }
    return entries;
}

ColumnPlan KindColumnPlan(const KindSpec& kind, ColumnVariant variant, const RoomCaptions& captions,
                          const KindWindow& window)
{
    if (variant == ColumnVariant::Query) {
        ColumnPlan plan = queryPlan(kind, captions);
        if (kind.ownColumns)
            kind.ownColumns(variant, plan);
        return plan;
    }
    ColumnPlan plan;
    const bool statistics = variant == ColumnVariant::Statistics;
    if (kind.hasStatus && !statistics)
        plan.leading << StatusColumn({kUncheckedStatus, kCheckedStatus});
    if (variant == ColumnVariant::Module && roomOwned(kind)) {
        // Found in the find dialog, not shown.
        TFieldsData place = ownerColumn("ROOM_ADD", "物业位置", 0, false, "T");
        plan.leading << ColumnEntry{place, false};
    }
    plan.owner = OwnerColumns(kind, captions);
    // A picker finds nothing: the owner it is narrowed to stays out of sight.
    if (variant == ColumnVariant::Picker) {
        for (ColumnEntry& e : plan.owner)
            e.field.Visible = false;
    }
    // The statistics find the records by their stamps too.
    if (kind.hasStatus)
        plan.trailing << AuditColumns();
    // Only the module list has a find dialog to search a pair through its date.
    plan.findCompanions = variant == ColumnVariant::Module;
    plan.countOnNumber = !statistics;
    if (variant == ColumnVariant::Module) {
        plan.firstSortCaption = window.firstSortCaption;
        plan.firstSortOrder = window.firstSortOrder;
    }
    if (kind.ownColumns)
        kind.ownColumns(variant, plan);
    return plan;
}

QString DuplicateNumberMessage(const KindSpec& kind, const QList<UserFieldDefinition>& rows)
{
    const QString number = recordNumberColumn(kind).isEmpty() ? kind.uniqueInOwner : recordNumberColumn(kind);
    for (const UserFieldDefinition& row : rows) {
        if (!number.isEmpty() && row.fieldName == number)
            return row.displayName + "重复";
    }
    return {};
}

ColumnSet BuildColumns(const KindSpec& kind, const QList<UserFieldDefinition>& rows, ColumnVariant variant,
                       const RoomCaptions& captions, const KindWindow& window)
{
    ColumnPlan plan = KindColumnPlan(kind, variant, captions, window);
    if (variant != ColumnVariant::Statistics) {
        ColumnSet set = BuildKindColumns(kind, rows, plan);
        if (!kind.sortChoices) {
            set.sortCaptions.clear();
            set.sortOrders.clear();
        }
        set.duplicateNumberMessage = DuplicateNumberMessage(kind, rows);
        if (variant == ColumnVariant::Module) {
            set.forcedVisible = forcedVisible(kind);
            for (TFieldsData& d : *set.fields) {
                if (set.forcedVisible.contains(d.FieldName))
                    d.Visible = true;
            }
        }
        return set;
    }
    return statisticsColumns(kind, rows, plan);
}
