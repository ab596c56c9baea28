/*
 * Runs a charge ledger window whose captions, filters, variants and print titles all come from its
 * LedgerWindowSpec. The tree, the radio buttons and the find dialog each store their choice in the
 * form and call RefreshLedger. That gathers the choices with Request, has PlanLedger turn them
 * into a statement and its charge columns, and passes both to OpenLedger, which fills the query
 * and the grid. Printing and export work on the ledger then open, so they follow whatever was last
 * refreshed. FormCreate must set up the tree and find dialog before FormShow opens the first
 * ledger.
 */
#include "receivables/LedgerForm.h"

#include "component/edit/KX3DLabel.h"
#include "component/export/GridExcelExport.h"
#include "component/find/FindFormDialog.h"
#include "component/grid/KXNDBGrid.h"
#include "component/kind/KindListQuery.h"
#include "component/print/PrevForm.h"
#include "component/tree/CodedTreeQueries.h"
#include "component/tree/KXTreeView.h"
#include "foundation/CodedTree.h"
#include "foundation/Dialect.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ModalRunner.h"
#include "foundation/SessionCaptions.h"
#include "foundation/SessionUser.h"
#include "foundation/SessionWorkstation.h"
#include "framework/KXQuery.h"
#include "receivables/LedgerOptions.h"
#include "receivables/LedgerPrint.h"
#include "rooms/ProjectListPanel.h"
#include "receivables/SetAccountForm.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Describes one grid column. A footer of "@Sum" or "@Count" is worked out from the rows, while
// plain text such as "合计" is shown as it stands.
TFieldsData described(const QString& field, const QString& caption, const char* type, bool visible,
                      const QString& footer = {})
{
    TFieldsData d;
    d.FieldName = field;
    d.Caption = caption;
    d.FieldType = type;
    d.Visible = visible;
    d.Footer = footer;
    // Amounts, readings and usage are summed at two decimals and shown with both.
    if (d.FieldType == "N")
        d.Decimals = "2";
    return d;
}

// Session captions may be empty, in which case the built-in wording is used.
QString orDefault(const QString& caption, const char* fallback) { return caption.isEmpty() ? QString(fallback) : caption; }

// The grid's columns: the month or else the occupant, and the address shown, the keys hidden, a
// column per charge column with a sum unless it holds readings, and the total.
TFieldsDataArray ledgerFields(const QList<LedgerColumn>& columns, bool months)
{
    auto fields = std::make_shared<std::vector<TFieldsData>>();
    auto& f = *fields;
    f.push_back(described("ROOM_RECORD_ID", "ROOM_RECORD_ID", "C", false));
    // Without months a row is a room and an occupant: the occupant is shown first. Either way the
    // first shown column says "合计" and the address column counts the rows.
    f.push_back(described("CLIENT_NAME", orDefault(GClientNameCaption, "住户名称"), "C", !months, months ? "" : "合计"));
    if (months)
        f.push_back(described("CHARGE_MONTH", "费用年月", "C", true, "合计"));
    TFieldsData address = described("CLIENT_ROOM_ADD", "物业地址", "C", true, "@Count");
    address.DisplayWidth = 28;
    f.push_back(address);
    f.push_back(described("ROOM_ID", orDefault(GRoomIdCaption, "房号"), "C", false));
    f.push_back(described("ROOM_ADD", "物业位置", "C", false));
    f.push_back(described("ROOM_ORDER", "ROOM_ORDER", "C", false));
    // A charge column's field name comes from its position, so the columns must stay in the order
    // the statement was planned with. Readings get no sum: 100 and 120 are meter positions, and
    // 220 would mean nothing.
    for (int i = 0; i < columns.size(); ++i) {
        const bool reading =
            columns[i].kind == LedgerColumnKind::PriorReading || columns[i].kind == LedgerColumnKind::Reading;
        f.push_back(described(LedgerColumnField(i), columns[i].caption, "N", true, reading ? QString() : "@Sum"));
    }
    f.push_back(described(kLedgerTotalField, "合计金额", "N", true, "@Sum"));
    return fields;
}

}  // namespace

// The spec is moved into m_spec first, so the body must read m_spec and never the emptied
// parameter.
TLedgerForm::TLedgerForm(LedgerWindowSpec spec, QWidget* owner) : TKXDForm(owner), m_spec(std::move(spec))
{
    setObjectName(m_spec.key);
    setWindowTitle(m_spec.caption);
    FitToMainClientArea();
    GroupName = m_spec.groupName;
    ProgramName = m_spec.programName;
    for (QWidget* hidden : {button_add, button_edit, button_delete, button_save, button_cancel})
        hidden->hide();
    Button_Other->setText("设 置");
    Button_Other->setVisible(m_spec.usesOptions);
    // The base form's check button serves as the export button here, which is why
    // button_checkClick writes the Excel file and asks for the Verify right.
    button_check->setText("导出Excel");
    button_check->show();

    FindFormDialog = new TFindFormDialog(this);
    FindFormDialog->Caption = m_spec.findCaption;
    FindFormDialog->TableName = "CLIENT_SUM_ITEM_MONEY_DATA";

    const ProjectListPanel panel = BuildProjectListPanel(Panel1, Query, m_spec.key, m_spec.layoutTable);
    KXTreeView = panel.tree;
    KX3DLabel1 = panel.findLabel;
    DBGrid1 = panel.grid;
    QList<QWidget*> radios;
    for (int i = 0; i < m_spec.variants.size(); ++i) {
        // Radio i stands for variants[i], and its index is kept by value for the handler. Checking
        // the first one here starts no refresh, since clicked fires on the user's action and not
        // on setChecked.
        auto* radio = new QRadioButton(m_spec.variants[i].radioCaption, Panel1);
        radio->setObjectName(QString("RadioButton%1").arg(i + 1));
        radio->setChecked(i == 0);
        radios << radio;
        RadioButtons << radio;
        connect(radio, &QRadioButton::clicked, this, [this, i] {
            RunGuarded([this, i] {
                Variant = i;
                RefreshLedger();
            });
        });
    }
    AddCentredRow(panel, radios);
}

TLedgerForm::~TLedgerForm() = default;

bool TLedgerForm::MaySeeAll() const { return MaySeeAllProjects(Rights.Currency); }

void TLedgerForm::FormCreate()
{
    TKXDForm::FormCreate();
    if (m_spec.usesOptions)
        LoadLedgerOptions();
    const TFieldsDataArray find = m_spec.findFields();
    FindFormDialog->SetFieldsData(find);
    FindFormDialog->TakeSessionSettings();
    FindFormDialog->PopupWindow = ChargeFindPopup(Pickers.Lazy(), "A");
    // MaySeeAll is passed as a function, so the rights are read when the tree asks for them and
    // not at this moment.
    SetUpProjectTree(*KXTreeView, "物业项目", *this, [this] { return MaySeeAll(); },
                     [this](QTreeWidgetItem* node) { KXTreeViewChange(node); });
    ProjectId = kTreeRootId;
    ProjectName = "物业项目";
}

void TLedgerForm::FormShow()
{
    TKXDForm::FormShow();
    KX3DLabel1->SetCaption("查找条件：" + StandingNote());
    // The first ledger is built once the user's rights for the window are known.
    KXTreeView->CreateRootNode();
    // Set only after the root node exists, so selection changes raised while the tree is being
    // created run no query. RefreshLedger is then called outright, which opens a ledger even when
    // there is no root node to select.
    m_shown = true;
    if (KXTreeView->RootNode())
        KXTreeView->setCurrentItem(KXTreeView->RootNode());
    RefreshLedger();
}

// Without a node the data is closed and the project falls back to the root, so ProjectId doesn't
// keep naming an entry that is no longer selected.
void TLedgerForm::KXTreeViewChange(QTreeWidgetItem* node)
{
    if (!node) {
        Query->CloseData();
        ProjectId = kTreeRootId;
        ProjectName = GRoomTypeCaption;
        return;
    }
    ProjectId = KXTreeView->GetNodeId(node);
    ProjectName = KXTreeView->GetNodeName(node);
    if (m_shown)
        RefreshLedger();
}

// Windows that don't use the shared options get default ones, so settings made for other ledgers
// have no effect on them.
LedgerOptions TLedgerForm::Options() const { return m_spec.usesOptions ? GLedgerOptions() : LedgerOptions(); }

QString TLedgerForm::StandingNote() const
{
    return m_spec.standingFilter ? m_spec.standingFilter(FindCondition).note : QString();
}

// Collects the variant, project, find and display choices afresh on each call, so nothing has to
// be kept in step between refreshes. An index outside the variants yields an empty variant rather
// than a crash.
LedgerRequest TLedgerForm::Request() const
{
    LedgerRequest request;
    request.source = m_spec.variants.value(Variant).source;
    request.amount = m_spec.variants.value(Variant).amount;
    QTreeWidgetItem* node = KXTreeView->currentItem();
    // The root counts as level 0, as does having no current node; any other project passes its
    // depth in the tree.
    const int level = node && ProjectId != kTreeRootId ? TKXTreeView::Level(node) : 0;
    request.project = ProjectCondition({ProjectId, level, MaySeeAll(), GCurrentUserId}, request.source.roomAlias,
                                       SqlDialect::of(kMainDatabaseName));
    request.find = {FindCondition, FindValues};
    // The standing condition narrows wherever the find does.
    if (m_spec.standingFilter) {
        const SqlCondition standing = m_spec.standingFilter(FindCondition).condition;
        if (!standing.isEmpty()) {
            // The standing condition's values are appended after the find's, matching the order of
            // the text, because parameters are bound by position. With two find values and one
            // standing value, the third belongs to the standing part.
            request.find.text =
                FindCondition.isEmpty() ? standing.text : FindCondition + " AND (" + standing.text + ")";
            request.find.values += standing.values;
        }
    }
    request.display = Options().display();
    return request;
}

void TLedgerForm::RefreshLedger()
{
    // A user who sees every project chooses one: the root's ledger would hold them all.
    const LedgerPlan plan = PlanLedger(Request(), kMainDatabaseName);
    // Too many columns earns a message, but the plan is still not Built, so the next test clears
    // the ledger as for any other refusal.
    if (plan.outcome == LedgerPlan::TooManyColumns)
        ShowInfoBox("物业地址：" + ProjectName + "\n" + m_spec.tooManyColumns);
    if (plan.outcome != LedgerPlan::Built)
        return ResetLedger();
    OpenLedger(plan.statement, plan.columns);
}

// Opens the current variant with a condition that is never true and no charge columns. The old
// rows disappear, while the fixed columns and the total stay in the grid.
void TLedgerForm::ResetLedger()
{
    LedgerRequest request;
    request.source = m_spec.variants.value(Variant).source;
    request.amount = m_spec.variants.value(Variant).amount;
    request.project = {"1 = 0", {}};
    OpenLedger(LedgerRowsStatement(request, {}, kMainDatabaseName), {});
}

// The columns are kept for PrintReport, so they must be the ones this statement was built with.
// The query is closed before its fields change, and query and grid share one field list so that
// their names agree. A source with a month field gets the month layout, otherwise the occupant is
// shown.
void TLedgerForm::OpenLedger(const LedgerStatement& statement, const QList<LedgerColumn>& columns)
{
    m_columns = columns;
    const TFieldsDataArray fields = ledgerFields(columns, !m_spec.variants.value(Variant).source.month.isEmpty());
    Query->CloseData();
    Query->SetFieldsData(fields);
    DBGrid1->SetFieldsData(fields);
    Query->setSql(statement.sql);
    Query->setPositionalParams(statement.values);
    Query->OpenData();
}

void TLedgerForm::button_findClick()
{
    TFindOutcome outcome;
    if (!FindFormDialog->ExecuteInto(outcome))
        return;
    // Reached only when the dialog is confirmed; a cancelled find leaves the old condition in
    // force. The condition is stored before the caption is set because StandingNote depends on it.
    FindCondition = outcome.condition;
    FindValues = outcome.values;
    KX3DLabel1->SetCaption(outcome.caption + StandingNote());
    RefreshLedger();
}

void TLedgerForm::Button_OtherClick()
{
    if (!m_spec.usesOptions)
        return;
    TSetAccountForm settings(this);
    RunModal(settings);
    // Request reads the options again, so a refresh is all that changed settings need.
    if (settings.Changed())
        RefreshLedger();
}

void TLedgerForm::button_checkClick()
{
    if (!Rights.Verify)
        return;
    TKXDForm::button_checkClick();
    if (!Query->GetActive() || Query->isEmpty()) {
        ShowInfoBox("没有住户物业收费数据,不能导出");
        return;
    }
    TKXExcel excel;
    excel.ReportName = m_spec.variants.value(Variant).exportName;
    excel.ID = true;
    excel.DataSet = DBGrid1->DataSet();
    // The occupant is in the address already; a column shown by its field name has no caption.
    TExcelFieldArray columns = ExcelColumnsOfGrid(*DBGrid1);
    TExcelFieldArray footers = ExcelFootersOfGrid(*DBGrid1);
    // Runs backwards because removing an entry shifts those after it: taking out index 3 leaves 0
    // to 2, still to be visited, in place. The footer at the same index goes too, or the later
    // sums would land under the wrong columns; the test covers a shorter footer list.
    for (qsizetype i = columns.size() - 1; i >= 0; --i)
        if (columns[i].name == "CLIENT_NAME" || columns[i].caption.contains("SUM")) {
            columns.removeAt(i);
            if (i < footers.size())
                footers.removeAt(i);
        }
    excel.Export(columns, {}, footers);
}

TListReport TLedgerForm::PrintReport() const
{
    LedgerPrintRequest request;
    request.rows = Query;
    request.columns = m_columns;
    request.options = Options();
    request.landscape = LedgerPrintsLandscape();
    QString path;
    // At the root the path stays empty and the title is the variant's print title alone; otherwise
    // the project's path comes before it.
    if (ProjectId != kTreeRootId)
        RoomTypeNamePath(ProjectId, path);
    request.title = path + m_spec.variants.value(Variant).printTitle;
    request.company = GCompanyName;
    return LedgerPrintReport(request);
}

void TLedgerForm::button_printClick()
{
    if (!Rights.Print || !Query->GetActive() || Query->isEmpty())
        return;
    const bool landscape = LedgerPrintsLandscape();
    TPrevForm* preview = PreviewListReport(PrintReport(), ExcelColumnsOfGrid(*DBGrid1), this);
    preview->PrintSetMode = true;
    preview->PrintSetKey = kLedgerPaperKey;
    preview->PrintSetItems = "A4;A4横向打印";
    // The index follows the order of the items above: 0 is A4 and 1 is A4 landscape.
    preview->PrintSetIndex = landscape ? 1 : 0;
    preview->Button_Set->show();
}
