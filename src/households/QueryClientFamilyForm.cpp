#include "households/QueryClientFamilyForm.h"

#include "component/kind/DesignSeeding.h"
#include "foundation/SessionCaptions.h"
#include "foundation/SqlHelpers.h"
#include "framework/ErrorReport.h"
#include "households/HouseholdKind.h"

namespace {

// The list's entry in the households' windows.
constexpr int kQueryWindow = 1;

ModuleListSpec querySpec()
{
    const QString title = HouseholdKind().title;
    ModuleListSpec spec;
    spec.window = kQueryWindow;
    spec.caption = title + "查询窗口";
    spec.findCaption = title;
    spec.groupName = "物业日常管理";
    spec.programName = title + "查询";
    spec.findAtFirstShow = false;
    spec.readOnly = true;
    return spec;
}

QStringList roomStatuses()
{
    QStringList names;
    auto query = OpenSelectQuery(kMainDatabaseName, "SELECT ROOM_STATUS FROM KX_ROOM_STATUS_TABLE "
                                                    "ORDER BY STATUS_ORDER, ROOM_STATUS");
    for (bool more = query->isValid(); more; more = query->next())
        names << query->value(0).toString();
    return names;
}

}  // namespace

TQueryClientFamilyForm::TQueryClientFamilyForm(QWidget* owner) : TModuleListWindow(HouseholdKind(), querySpec(), owner)
{
}

void TQueryClientFamilyForm::FormCreate()
{
    TModuleListWindow::FormCreate();
    // The window still opens when the defaults cannot be written: it lists what is stored.
    try {
        EnsureDefaultDesign(Kind);
    } catch (...) {
        ReportException(this, std::current_exception());
    }
}

ColumnSet TQueryClientFamilyForm::BuildListColumns(const QList<UserFieldDefinition>& rows)
{
    RoomCaptions captions = ReadRoomCaptions();
    captions.roomStatuses = roomStatuses();
    return BuildColumns(Kind, rows, ColumnVariant::Query, captions, Window());
}
