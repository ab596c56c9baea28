/*
 * Shows one bill as a head, the current line's fields and a grid of lines, and prints it as a
 * master and detail report. OpenBill reads the head by the ids in BillSource and RoomSource, then
 * the lines by the id found in that head, so the order of the two queries matters. Stepping moves
 * BillSource and runs OpenBill again. BillViewerLineColumns feeds the grid, the lines' SELECT and
 * the print fields, so a change there reaches all three.
 */
#include "payments/PayGrids.h"
#include "payments/ShowClientPayMoneyDetailForm.h"

#include "component/edit/KX3DLabel.h"
#include "component/grid/GridCellAttr.h"
#include "component/grid/KXNDBGrid.h"
#include "component/kind/DesignedColumns.h"
#include "component/window/SourceStep.h"
#include "foundation/Dialect.h"
#include "foundation/SessionCaptions.h"
#include "foundation/SqlHelpers.h"
#include "foundation/SessionWorkstation.h"
#include "framework/KXDataSource.h"
#include "framework/KXQuery.h"
#include "payments/PayColumns.h"
#include "payments/ReadOnlyFields.h"
#include "foundation/ModalRunner.h"
#include "foundation/WidgetOff.h"
#include "report/SelectPrintTableForm.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const ShownFields kHeadFields{{"单据编号", "CLIENT_PAY_ID"},        {"交费日期", "CLIENT_PAY_DATE"},
                              {"租户名称", "CLIENT_NAME"},          {"付款方式", "CLIENT_PAY_MODEL"},
                              {"交费金额", "CLIENT_PAY_MONEY"},     {"前次结转", "CLIENT_PRIOR_SURPLUS"},
                              {"应交金额", "CLIENT_SUM_PAY_MONEY"}, {"实交金额", "CLIENT_REAL_PAY_MONEY"},
                              {"本次结存", "CLIENT_CURRENTLY_SURPLUS"}, {"收费人员", "EMPLOYEE_NAME_PAY"},
                              {"备注", "NOTE"}};

// These names are looked up in the lines query, so a field added here also needs its column in
// BillViewerLineColumns.
const ShownFields kLineFields{
    {"收费项目", "CHARGE_ITEM_NAME"},   {"收费类别", "CHARGE_TYPE_NAME"},     {"起始日期", "CHARGE_START_DATE"},
    {"起始表数", "CHARGE_START_DATA"},  {"终止日期", "CHARGE_END_DATE"},      {"终止表数", "CHARGE_END_DATA"},
    {"用量", "CHARGE_MOVE_DATA"},       {"分摊耗损", "CHARGE_WEAR"},          {"计费次数", "CHARGE_MONTH_NUMBER"},
    {"合计用量", "CHARGE_SUM_DATA"},    {"收费价格", "CHARGE_PRICE"},         {"收费金额", "CHARGE_MONEY"},
    {"收费说明", "CHARGE_EXPLAIN"},     {"交费期限", "CHARGE_LIMIT_DATE"},    {"未交金额", "CHARGE_OWE_MONEY"},
    {"本次交费", "CURRENTLY_PAY_MONEY"}, {"滞纳金额", "CHARGE_AMERCEF_MONEY"}, {"合计应交", "CHARGE_SUM_MONEY"},
    {"减免金额", "CHARGE_REDUCTION_MONEY"}, {"实际应交", "CHARGE_REAL_MONEY"}, {"备注", "NOTE"},
    {"最小用量", "CHARGE_MIN_NUMBER"}};

// Shown as help text; nothing here calculates with them. With 用量 3, 最小用量 5, 分摊耗损 1 and 计费次数 2, the
// last rule applies and gives (5 + 1) × 2 = 12, where the rule above it would give 8.
const QStringList kExplanations{"合计应交 = 本次交费 + 滞纳金额", "实际应交 = 合计应交 - 减免金额",
                                "合计用量 = (用量 +分摊耗损) × 计费次数",
                                "当 最小用量 大于 用量 时，合计用量 = (最小用量 +分摊耗损) × 计费次数"};

QString textOf(TDataSet* rows, const char* field)
{
    return rows && rows->isActive() && !rows->isEmpty() ? rows->fieldByName(field).asString() : QString();
}

}  // namespace

// Unaudited bills colour both kinds of line. In any other status, an empty one included, a line
// that pays a receivable gets a paler background, and other lines get a default-constructed pair
// with no colour chosen here.
BillLineColours BillViewerLineColours(const QString& billStatus, bool paysReceivable)
{
    if (billStatus == "未审核")
        return paysReceivable ? BillLineColours{QColor(203, 151, 255), QColor(203, 151, 255)}
                              : BillLineColours{QColor(208, 255, 220), QColor(208, 255, 220)};
    if (paysReceivable)
        return {QColor(231, 206, 255), QColor(203, 151, 255)};
    return {};
}

TShowClientPayMoneyDetailForm::TShowClientPayMoneyDetailForm(QWidget* owner) : TKXAppPopBillForm(owner)
{
    setObjectName("ShowClientPayMoneyDetailForm");
    setWindowTitle("物业收费单据显示窗口");
    resize(800, 600);
    for (QPushButton* b : {button_add, button_edit, button_delete, button_save, button_cancel, Button_New, button_Ok})
        b->hide();
    QyMasterShow = new TKXQuery(this);
    QyMasterShow->setObjectName("QyMasterShow");
    Query = new TKXQuery(this);
    Query->setObjectName("Query");
    // The base form works through these two pointers, so they are set in the constructor, ahead of
    // FormCreate and FormShow.
    MasterQuery = QyMasterShow;
    DetailQuery = Query;
    // Nothing typed into a field starts an edit.
    DSMaster->AutoEdit = false;
    DSDetail->AutoEdit = false;

    // The cast relies on the base form giving ClientArea a QVBoxLayout. Inserting at 0, 1 and 2
    // puts the title, head and line fields, in that order, above what the base placed there.
    auto* layout = static_cast<QVBoxLayout*>(ClientArea->layout());
    TitleLabel = new TKX3DLabel(ClientArea);
    TitleLabel->setObjectName("TitleLabel");
    TitleLabel->SetAlignment(Qt::AlignHCenter);
    TitleLabel->setFixedWidth(800);
    layout->insertWidget(0, TitleLabel);
    auto* head = new QGridLayout;
    PlaceReadOnlyFields(ClientArea, *head, DSMaster, kHeadFields, 4);
    layout->insertLayout(1, head);
    auto* line = new QGridLayout;
    PlaceReadOnlyFields(ClientArea, *line, DSDetail, kLineFields, 4);
    // rowCount() grows with each label added, so the formulas stack one below another under the
    // line fields.
    for (int i = 0; i < kExplanations.size(); ++i)
        line->addWidget(new QLabel(kExplanations[i], ClientArea), line->rowCount(), 0, 1, 8);
    layout->insertLayout(2, line);

    SetUpPayGrid(*DBGrid, "SelectClientPayMoneyDetail", "SYS_CLIENT_PAY_DETAIL_TABLE");
    DBGrid->OnApplyCellAttr = [this](QObject*, const TGridCell& cell, TCellCanvas& canvas, QStyle::State state) {
        const int ought = Query->fieldIndex("CHARGE_OUGHT_ID");
        // Without an open head there is no bill status to colour by, so the cell keeps its own
        // look. This can happen while OpenBill is between its two queries.
        if (cell.row < 0 || ought < 0 || !QyMasterShow->isActive() || QyMasterShow->isEmpty())
            return;
        // The status is the head's, while the receivable id is taken from the row being painted.
        // An id of blanks only is trimmed to nothing and counts as a line that pays no receivable.
        const BillLineColours colours =
            BillViewerLineColours(QyMasterShow->fieldByName("STATUS").asString(),
                                  !Query->cellValue(cell.row, ought).toString().trimmed().isEmpty());
        ApplyRowColour(canvas, state & QStyle::State_Selected, colours.background, colours.selectedFont);
    };
}

void TShowClientPayMoneyDetailForm::FormCreate()
{
    TKXAppPopBillForm::FormCreate();
    PrepareQuery(*QyMasterShow, false);
    PrepareQuery(*Query, false);
    // The columns are set once here, before OpenBill first opens the query.
    const TFieldsDataArray lines = BillViewerLineColumns();
    Query->SetFieldsData(lines);
    DBGrid->SetFieldsData(lines);
}

void TShowClientPayMoneyDetailForm::FormShow()
{
    TKXAppPopBillForm::FormShow();
    // The title comes from RoomSource, which stepping through bills leaves alone, so OpenBill need
    // not refresh it.
    TitleLabel->SetCaption(textOf(RoomSource, "ROOM_ADD") + textOf(RoomSource, "ROOM_ID"));
    OpenBill();
}

void TShowClientPayMoneyDetailForm::OpenBill()
{
    const SqlDialect dialect = SqlDialect::of(kMainDatabaseName);
    // In standard SQL one NULL part makes the whole joined text NULL. With this, room parts "A"
    // and "101" and a NULL client name still give "A101 ".
    const auto text = [&](const QString& column) { return dialect.ifNull(column, "''"); };
    QyMasterShow->CloseData();
    // Bill and room must both match, so a bill id paired with another room finds no head. The
    // inner join also drops a bill whose room row is gone.
    QyMasterShow->setSql("SELECT A.*, B.ROOM_ADD, B.ROOM_ID, B.ROOM_ORDER, " +
                         dialect.concat({text("B.ROOM_ADD"), text("B.ROOM_ID"), "' '", text("A.CLIENT_NAME")}) +
                         " AS CLIENT_ROOM_ADD FROM KX_CLIENT_PAY_MASTER_TABLE A JOIN KX_ROOM_TABLE B "
                         "ON A.ROOM_RECORD_ID = B.ROOM_RECORD_ID WHERE A.PAY_RECORD_ID = ? AND A.ROOM_RECORD_ID = ?");
    QyMasterShow->setPositionalParams({textOf(BillSource, "PAY_RECORD_ID"), textOf(RoomSource, "ROOM_RECORD_ID")});
    QyMasterShow->OpenData();
    Query->CloseData();
    // The LEFT JOIN keeps lines whose charge type is not stored, and ordering by DETAIL_RECORD_ID
    // keeps the lines in the same order on each reload.
    Query->setSql("SELECT " + PaySelectList(BillViewerLineColumns(), "A", dialect) +
                  " FROM KX_CLIENT_PAY_DETAIL_TABLE C LEFT JOIN KX_CHARGE_TYPE_TABLE T ON T.CHARGE_TYPE_ID = "
                  "C.CHARGE_TYPE_ID WHERE C.PAY_RECORD_ID = ? ORDER BY C.DETAIL_RECORD_ID");
    // No head: no lines either, whatever the bill source names.
    Query->setPositionalParams({QyMasterShow->isEmpty() ? QVariant(QMetaType::fromType<QString>())
                                                        : QVariant(textOf(QyMasterShow, "PAY_RECORD_ID"))});
    Query->OpenData();
}

// Codes run 0 first, 1 prior, 2 next, 3 last. BillSource belongs to the caller, so the caller's
// own position moves along with this window.
void TShowClientPayMoneyDetailForm::Step(int move)
{
    StepSourceAndReload(BillSource, move, [this] { OpenBill(); });
}

void TShowClientPayMoneyDetailForm::button1_firstClick() { Step(0); }
void TShowClientPayMoneyDetailForm::button1_priorClick() { Step(1); }
void TShowClientPayMoneyDetailForm::button1_nextClick() { Step(2); }
void TShowClientPayMoneyDetailForm::button1_lastClick() { Step(3); }

void TShowClientPayMoneyDetailForm::Button_PrintClick()
{
    if (!Rights.Print)
        return;
    TSelectPrintTableForm dialog(this);
    dialog.setWindowTitle("设置物业收费单据(主从表报表模版)");
    dialog.GPRINT_INDEX = "SelectClientPayMoneyDetail";
    dialog.GPRINT_KIND = 2;
    // Held here: a range over `*BillViewerLineColumns()` would outlive the array it names.
    const TFieldsDataArray lines = BillViewerLineColumns();
    for (const TFieldsData& field : *lines) {
        // Hidden columns and the lines' creation and edit stamps are not offered for printing; the
        // stamps offered below are the head's.
        if (!field.Visible || field.FieldName.startsWith("CREATE_") || field.FieldName.startsWith("EDIT_"))
            continue;
        TPrintFields print = PrintFieldOf(field, false, true);
        // "D" marks a line field and "M" a head field. Both must equal the names given in
        // DataSets, which tie a field to its query.
        print.DataSet = "D";
        dialog.GFIELDS_MD.push_back(print);
    }
    // A wider list than the window's head fields, adding the status and the stamps. The client
    // caption set for the session replaces the default 租户名称 when it is not empty.
    const ShownFields head{{"状态", "STATUS"},         {"单据编号", "CLIENT_PAY_ID"},        {"交费日期", "CLIENT_PAY_DATE"},
                           {GClientNameCaption.isEmpty() ? QString("租户名称") : GClientNameCaption, "CLIENT_NAME"},
                           {"付款方式", "CLIENT_PAY_MODEL"},     {"交费金额", "CLIENT_PAY_MONEY"},
                           {"前次结转", "CLIENT_PRIOR_SURPLUS"}, {"应交金额", "CLIENT_SUM_PAY_MONEY"},
                           {"实交金额", "CLIENT_REAL_PAY_MONEY"}, {"本次结存", "CLIENT_CURRENTLY_SURPLUS"},
                           {"备注", "NOTE"},           {"建档人员", "CREATE_NAME"},          {"建档日期", "CREATE_DATE"},
                           {"修改人员", "EDIT_NAME"},  {"修改日期", "EDIT_DATE"},            {"审核人员", "VERIFY_NAME"},
                           {"审核日期", "VERIFY_DATE"}};
    for (const auto& [caption, field] : head)
        dialog.GFIELDS_MD.push_back({field, caption, "M", true, false});
    // The dialog gets the live queries, not copies, so the report is drawn from the bill now open.
    dialog.DataSets = {{"M", QyMasterShow}, {"D", Query}};
    dialog.Store = {"SYS_PRINT_MONEY_TABLE", {}};
    // Printing needs Rights.Print, tested at the top; changing a template needs Rights.Add as
    // well.
    dialog.CanEditTemplates = Rights.Add;
    // The grid shares Query with the dialog, so it stays covered until RunModal returns.
    const TWidgetOff off(DBGrid);
    RunModal(dialog);
}
