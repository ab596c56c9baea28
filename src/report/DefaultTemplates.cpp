#include "report/DefaultTemplates.h"

#include "foundation/Dialect.h"
#include "foundation/MessageBoxes.h"
#include "foundation/SqlHelpers.h"
#include "report/ReportCatalogue.h"
#include "report/ReportStreamWriter.h"
#include "report/ReportTemplate.h"

#include <QHash>

namespace {

constexpr int kSerialWidth = 50;
constexpr int kPortraitColumns = 8;
// A4 across, in page pixels (3.6095238 across and 3.49158249158 down per millimetre).
constexpr int kLandscapeWidth = 1072;
constexpr int kLandscapeHeight = 733;
constexpr int kA4PaperCode = 9;

QHash<QString, QStringList>& registeredColumns()
{
    static QHash<QString, QStringList> columns;
    return columns;
}

void fillLine(TReportTemplate& model, const QStringList& texts, const std::vector<int>& widths, bool borders)
{
    TReportLine* line = model.AppendLine();
    line->CreateLine(model.LeftMargin, static_cast<int>(texts.size()), 100 * static_cast<int>(texts.size()));
    int left = model.LeftMargin;
    for (int i = 0; i < texts.size(); ++i) {
        TReportCell* cell = line->Cell(i);
        cell->SetCellLeft(left);
        cell->SetCellWidth(widths[static_cast<size_t>(i)]);
        left += widths[static_cast<size_t>(i)];
        cell->SetLeftLine(borders);
        cell->SetTopLine(borders);
        cell->SetRightLine(borders);
        cell->SetBottomLine(borders);
        cell->SetCellText(texts[i]);
        cell->HorzAlign = borders ? 1 : 0;
        cell->CalcMinHeight();
    }
}

}  // namespace

const std::vector<TDefaultTemplate>& DefaultTemplates()
{
    static const QStringList roomList = {"房号", "建筑面积", "套内面积", "公摊面积"};
    static const QStringList roomCard = {"房号", "物业类型", "联系电话"};
    static const QStringList roomSum = {"状态", "物业数量"};
    static const std::vector<TDefaultTemplate> entries = {
        {"SYS_PRINT_EMPLOYEE_TABLE", "200700000007", "ChargeItemForm", "物业收费项目报表", "M", {}},
        {"SYS_PRINT_EMPLOYEE_TABLE", "200700000006", "ClientOughtMoneyForm", "物业应收费用单据", "M", {}},
        {"SYS_PRINT_EMPLOYEE_TABLE", "200700000066", "ClientPayMoneyForm", "物业收费单据", "M", {}},
        {"SYS_PRINT_EMPLOYEE_TABLE", "200700000010", "EmployeeFormMaster", "员工资料", "M", {}},
        {"SYS_PRINT_ROOM_TABLE", "200700000011", "RoomForm", "物业登记表", "M", roomCard},
        {"SYS_PRINT_ROOM_TABLE", "200700000016", "SelectClientPayMoneyBill", "物业收费单据资料", "MD", {}},
        {"SYS_PRINT_ROOM_TABLE", "200700000017", "SelectClientOughtChargeItem", "物业应收费用资料", "MD", {}},
        {"SYS_PRINT_ROOM_TABLE", "200700000019", "RoomChargeItemNameForm", "物业计量仪表数据", "M", {}},
        {"SYS_PRINT_ROOM_TABLE", "200700000012", "RoomForm", "物业资料报表", "M", roomList},
        {"SYS_PRINT_MONEY_TABLE", "200700000013", "SumClientOughtMoney", "物业应收费用统计报表", "M", {}},
        {"SYS_PRINT_MONEY_TABLE", "200700000022", "SelectRoomChargeItemEdit", "物业固定收费项目", "MD", {}},
        {"SYS_PRINT_MONEY_TABLE", "200700000018", "SelectClientPayMoneyOught", "物业收费明细资料", "MD", {}},
        {"SYS_PRINT_MONEY_TABLE", "200700000014", "SumClientPayChargeItem", "物业收费明细统计报表", "M", {}},
        {"SYS_PRINT_MONEY_TABLE", "200700000015", "SumClientPayMoneyBill", "物业收费单据统计报表", "M", {}},
        {"SYS_PRINT_MONEY_TABLE", "200700000021", "ClientOughtMoneyForm", "物业应收费用资料", "M", {}},
        {"SYS_PRINT_MONEY_TABLE", "200700000023", "SelectClientPayMoneyDetail", "物业收费单据", "MD", {}},
        {"SYS_PRINT_MONEY_TABLE", "200700000033", "RoomSumForm", "物业数据统计报表", "M", roomSum},
        {"SYS_PRINT_MONEY_TABLE", "200600000007", "MoneyIntoOutForm", "单位收支报表", "M", {}},
        {"SYS_PRINT_MONEY_TABLE", "200600000006", "EditIntoOutMoneyForm", "单位收支单据", "M", {}},
        {"SYS_PRINT_MONEY_MONTH_TABLE", "200600000008", "IntoOutMoneyAccountForm", "单位收支台帐", "M", {}},
        {"SYS_PRINT_MONEY_SUM_TABLE", "200600000009", "MoneyIntoOutQueryForm", "单位收支数据统计", "M", {}},
        {"SYS_PRINT_CLIENT_DEMAND_TABLE", "200100000006", "ClientDemandForm", "客户报修单", "M", {}},
        {"SYS_PRINT_CLIENT_DEMAND_TABLE", "200100000007", "ClientDemandForm", "客户报修单资料", "M", {}},
        {"SYS_PRINT_CLIENT_DEMAND_TABLE", "200100000008", "ClientDemandQueryForm", "客户报修统计报表", "M", {}},
        {"SYS_PRINT_CLIENT_DEMAND_TABLE", "200100000014", "SelectClientDemandForm", "客户报修资料报表", "M", {}},
        {"SYS_PRINT_CLIENT_TRUCK_TABLE", "200100000010", "ClientTruckForm", "客户投诉单", "M", {}},
        {"SYS_PRINT_CLIENT_TRUCK_TABLE", "200100000011", "ClientTruckForm", "客户投诉单资料", "M", {}},
        {"SYS_PRINT_CLIENT_TRUCK_TABLE", "200100000012", "ClientTruckQueryForm", "客户投诉统计报表", "M", {}},
        {"SYS_PRINT_CLIENT_TRUCK_TABLE", "200100000015", "SelectClientTruckForm", "客户投诉资料报表", "M", {}},
        {"SYS_PRINT_QUERY_FAMILY_TABLE", "201100000006", "QueryClientFamilyForm", "住户家庭成员资料", "M", {}},
        {"SYS_PRINT_QUERY_FAMILY_TABLE", "201100000007", "SelectClientDetailForm", "住户家庭成员资料", "M", {}},
    };
    return entries;
}

void RegisterDefaultTemplateColumns(const QString& printIndex, const QStringList& captions)
{
    registeredColumns().insert(printIndex, captions);
}

void RegisterDefaultTemplateColumns(const QString& printIndex, const TPrintFieldsArray& fields)
{
    QStringList captions;
    for (const TPrintFields& field : fields)
        if (field.Detail)
            captions << field.Caption;
    RegisterDefaultTemplateColumns(printIndex, captions);
}

QStringList DefaultTemplateColumns(const TDefaultTemplate& entry)
{
    return entry.Columns.isEmpty() ? registeredColumns().value(entry.Index) : entry.Columns;
}

QByteArray DefaultTemplateBody(const TDefaultTemplate& entry)
{
    TReportTemplate model;
    const QStringList captions = DefaultTemplateColumns(entry);
    const int columns = static_cast<int>(captions.size());
    if (columns > kPortraitColumns) {
        model.PaperSize = kA4PaperCode;
        model.PaperOrientation = 2;
        model.SetPageSize(kLandscapeWidth, kLandscapeHeight);
    }
    model.SetMargin(model.LeftMarginMm, model.TopMarginMm, model.RightMarginMm, model.BottomMarginMm);
    const int usable = model.PageWidth - model.LeftMargin - model.RightMargin;
    const int columnWidth = columns > 0 ? (usable - kSerialWidth) / columns : 0;
    std::vector<int> widths{columns > 0 ? kSerialWidth : usable};
    QStringList heads{"序号"}, details{"`序号"};
    for (const QString& column : captions) {
        widths.push_back(columnWidth);
        heads << column;
        details << "[" + column + "]";
    }
    // The office's name fills its cell alone, so the template's name has a line of its own.
    fillLine(model, {"<单位名称>"}, {usable}, false);
    fillLine(model, {entry.Name}, {usable}, false);
    fillLine(model, heads, widths, true);
    fillLine(model, details, widths, true);
    fillLine(model, {"`PAGENUM/"}, {usable}, false);
    model.Line(0)->Cell(0)->HorzAlign = 1;
    model.Line(1)->Cell(0)->HorzAlign = 1;
    model.Line(4)->Cell(0)->HorzAlign = 2;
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
