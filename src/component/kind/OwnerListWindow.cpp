/*
 * Lists the records belonging to the current row of an owner data set that the opener lends.
 * Columns are built from the stored field design first, because the sort question, the list
 * statement and the print all read them. Stepping to another owner and following a changed design
 * both end in OpenOwnerRecords, which closes Query, gives it a fresh statement and opens it again.
 * SortOrder survives these reopenings. The window moves the owner data set but does not own it, so
 * the opener must keep it alive while the window is in use.
 */
#include "component/kind/OwnerListWindow.h"

#include "component/edit/KX3DLabel.h"
#include "component/grid/GridBinding.h"
#include "component/grid/GridTableView.h"
#include "component/grid/KXNDBGrid.h"
#include "component/kind/DesignChange.h"
#include "component/kind/DesignFollow.h"
#include "component/kind/DesignSeeding.h"
#include "component/kind/FieldDesigner.h"
#include "component/kind/Guarded.h"
#include "component/kind/KindHeading.h"
#include "component/kind/KindAudit.h"
#include "component/kind/ListPrint.h"
#include "component/kind/RecordDocumentsForm.h"
#include "component/kind/KindListSetup.h"
#include "component/kind/KindRecordStatements.h"
#include "component/kind/SortChoice.h"
#include "foundation/Errors.h"
#include "foundation/MessageBoxes.h"
#include "foundation/SessionUser.h"
#include "framework/ErrorReport.h"
#include "framework/KXDataSource.h"
#include "framework/KXNavigation.h"
#include "framework/KXQuery.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A column the data set lacks counts as empty text instead of failing on the lookup. With ROOM_ADD
// "A" and ROOM_ID "101" the heading is "A101"; without ROOM_ADD it is "101".
QString roomHeading(TDataSet& rooms)
{
    const auto text = [&](const char* column) {
        return rooms.fieldIndex(column) >= 0 ? rooms.fieldByName(column).asString() : QString();
    };
    return text("ROOM_ADD") + text("ROOM_ID");
}

}  // namespace

TOwnerListWindow::TOwnerListWindow(const KindSpec& kind, int window, QWidget* owner)
    : TKXBasePopForm(owner), Kind(kind), WindowIndex(window), OwnerHeading(roomHeading)
{
    // Window() reads Kind and WindowIndex, which the initialiser list has already set by the time
    // the body runs.
    setObjectName(Window().formName);
    setWindowTitle(KindTitle(Kind) + "录入编辑窗口");
    resize(900, 520);
    Query->SetTableName(Kind.recordTable);
    // A kind without key columns gives an empty name here, since value(0) does not fail on an
    // empty list.
    Query->KEY_FIELD_NAME = Kind.keyColumns.value(0);
    // Only unaudited records are changed and deleted.
    Query->ActiveStatus = Kind.hasStatus;
    UseKindStaleTexts(Kind, *Query);
    UpdateSQL1 = KindRecordStatements(Kind);

    auto* layout = new QVBoxLayout(ClientArea);
    layout->setContentsMargins(0, 0, 0, 0);
    Label24 = MakeKindHeading(ClientArea);
    layout->addWidget(Label24);
    DBGrid = new TKXNDBGrid(ClientArea);
    DBGrid->setObjectName("DBGrid");
    DBGrid->UseFieldOrder = true;
    // Form name and layout table come from the kind's window entry, so two windows of one kind can
    // keep separate grid layouts.
    BindGridToQuery(*DBGrid, *Query, Window().formName, Window().layoutTable);
    layout->addWidget(DBGrid, 1);
    PanelShow = new QLabel("正在处理数据......", ClientArea);
    PanelShow->setObjectName("PanelShow");
    PanelShow->setAlignment(Qt::AlignCenter);
    PanelShow->hide();
    layout->addWidget(PanelShow);

    // Adding, changing and auditing go through the editor and the status dialog, not in place.
    button_save->hide();
    button_cancel->hide();
    button_find->hide();
    // The base form's OK button is reused to open the field designer; its click arrives in
    // button_OkClick and does not close the window there.
    button_Ok->setText("设置");
    Button_Check = AddButton("Button_Check", "审核", 0, [this] { Button_CheckClick(); });
    button1_first = AddButton("button1_first", "首条", 0, [this] { StepOwner(TNavMove::First); });
    button1_prior = AddButton("button1_prior", "前条", 0, [this] { StepOwner(TNavMove::Prior); });
    button1_next = AddButton("button1_next", "下条", 0, [this] { StepOwner(TNavMove::Next); });
    button1_last = AddButton("button1_last", "末条", 0, [this] { StepOwner(TNavMove::Last); });
    if (!Kind.attachments.isEmpty())
        button_File = AddButton("button_File", "电子文档", 0, [this] { RunGuardedIn(this, [this] { button_FileClick(); }); });

    // The handler runs guarded because an exception must not escape from a slot into Qt's event
    // loop.
    connect(DBGrid->view(), &QAbstractItemView::doubleClicked, this,
            [this] { RunGuardedIn(this, [this] { DBGridDblClick(); }); });

    // The signal reports a kind by its prefix, so changes to other kinds are ignored. A window
    // whose query is not open skips the rebuild too; FormShow reads the design when it is shown.
    // Passing this as the context ends the connection with the window.
    connect(&DesignRegistry::instance(), &DesignRegistry::designChanged, this, [this](const QString& prefix) {
        if (prefix == Kind.prefix && Query->GetActive())
            RunGuardedIn(this, [this] { FollowDesignChange(); });
    });
}

// An index past the end yields a shared empty entry, so callers can use the reference without a
// check. With two windows, index 1 gives the second and index 2 the empty one. The index must not
// be negative.
const KindWindow& TOwnerListWindow::Window() const
{
    static const KindWindow none;
    return WindowIndex < Kind.windows.size() ? Kind.windows.at(WindowIndex) : none;
}

// An empty result stands for no owner, whether the data set is missing, closed or without rows.
// RecordsRequest and OpenEditor rely on this.
QString TOwnerListWindow::OwnerKey() const
{
    if (!OwnerDataSet || !OwnerDataSet->isActive() || OwnerDataSet->isEmpty())
        return {};
    return OwnerDataSet->fieldByName(Kind.owner.column).asString();
}

void TOwnerListWindow::FormCreate()
{
    TKXBasePopForm::FormCreate();
    // The window still opens when the defaults cannot be written: it lists what is stored.
    try {
        EnsureDefaultDesign(Kind);
    } catch (...) {
        ReportException(this, std::current_exception());
    }
}

void TOwnerListWindow::FormShow()
{
    TKXBasePopForm::FormShow();
    Button_Check->setEnabled(Rights.Verify);
    // The field design is a system user's; the others do not see its button.
    if (!GIsSystemUser)
        button_Ok->hide();
    // The order matters: OpenOwnerRecords offers the sort from Columns and takes the statement's
    // column order from them.
    RebuildColumns();
    ShowOwner();
    OpenOwnerRecords();
}

// Query and grid must receive the same field list, or the grid would show columns that differ from
// those the query describes. Definitions are kept as well, because the editor and the documents
// window are given them later.
void TOwnerListWindow::RebuildColumns()
{
    Definitions = ReadUserFieldDefinitions(Kind);
    Columns = BuildColumns(Kind, Definitions, ColumnVariant::OwnerList, ReadRoomCaptions());
    Query->SetFieldsData(Columns.fields);
    DBGrid->SetFieldsData(Columns.fields);
    GiveKindChecks(Kind, Columns, *Query);
}

void TOwnerListWindow::button_OkClick()
{
    // Following a new design closes the query, so the designer does not open over a row being
    // edited.
    if (Query->isEditing())
        return;
    if (RunFieldDesigner(Kind, this))
        ApplyDesignChange(Kind);
}

void TOwnerListWindow::Button_PrintClick()
{
    if (Rights.Print && !Query->isEditing())
        ShowListPrint({this, {}, Window().printIndex, Window().printTable, Query, Columns.printFields,
                       KindTitle(Kind) + "报表", Rights.Add});
}

void TOwnerListWindow::button_FileClick()
{
    ShowRecordDocuments(Kind, Definitions, *Query, Rights, button_File, this);
}

void TOwnerListWindow::FollowDesignChange()
{
    // The designer may have renamed the kind's title.
    setWindowTitle(KindTitle(Kind) + "录入编辑窗口");
    RebuildUnderBusyPanel(*PanelShow, *DBGrid, [this] {
        // The query is closed before its fields are replaced and opened again after, so no open
        // result is left under the old field list.
        Query->CloseData();
        RebuildColumns();
        OpenOwnerRecords();
    });
}

// Without a current owner the heading is cleared, so the name of an earlier owner does not stay
// above an empty list.
void TOwnerListWindow::ShowOwner()
{
    Label24->SetCaption(OwnerDataSet && OwnerDataSet->isActive() && !OwnerDataSet->isEmpty() ? OwnerHeading(*OwnerDataSet)
                                                                                            : QString());
}

void TOwnerListWindow::OpenOwnerRecords()
{
    // Asked once for the window's life, also when the owner changes.
    if (SortOrder.isEmpty()) {
        // An empty answer falls back to the window's default order. If that is empty too,
        // SortOrder stays empty and the next listing asks again.
        SortOrder = ChooseListOrder(Columns);
        if (SortOrder.isEmpty())
            SortOrder = Window().defaultOrder;
    }
    KindListRequest request = RecordsRequest();
    // The order is set after RecordsRequest returns, so an order filled in by an override is
    // replaced here.
    request.order = SortOrder;
    const KindListStatement statement =
        BuildKindListStatement(Kind, request, SqlDialect::of(kMainDatabaseName), ColumnOrder(Columns));
    Query->CloseData();
    Query->setSql(statement.sql);
    // The values are bound by position, so they must come from the same statement as the SQL text.
    Query->setPositionalParams(statement.values);
    Query->OpenData();
}

KindListRequest TOwnerListWindow::RecordsRequest() const
{
    KindListRequest request;
    // The list is narrowed by the owner key set below, not by what the user may see.
    request.scope.maySeeAll = true;
    // A window without an owner lists nothing rather than every owner's records.
    const QString key = OwnerKey();
    request.owner = key;
    if (key.isEmpty())
        request.findCondition = NoRecordCondition(Kind);
    return request;
}

// Moves the opener's own data set, so the opener's list stands on the new owner as well. Stepping
// is refused while a row is edited, because listing again closes the query. At either end the same
// owner is simply listed once more.
void TOwnerListWindow::StepOwner(TNavMove move)
{
    if (!OwnerDataSet || !OwnerDataSet->isActive() || OwnerDataSet->isEmpty() || Query->isEditing())
        return;
    // Says so when the owner cannot move further.
    NavigateRecord(OwnerDataSet, move, false);
    ShowOwner();
    OpenOwnerRecords();
}

// Serves both adding and changing, and asks for the add right in both cases. An empty list stops a
// change, a missing owner stops an addition, and each of these is told to the user.
void TOwnerListWindow::OpenEditor(bool add)
{
    RequireAddRight();
    if (Query->isEditing() || !Query->GetActive())
        return;
    if (!add && Query->isEmpty()) {
        ShowInfoBox(KindText(Kind, Kind.messages.emptyListEdit));
        return;
    }
    if (add && OwnerKey().isEmpty()) {
        ShowInfoBox(Kind.owner.missingMessage);
        return;
    }
    // Records added here belong to the shown owner; its joined columns fill the new row's view.
    QList<std::pair<QString, QVariant>> owner{{Kind.owner.column, OwnerKey()}};
    // Columns that the owner's list does not carry are skipped, so openers may lend lists of
    // different width. OwnerDataSet is used unchecked here: an addition has passed the key test
    // above, and a change needs a listed row. An override of RecordsRequest that lists rows
    // without an owner must still set it.
    for (const QString& column : Kind.owner.joinedColumns + Kind.ownerCopies) {
        if (OwnerDataSet->fieldIndex(column) >= 0)
            owner << std::pair<QString, QVariant>{column, OwnerDataSet->fieldByName(column).asString()};
    }
    KindEditorExtras extras;
    extras.numberedKeyPrefix = Window().numberedKeyPrefix;
    RunKindEditor(Kind, *Query, Rights, Definitions, add, owner, false, extras);
}

// Unlike the edit button, this does not ask for the add right, stays silent on an empty list and
// hands the editor no owner values.
void TOwnerListWindow::DBGridDblClick()
{
    if (!Query->GetActive() || Query->isEmpty() || Query->isEditing())
        return;
    KindEditorExtras extras;
    extras.numberedKeyPrefix = Window().numberedKeyPrefix;
    RunKindEditor(Kind, *Query, Rights, Definitions, false, {}, false, extras);
}

void TOwnerListWindow::Button_addClick() { OpenEditor(true); }
void TOwnerListWindow::button_editClick() { OpenEditor(false); }

void TOwnerListWindow::button_deleteClick()
{
    RequireAddRight();
    DeleteCurrentRecord(Kind, *Query);
}

void TOwnerListWindow::Button_CheckClick()
{
    // FormShow already disables the button without this right; the check here also covers other
    // callers.
    if (!Rights.Verify)
        throw EAbort();
    AuditCurrentRecord(Kind, *Query, {kUncheckedStatus, kCheckedStatus});
}
