/*
 * Shows and edits the month readings of the meter on the current row of the caller's
 * TotalMeterQuery. Showing the window, stepping, finding and adding all reload through ShowMeter,
 * so the header, the listed rows and the values for a new row belong to the same project and item.
 * The find's condition and values are kept in members and narrow later loads too. During an edit,
 * changed readings pass through ReadingsChanged into the usage, while stepping, finding, printing
 * and auditing do nothing.
 */
#include "charges/SelectEditTotalMeterForm.h"

#include "charges/ChargeFindPicks.h"
#include "charges/ChargeItemFieldGrid.h"
#include "charges/ChargeItemRecords.h"
#include "charges/MeterReadingRun.h"
#include "charges/RoomItemDateBoxes.h"
#include "charges/SelectChargeItemEditForm.h"
#include "charges/SelectChargeTypeForm.h"
#include "charges/SelectMonthForm.h"
#include "charges/TotalMeterRecords.h"
#include "component/find/FindFormDialog.h"
#include "component/dialog/SetStatusForm.h"
#include "component/edit/KXDBComboEdit.h"
#include "component/edit/KXDBEdit.h"
#include "component/grid/GridBinding.h"
#include "component/grid/KXNDBGrid.h"
#include "component/kind/ModuleListWindow.h"
#include "foundation/CodedTree.h"
#include "foundation/DateHelpers.h"
#include "foundation/Errors.h"
#include "foundation/MessageBoxes.h"
#include "foundation/Refusal.h"
#include "foundation/SessionAppearance.h"
#include "foundation/SessionWorkstation.h"
#include "foundation/SqlHelpers.h"
#include "foundation/WidgetOff.h"
#include "framework/KXDataSource.h"
#include "framework/KXNavigation.h"
#include "framework/KXQuery.h"
#include "report/ListPrintDialog.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// These texts are stored in STATUS as they stand and compared with what is read back, so changing
// one would part the window from the rows already saved.
constexpr const char* kUnaudited = "未审核";
constexpr const char* kAudited = "已审核";

}  // namespace

TSelectEditTotalMeterForm::TSelectEditTotalMeterForm(QWidget* owner) : TKXBasePopForm(owner)
{
    setObjectName("SelectEditTotalMeterForm");
    setWindowTitle("总表历史数据显示编辑窗口");
    resize(900, 520);
    button_find->setText("查找[F10]");
    // The base's F3 button is the audit here: a second button bound to F3 would never get the key.
    Button_check = button_Ok;
    Button_check->setObjectName("Button_check");
    Button_check->setText("审核[F3]");

    // Has to come before the find dialog and the grid are set up, as both take their fields from
    // Query->FieldsData() below.
    SetMonthReadingRules(*Query);
    UpdateSQL1 = MonthReadingStatements();

    HeaderLabel = new QLabel(ClientArea);
    HeaderLabel->setObjectName("HeaderLabel");
    HeaderLabel->setAlignment(Qt::AlignCenter);
    FindLabel = new QLabel("查找条件：", ClientArea);
    FindLabel->setObjectName("FindLabel");
    FindFormDialog = new TFindFormDialog(this);
    FindFormDialog->Caption = "总表历史数据";
    // A copy, so that the find pickers are put on the dialog's fields only and the query and the
    // grid keep theirs.
    auto findFields = std::make_shared<std::vector<TFieldsData>>(*Query->FieldsData());
    UseChargeFindPickers(*findFields);
    FindFormDialog->SetFieldsData(findFields);
    // Each picker is made when it is first asked for and then kept by the window, so later finds
    // get the same object back.
    FindFormDialog->PopupWindow = ChargeFindPopup(
        {[this] {
             if (!m_itemPicker)
                 m_itemPicker = std::make_unique<TSelectChargeItemEditForm>();
             return m_itemPicker.get();
         },
         [this] {
             if (!m_typePicker)
                 m_typePicker = std::make_unique<TSelectChargeTypeForm>();
             return m_typePicker.get();
         }},
        "A");
    DBGrid1 = new TKXNDBGrid(ClientArea);
    DBGrid1->setObjectName("DBGrid1");
    BindGridToQuery(*DBGrid1, *Query, "SelectEditTotalMeterForm", "SYS_ROOM_CHARGE_ITEM_TABLE");
    DBGrid1->SetFieldsData(Query->FieldsData());
    // The selected row keeps the highlight and takes the colour as its text, so it stays readable.
    DBGrid1->OnApplyCellAttr = [](QObject*, const TGridCell& cell, TCellCanvas& canvas, QStyle::State state) {
        if (cell.dataSet)
            PaintUncheckedRow(*cell.dataSet, cell, canvas, state);
    };

    ChargeItemFieldGrid fields(ClientArea, DS, 4);
    MonthEdit = new TKXDBComboEdit(ClientArea);
    MonthEdit->setObjectName("CHARGE_MONTH");
    MonthEdit->SetDataSource(DS);
    MonthEdit->SetDataField("CHARGE_MONTH");
    connect(MonthEdit, &TKXCustomComboEdit::ButtonClick, this, [this] { RunGuarded([this] { MonthEditButtonClick(); }); });
    fields.place("费用年月", MonthEdit);
    const RoomItemGuard guard = [this](const std::function<void()>& action) { RunGuarded(action); };
    // Kept as a member because MonthEditButtonClick moves the focus to it.
    StartDateEdit = MakeRoomItemDateBox(ClientArea, guard, DS, RoomItemDate::Start);
    fields.place(RoomItemDateCaption(RoomItemDate::Start), StartDateEdit);
    fields.edit("CHARGE_START_DATA", "CHARGE_START_DATA", "起始表数");
    fields.place(RoomItemDateCaption(RoomItemDate::End), MakeRoomItemDateBox(ClientArea, guard, DS, RoomItemDate::End));
    fields.edit("CHARGE_END_DATA", "CHARGE_END_DATA", "终止表数");
    fields.edit("CHARGE_MOVE_DATA", "CHARGE_MOVE_DATA", "用量")->setProperty("tag", 3);
    fields.edit("NOTE", "NOTE", "备注");

    auto* layout = new QVBoxLayout(ClientArea);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(HeaderLabel);
    layout->addWidget(FindLabel);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(fields.layout);

    // The number handed to StepMeter is an index into its table of moves, so the buttons and that
    // table must keep the same order.
    button1_first = AddButton("button1_first", "首条", 0, [this] { StepMeter(0); });
    button1_prior = AddButton("button1_prior", "前条", 0, [this] { StepMeter(1); });
    button1_next = AddButton("button1_next", "下条", 0, [this] { StepMeter(2); });
    button1_last = AddButton("button1_last", "末条", 0, [this] { StepMeter(3); });
    // The steps wait while a month is edited.
    DS->Button_First = button1_first;
    DS->Button_Prior = button1_prior;
    DS->Button_Next = button1_next;
    DS->Button_Last = button1_last;
    // Forgetting the seen readings on a state change makes the next edit start from its own row's
    // figures. Otherwise the readings of the row edited before would count as a change and the
    // usage would be overwritten.
    DS->OnStateChange = [this](QObject*) {
        m_seenReadings.clear();
        Button_check->setEnabled(Rights.Add && !Query->isEditing());
    };
    connect(DS, &TDataSource::sourceDataChanged, this, [this] { RunGuarded([this] { ReadingsChanged(); }); });
}

// The query outlives the window's own members while the children go: it must find no handler here.
TSelectEditTotalMeterForm::~TSelectEditTotalMeterForm() { disconnect(DS, nullptr, this, nullptr); }

void TSelectEditTotalMeterForm::FormCreate()
{
    TKXBasePopForm::FormCreate();
    // Gives the query "未审核" as the status that goes with editing, in line with the rule that an
    // audited month is frozen.
    Query->SetStatusEditValue(kUnaudited);
}

void TSelectEditTotalMeterForm::FormShow()
{
    TKXBasePopForm::FormShow();
    FindFormDialog->TakeSessionSettings();
    ShowMeter();
}

// Moves the caller's own query, so the caller's current row moves along with this window. The
// editing check stays here besides the disabled buttons, because ShowMeter closes the query.
void TSelectEditTotalMeterForm::StepMeter(int move)
{
    if (Query->isEditing())
        return;
    static constexpr TNavMove moves[] = {TNavMove::First, TNavMove::Prior, TNavMove::Next, TNavMove::Last};
    NavigateRecord(TotalMeterQuery, moves[move], false);
    ShowMeter();
}

void TSelectEditTotalMeterForm::button_findClick()
{
    if (Query->isEditing())
        return;
    TFindOutcome found;
    // Leaving the find dialog without a result keeps the former condition, its values and its
    // caption.
    if (!FindFormDialog->ExecuteInto(found))
        return;
    // The condition's placeholders are filled from these values, so the two have to be replaced
    // together.
    m_findCondition = found.condition;
    m_findValues = found.values;
    FindLabel->setText(found.caption);
    ShowMeter();
}

void TSelectEditTotalMeterForm::MonthEditButtonClick()
{
    // Outside an edit the button only passes the focus on and opens no dialog.
    if (!Query->isEditing()) {
        StartDateEdit->setFocus();
        return;
    }
    if (const auto month = PickChargeMonth(MonthEdit->text(), this)) {
        Query->fieldByName("CHARGE_MONTH").setAsString(*month);
        StartDateEdit->setFocus();
    }
}

void TSelectEditTotalMeterForm::Button_PrintClick()
{
    if (!Rights.Print || Query->isEditing())
        return;
    ListPrintRequest request;
    request.owner = this;
    request.caption = "设置总表历史数据(主从报表模版)";
    request.printIndex = "SelectEditTotalMeter";
    request.printTable = "SYS_PRINT_ROOM_TABLE";
    request.list = Query;
    request.fields = PrintFieldsOf(Query->FieldsData(), {"ROOM_TYPE_ID", "CHARGE_TYPE_ID"});
    request.reportName = "总表历史数据";
    request.canEditTemplates = Rights.Add;
    request.excelColumnLimit = 28;
    request.summedFields = {"CHARGE_MOVE_DATA"};
    request.footerGrid = DBGrid1;
    // The named object lives until the method returns, so it covers the whole run of the print
    // dialog.
    const TWidgetOff off(DBGrid1);
    RunListPrintDialog(request);
}

// Reloads the readings for the current meter and renews the values a new row will get. With no
// meter query, or a closed or empty one, it returns at once and the window keeps what it showed.
void TSelectEditTotalMeterForm::ShowMeter()
{
    if (!TotalMeterQuery || !TotalMeterQuery->GetActive() || TotalMeterQuery->isEmpty())
        return;
    const QString project = TotalMeterQuery->fieldByName("ROOM_TYPE_ID").asString();
    const QString item = TotalMeterQuery->fieldByName("CHARGE_ITEM_NAME").asString();
    QString path;
    RoomTypeNamePath(project, path);
    HeaderLabel->setText(path + " " + item);
    Query->CloseData();
    // The left join keeps a reading in the list even when its charge type has no row; only the
    // type name is then empty.
    Query->setSql("SELECT A.STATUS, A.CHARGE_MONTH, A.CHARGE_ITEM_NAME, T.CHARGE_TYPE_NAME, A.CHARGE_START_DATE, "
                  "A.CHARGE_START_DATA, A.CHARGE_END_DATE, A.CHARGE_END_DATA, A.CHARGE_MOVE_DATA, A.NOTE, "
                  "A.CREATE_NAME, A.CREATE_DATE, A.EDIT_NAME, A.EDIT_DATE, A.VERIFY_NAME, A.VERIFY_DATE, "
                  "A.ROOM_TYPE_ID, A.CHARGE_TYPE_ID FROM KX_MONTH_TOTAL_METER_TABLE A LEFT JOIN KX_CHARGE_TYPE_TABLE T "
                  "ON T.CHARGE_TYPE_ID = A.CHARGE_TYPE_ID WHERE A.ROOM_TYPE_ID = ? AND A.CHARGE_ITEM_NAME = ? " +
                  (m_findCondition.isEmpty() ? QString() : "AND " + m_findCondition + " ") +
                  "ORDER BY A.CHARGE_MONTH, A.CHARGE_ITEM_NAME");
    // The values are bound by position: project and item stand first in the statement, and the
    // find's placeholders follow.
    Query->setPositionalParams(SqlParams{project, item} + m_findValues);
    Query->OpenData();
    auto value = [](const char* field, const QString& v) {
        TInsertData d;
        d.FieldName = field;
        d.Caption = field;
        d.Kind = "A";
        d.Value = v;
        return d;
    };
    Query->SetAuditStamps();
    // Copied after SetAuditStamps, so that what it put into the insert rules is kept when this
    // meter's four values are added.
    std::vector<TInsertData> inserts = *Query->InsertData();
    inserts.push_back(value("STATUS", kUnaudited));
    inserts.push_back(value("ROOM_TYPE_ID", project));
    // The charge type comes from the meter's row, so a month added by hand carries the same type
    // as its meter.
    inserts.push_back(value("CHARGE_TYPE_ID", TotalMeterQuery->fieldByName("CHARGE_TYPE_ID").asString()));
    inserts.push_back(value("CHARGE_ITEM_NAME", item));
    Query->SetInsertData(std::make_shared<std::vector<TInsertData>>(std::move(inserts)));
}

void TSelectEditTotalMeterForm::Button_addClick()
{
    RequireAddRight();
    // Checked before ShowMeter, whose reload would close the query under an open edit.
    if (!Query->GetActive() || Query->isEditing())
        return;
    // The server date is fetched before ShowMeter sets the audit stamps; button_editClick keeps
    // the same order.
    GetServerDate();
    ShowMeter();
    TKXBasePopForm::Button_addClick();
}

void TSelectEditTotalMeterForm::button_editClick()
{
    RequireAddRight();
    GetServerDate();
    Query->SetAuditStamps();
    TKXBasePopForm::button_editClick();
}

void TSelectEditTotalMeterForm::button_saveClick()
{
    // The base's save is handed over as a callback, so it runs inside SaveUnderChargeItemNames and
    // not after it.
    SaveUnderChargeItemNames(*Query, [this] { TKXBasePopForm::button_saveClick(); });
}

// Refills the usage only when a reading really changes during an edit. With 100 and 150 stored,
// the first call just notes "100|150", so a usage corrected by hand survives opening the row.
// Typing 160 gives "100|160", which differs, and the usage is worked out anew.
void TSelectEditTotalMeterForm::ReadingsChanged()
{
    // Writing the usage below raises the data-changed signal again; m_writing stops that second
    // pass.
    if (m_writing || !Query->isEditing())
        return;
    const QString start = Query->fieldByName("CHARGE_START_DATA").asString();
    const QString end = Query->fieldByName("CHARGE_END_DATA").asString();
    // The separator keeps 1 and 23 apart from 12 and 3. It also makes the text non-empty for two
    // blank readings, so an empty m_seenReadings can only mean that nothing has been noted yet.
    const QString readings = start + u'|' + end;
    if (m_seenReadings.isEmpty() || readings == m_seenReadings) {
        m_seenReadings = readings;
        return;
    }
    m_seenReadings = readings;
    const std::optional<Decimal> usage = TypedUsage(*Query);
    // While the readings give no usage, for example halfway through typing, the field keeps its
    // value.
    if (!usage)
        return;
    m_writing = true;
    Query->fieldByName("CHARGE_MOVE_DATA").setAsString(QString::fromStdString(usage->toString()));
    m_writing = false;
}

void TSelectEditTotalMeterForm::Button_checkClick()
{
    RequireAddRight();
    if (!Query->GetActive() || Query->isEmpty() || Query->isEditing())
        return;
    const QString listed = Query->fieldByName("STATUS").asString();
    const QString chosen = ChooseStatus({kUnaudited, kAudited}, listed);
    // An empty choice means none was made, and choosing the listed status again writes nothing.
    if (chosen.isEmpty() || chosen == listed)
        return;
    // The stored status is read again under the record's lock, and a change meanwhile named.
    Query->VerifyRecord(chosen);
}
