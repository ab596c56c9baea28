#include "report/DefaultTemplates.h"

#include "component/kind/KindColumnVariants.h"
#include "component/kind/KindColumns.h"
#include "foundation/Dialect.h"
#include "foundation/MessageBoxes.h"
#include "foundation/SqlHelpers.h"
#include "foundation/TextHelpers.h"
#include "foundation/schema/SchemaCatalogue.h"
#include "report/ReceiptTemplates.h"
#include "report/ReportCatalogue.h"
#include "report/ReportStreamWriter.h"
#include "report/ReportTemplate.h"

#include <QHash>
#include <algorithm>
#include <iterator>
#include <numeric>

namespace {

constexpr int kSerialWidth = 50;
constexpr int kPortraitColumns = 8;

// The list columns' widths in characters that a column's share is taken from.
constexpr int kNarrowestShare = 10;
constexpr int kWidestShare = 15;

QHash<QString, QList<TDefaultColumn>>& registeredColumns()
{
    static QHash<QString, QList<TDefaultColumn>> columns;
    return columns;
}

// The money among the captions the lists of this file and the registered captions print.
bool isMoneyCaption(const QString& caption)
{
    static const QStringList money{"交费金额", "前次结转", "应交金额", "实交金额", "本次结存", "收费金额", "已交金额",
                                   "未交金额", "本次交费", "滞纳金额", "本次合计", "减免金额", "实际应交"};
    return money.contains(caption);
}

QList<TDefaultColumn> alike(const QStringList& captions)
{
    QList<TDefaultColumn> columns;
    for (const QString& caption : captions)
        columns.append({caption, 1, isMoneyCaption(caption)});
    return columns;
}

}  // namespace

const std::vector<TDefaultTemplate>& DefaultTemplates()
{
    static const QStringList roomList = {"房号", "建筑面积", "套内面积", "公摊面积"};
    static const QStringList roomCard = {"房号", "物业类型", "联系电话"};
    // The statistics' count and the three areas of the default room design, with their totals.
    static const QStringList roomSum = {"状态", "物业数量", "建筑面积", "套内面积", "公摊面积"};
    static const QStringList roomSumTotals = {"物业数量", "建筑面积", "套内面积", "公摊面积"};
    // The lists of the windows whose print fields no install routine registers: their printed
    // captions, without the stamps and without the captions the room design renames (the address
    // holds the room and its occupant).
    static const QStringList chargeItems = {"收费项目", "收费周期", "收费价格", "最小用量", "分摊系数", "收费说明", "备注"};
    // A bill's balances carried before and after it are left to its receipt, so that the amounts
    // have room for twelve digits.
    static const QStringList bills = {"状态",     "单据编号", "交费日期", "物业地址", "付款方式",
                                      "交费金额", "应交金额", "实交金额", "收费人员", "备注"};
    static const QStringList meterReadings = {"物业位置", "收费项目", "起始日期", "起始表数", "终止日期", "终止表数",
                                              "用量",     "分摊耗损", "合计用量", "收费价格", "收费金额"};
    static const QStringList oughtSums = {"物业地址", "收费金额", "已交金额", "未交金额"};
    static const QStringList roomItems = {"收费项目", "收费周期", "起始日期", "起始表数", "终止日期", "终止表数",
                                          "用量",     "合计用量", "收费价格", "收费金额", "收费说明", "备注"};
    static const QStringList paidLines = {"单据编号", "交费日期", "收费项目", "起始表数", "终止表数", "合计用量",
                                          "收费价格", "收费金额", "滞纳金额", "减免金额", "实际应交", "收费人员"};
    static const QStringList lineSums = {"物业地址", "收费项目", "用量",     "分摊耗损", "计费次数", "合计用量",
                                         "收费金额", "本次交费", "滞纳金额", "本次合计", "减免金额", "实际应交"};
    static const QStringList billSums = {"物业地址", "交费金额", "前次结转", "应交金额", "实交金额", "本次结存"};
    static const std::vector<TDefaultTemplate> entries = {
        {"SYS_PRINT_EMPLOYEE_TABLE", "200700000007", "ChargeItemForm", "物业收费项目报表", "M", chargeItems},
        {"SYS_PRINT_EMPLOYEE_TABLE", "200700000006", "ClientOughtMoneyForm", "物业应收费用单据", "M", {}, true},
        {"SYS_PRINT_EMPLOYEE_TABLE", "200700000066", "ClientPayMoneyForm", "物业收费单据", "M", bills},
        {"SYS_PRINT_EMPLOYEE_TABLE", "200700000010", "EmployeeFormMaster", "员工资料", "M", {}},
        {"SYS_PRINT_ROOM_TABLE", "200700000011", "RoomForm", "物业登记表", "M", roomCard},
        {"SYS_PRINT_ROOM_TABLE", "200700000016", "SelectClientPayMoneyBill", "物业收费单据资料", "MD", {}, false,
         RoomBillsReceiptBody},
        {"SYS_PRINT_ROOM_TABLE", "200700000017", "SelectClientOughtChargeItem", "物业应收费用资料", "MD", {}},
        {"SYS_PRINT_ROOM_TABLE", "200700000019", "RoomChargeItemNameForm1", "物业计量仪表数据", "M", meterReadings},
        {"SYS_PRINT_ROOM_TABLE", "200700000012", "RoomForm", "物业资料报表", "M", roomList},
        {"SYS_PRINT_MONEY_TABLE", "200700000013", "SumClientOughtMoney", "物业应收费用统计报表", "M", oughtSums},
        {"SYS_PRINT_ROOM_TABLE", "200700000022", "SelectRoomChargeItemEdit", "物业固定收费项目", "MD", roomItems},
        {"SYS_PRINT_MONEY_TABLE", "200700000018", "SelectClientPayMoneyOught", "物业收费明细资料", "MD", paidLines},
        {"SYS_PRINT_MONEY_TABLE", "200700000014", "SumClientPayChargeItem", "物业收费明细统计报表", "M", lineSums},
        {"SYS_PRINT_MONEY_TABLE", "200700000015", "SumClientPayMoneyBill", "物业收费单据统计报表", "M", billSums},
        {"SYS_PRINT_MONEY_TABLE", "200700000021", "ClientOughtMoneyForm", "物业应收费用资料", "M", {}},
        {"SYS_PRINT_MONEY_TABLE", "200700000023", "SelectClientPayMoneyDetail", "物业收费单据", "MD", {}, false,
         BillReceiptBody},
        // The cash desk's receipt of the bill it settles.
        {"SYS_PRINT_MONEY_TABLE", "200700000024", "POSPayForm", "物业收费收据", "MD", {}, false, BillReceiptBody},
        {"SYS_PRINT_MONEY_TABLE", "200700000033", "RoomSumForm", "物业数据统计报表", "M", roomSum, false, nullptr,
         roomSumTotals},
        {"SYS_PRINT_MONEY_TABLE", "200600000007", "MoneyIntoOutForm", "单位收支报表", "M", {}},
        {"SYS_PRINT_MONEY_TABLE", "200600000006", "EditIntoOutMoneyForm", "单位收支单据", "M", {}, true},
        {"SYS_PRINT_MONEY_MONTH_TABLE", "200600000008", "IntoOutMoneyAccountForm", "单位收支台帐", "M", {}},
        {"SYS_PRINT_MONEY_SUM_TABLE", "200600000009", "MoneyIntoOutQueryForm", "单位收支数据统计", "M", {}},
        {"SYS_PRINT_CLIENT_DEMAND_TABLE", "200100000006", "ClientDemandForm", "客户报修单", "M", {}, true},
        {"SYS_PRINT_CLIENT_DEMAND_TABLE", "200100000007", "ClientDemandForm", "客户报修单资料", "M", {}},
        {"SYS_PRINT_CLIENT_DEMAND_TABLE", "200100000008", "ClientDemandQueryForm", "客户报修统计报表", "M", {}},
        {"SYS_PRINT_CLIENT_DEMAND_TABLE", "200100000014", "SelectClientDemandForm", "客户报修资料报表", "M", {}},
        {"SYS_PRINT_CLIENT_TRUCK_TABLE", "200100000010", "ClientTruckForm", "客户投诉单", "M", {}},
        {"SYS_PRINT_CLIENT_TRUCK_TABLE", "200100000011", "ClientTruckForm", "客户投诉单资料", "M", {}},
        {"SYS_PRINT_CLIENT_TRUCK_TABLE", "200100000012", "ClientTruckQueryForm", "客户投诉统计报表", "M", {}},
        {"SYS_PRINT_CLIENT_TRUCK_TABLE", "200100000015", "SelectClientTruckForm", "客户投诉资料报表", "M", {}},
        {"SYS_PRINT_QUERY_FAMILY_TABLE", "201100000006", "QueryClientFamilyForm", "住户家庭成员资料", "M", {}},
        // The members of one room under the room's address, which names the room and its occupant.
        {"SYS_PRINT_QUERY_FAMILY_TABLE", "201100000007", "SelectClientDetailForm", "住户家庭成员资料", "MD", {}, false,
         nullptr, {}, "物业地址：{物业地址}"},
    };
    return entries;
}

void RegisterDefaultTemplateColumns(const QString& printIndex, const QList<TDefaultColumn>& columns)
{
    registeredColumns().insert(printIndex, columns);
}

void RegisterDefaultTemplateColumns(const QString& printIndex, const QStringList& captions)
{
    RegisterDefaultTemplateColumns(printIndex, alike(captions));
}

void RegisterDefaultTemplateColumns(const QString& printIndex, const TPrintFieldsArray& fields)
{
    QList<TDefaultColumn> columns;
    for (const TPrintFields& field : fields)
        if (field.Detail)
            columns.append({field.Caption, 1, IsMoneyColumnName(field.FieldName)});
    RegisterDefaultTemplateColumns(printIndex, columns);
}

void RegisterKindTemplateColumns(const KindSpec& kind, const QList<int>& windows)
{
    for (int window : windows)
        RegisterKindIndexTemplateColumns(kind, kind.windows.at(window).printIndex);
}

namespace {

// The detail fields as columns, each sharing the width as the design's list column does.
void registerKindFields(const KindSpec& kind, const QString& printIndex, const TPrintFieldsArray& fields)
{
    QHash<QString, int> listWidths;
    for (const UserFieldDefinition& row : kind.defaultDesign)
        listWidths.insert(row.fieldName, row.displayWidth);
    QList<TDefaultColumn> columns;
    for (const TPrintFields& field : fields)
        if (field.Detail)
            columns.append({field.Caption, std::clamp(listWidths.value(field.FieldName), kNarrowestShare, kWidestShare),
                            IsMoneyColumnName(field.FieldName)});
    RegisterDefaultTemplateColumns(printIndex, columns);
}

}  // namespace

void RegisterKindIndexTemplateColumns(const KindSpec& kind, const QString& printIndex)
{
    registerKindFields(kind, printIndex, DefaultDesignPrintFields(kind));
}

void RegisterKindStatisticsTemplateColumns(const KindSpec& kind, int window)
{
    // The design in the order of its slots, as a new database's statistics read it.
    QList<UserFieldDefinition> rows = kind.defaultDesign;
    std::stable_sort(rows.begin(), rows.end(),
                     [](const UserFieldDefinition& a, const UserFieldDefinition& b) { return a.order.toInt() < b.order.toInt(); });
    const KindWindow& statistics = kind.windows.at(window);
    const TPrintFieldsArray fields =
        BuildColumns(kind, rows, ColumnVariant::Statistics, RoomCaptions{}, statistics).printFields;
    // A template finds its fields by caption: the room's number and occupant are named by the
    // room design, so only the columns whose captions do not follow it are kept (the address
    // holds both).
    RoomCaptions renamed;
    renamed.roomId += "*";
    renamed.clientName += "*";
    const TPrintFieldsArray probe =
        BuildColumns(kind, rows, ColumnVariant::Statistics, renamed, statistics).printFields;
    TPrintFieldsArray steady;
    for (size_t i = 0; i < fields.size(); ++i)
        if (i < probe.size() && probe[i].Caption == fields[i].Caption)
            steady.push_back(fields[i]);
    registerKindFields(kind, statistics.printIndex, steady);
}

QList<TDefaultColumn> DefaultTemplateLayout(const TDefaultTemplate& entry)
{
    QList<TDefaultColumn> columns = entry.Columns.isEmpty() ? registeredColumns().value(entry.Index) : alike(entry.Columns);
    for (TDefaultColumn& column : columns)
        column.widest = WidestColumnValue(column.caption, column.money);
    return columns;
}

QStringList DefaultTemplateColumns(const TDefaultTemplate& entry)
{
    QStringList captions;
    for (const TDefaultColumn& column : DefaultTemplateLayout(entry))
        captions << column.caption;
    return captions;
}

namespace {

constexpr int kCardCaptionWidth = 110;

// The title lines, then two fields to a line, each its caption and its value from the window's
// current record; an odd last field's value takes the rest of its line.
QByteArray cardBody(const TDefaultTemplate& entry)
{
    TReportTemplate model;
    model.SetMargin(model.LeftMarginMm, model.TopMarginMm, model.RightMarginMm, model.BottomMarginMm);
    const int usable = model.PageWidth - model.LeftMargin - model.RightMargin;
    AppendTemplateLine(model, {"<单位名称>"}, {usable}, false);
    AppendTemplateLine(model, {entry.Name}, {usable}, false);
    model.Line(0)->Cell(0)->HorzAlign = 1;
    model.Line(1)->Cell(0)->HorzAlign = 1;
    const QList<TDefaultColumn> fields = DefaultTemplateLayout(entry);
    const int value = (usable - 2 * kCardCaptionWidth) / 2;
    for (qsizetype i = 0; i < fields.size(); i += 2) {
        const QString& first = fields[i].caption;
        TReportLine* line =
            i + 1 < fields.size()
                ? AppendTemplateLine(model, {first, "{" + first + "}", fields[i + 1].caption, "{" + fields[i + 1].caption + "}"},
                                     {kCardCaptionWidth, value, kCardCaptionWidth, usable - 2 * kCardCaptionWidth - value},
                                     true)
                : AppendTemplateLine(model, {first, "{" + first + "}"}, {kCardCaptionWidth, usable - kCardCaptionWidth}, true);
        for (qsizetype j = i; j < i + 2 && j < fields.size(); ++j)
            if (fields[j].money)
                line->Cell(static_cast<int>(2 * (j - i) + 1))->SetDisplayFormat(kTemplateMoneyFormat);
    }
    model.UpdateLines();
    return WriteReportStream(model, model.LineList());
}

}  // namespace

namespace {

void lieAcross(TReportTemplate& model)
{
    model.PaperSize = kA4PaperCode;
    model.PaperOrientation = 2;
    model.SetPageSize(kA4AcrossWidth, kA4AcrossHeight);
}

// The width between the margins of the page's paper.
int usableWidth(TReportTemplate& model)
{
    model.SetMargin(model.LeftMarginMm, model.TopMarginMm, model.RightMarginMm, model.BottomMarginMm);
    return model.PageWidth - model.LeftMargin - model.RightMargin;
}

}  // namespace

QByteArray DefaultTemplateBody(const TDefaultTemplate& entry)
{
    if (entry.Body)
        return entry.Body(entry.Name);
    if (entry.Card)
        return cardBody(entry);
    TReportTemplate model;
    const QList<TDefaultColumn> layout = DefaultTemplateLayout(entry);
    const int columns = static_cast<int>(layout.size());
    if (columns > kPortraitColumns)
        lieAcross(model);
    int usable = usableWidth(model);
    ListLayout list = ChooseListLayout(layout, usable - kSerialWidth);
    // A page upright on which the values that must stand whole leave the texts less than a date's
    // width, or do not stand whole themselves, lies across where that gives them more.
    const bool values = std::any_of(layout.begin(), layout.end(), [](const TDefaultColumn& c) { return !c.widest.isEmpty(); });
    if (values && !list.roomy && model.PaperOrientation != 2) {
        TReportTemplate wide;
        lieAcross(wide);
        const ListLayout acrossList = ChooseListLayout(layout, usableWidth(wide) - kSerialWidth);
        if (acrossList.roomy || (acrossList.whole && !list.whole)) {
            lieAcross(model);
            usable = usableWidth(model);
            list = acrossList;
        }
    }
    std::vector<int> widths{columns > 0 ? kSerialWidth : usable};
    widths.insert(widths.end(), list.widths.begin(), list.widths.end());
    QStringList heads{"序号"}, details{"`序号"};
    for (const TDefaultColumn& column : layout) {
        heads << column.caption;
        details << "[" + column.caption + "]";
    }
    // The office's name fills its cell alone, so the template's name has a line of its own.
    AppendTemplateLine(model, {"<单位名称>"}, {usable}, false)->Cell(0)->HorzAlign = 1;
    AppendTemplateLine(model, {entry.Name}, {usable}, false)->Cell(0)->HorzAlign = 1;
    if (!entry.Heading.isEmpty())
        AppendTemplateLine(model, {entry.Heading}, {usable}, false);
    TReportLine* head = AppendTemplateLine(model, heads, widths, true);
    TReportLine* detail = AppendTemplateLine(model, details, widths, true);
    for (int i = 0; i < columns; ++i)
        if (layout[i].money)
            detail->Cell(i + 1)->SetDisplayFormat(kTemplateMoneyFormat);
    SetLinePoints(*head, list.points);
    SetLinePoints(*detail, list.points);
    if (!entry.Totals.isEmpty()) {
        // Column n of a sum is the detail line's cell n - 1, after the serial number.
        QStringList totals{"合计"};
        for (int i = 0; i < columns; ++i)
            totals << (entry.Totals.contains(layout[i].caption) ? QString("`SUM(%1)").arg(i + 2) : QString());
        TReportLine* sums = AppendTemplateLine(model, totals, widths, true);
        for (int i = 0; i < columns; ++i)
            sums->Cell(i + 1)->SetDisplayFormat(detail->Cell(i + 1)->Format());
        SetLinePoints(*sums, list.points);
    }
    AppendTemplateLine(model, {"`PAGENUM/"}, {usable}, false)->Cell(0)->HorzAlign = 2;
    model.UpdateLines();
    return WriteReportStream(model, model.LineList());
}

bool LoadDefaultTemplates()
{
    try {
        SqlTransaction transaction(kMainDatabaseName);
        for (const TDefaultTemplate& entry : DefaultTemplates()) {
            if (!AddPrintTemplate({entry.Table, {}}, {entry.Index, entry.Name, entry.Type, entry.Id},
                                  DefaultTemplateBody(entry))) {
                transaction.rollback();
                ShowInfoBox("报表建立过程发生错误");
                return false;
            }
        }
        transaction.commit();
        return true;
    } catch (const std::exception&) {
        ShowInfoBox("报表建立过程发生错误");
        return false;
    }
}
