/*
 * Builds two receipt templates as report streams: the slip of one bill and the list of a room's
 * bills. Each public function only describes its receipt as data, and receiptBody turns that into
 * lines from top to bottom: titles, head fields, the table with its totals, amounts and page
 * number. DefaultTemplates.cpp holds both functions as the Body of its entries and passes the
 * template's name as title. Fields marked "@M." fill the single caption and value lines, those
 * marked "#D." the table's detail line.
 */
#include "report/ReceiptTemplates.h"

#include "report/ReportStreamWriter.h"
#include "report/TemplateLayout.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace {

// The same text as kCapitalAmountFormat in NumberPicture.h; the two have to change together.
constexpr const char* kCapitalFormat = "大写金额";
constexpr int kLabelWidth = 76;
constexpr int kPoints = 9;
constexpr int kLinePoints = 8;
constexpr int kSmallestLinePoints = 6;

// A caption and the field printed beside it.
struct LabelledField {
    QString caption;
    QString field;  // "@M.COLUMN"
    QString format = {};
};

struct ReceiptColumn {
    QString caption;
    QString field;  // "#D.COLUMN"
    int weight;     // its share of the width left over by the heads and widest values
    bool money = false;
};

// Each inner list of head and amounts becomes one printed line, so it needs at least one field:
// appendFields divides by their number.
struct Receipt {
    QString title;
    bool slip = false;
    QList<QList<LabelledField>> head;
    QList<ReceiptColumn> columns;
    QList<QList<LabelledField>> amounts;
};

// Caption and value cells side by side: the captions `kLabelWidth` wide, the values sharing the rest.
void appendFields(TReportTemplate& model, const QList<LabelledField>& fields, int usable)
{
    QStringList texts;
    std::vector<int> widths;
    const int count = static_cast<int>(fields.size());
    const int value = (usable - count * kLabelWidth) / count;
    for (int i = 0; i < count; ++i) {
        texts << fields[i].caption << fields[i].field;
        widths.push_back(kLabelWidth);
        // The last value takes what the division leaves over, so the line fills the width exactly:
        // with 700 for three fields the values get 157, 157 and 158.
        widths.push_back(i + 1 < count ? value : usable - count * kLabelWidth - (count - 1) * value);
    }
    TReportLine* line = AppendTemplateLine(model, texts, widths, true);
    SetLinePoints(*line, kPoints);
    for (int i = 0; i < count; ++i) {
        TReportCell* cell = line->Cell(2 * i + 1);
        // A field with a format, in digits or capitals, is aligned like the table's amounts; plain
        // text keeps alignment 0.
        cell->HorzAlign = fields[i].format.isEmpty() ? 0 : 2;
        cell->SetDisplayFormat(fields[i].format);
    }
}

QByteArray receiptBody(const Receipt& receipt)
{
    TReportTemplate model;
    // Both papers lie across: the slip a half A4 sheet, the list of bills a whole one.
    model.PaperSize = receipt.slip ? kA5PaperCode : kA4PaperCode;
    model.PaperOrientation = 2;
    // Paper and margins are set before the usable width is taken, since every line below is laid
    // out to that width.
    model.SetPageSize(receipt.slip ? kA5AcrossWidth : kA4AcrossWidth, receipt.slip ? kA5AcrossHeight : kA4AcrossHeight);
    model.SetMargin(15, 8, 10, 8);
    const int usable = model.PageWidth - model.LeftMargin - model.RightMargin;

    TReportLine* office = AppendTemplateLine(model, {"<单位名称>"}, {usable}, false);
    TReportLine* title = AppendTemplateLine(model, {receipt.title}, {usable}, false);
    SetLinePoints(*office, 12);
    SetLinePoints(*title, 14);
    office->Cell(0)->HorzAlign = title->Cell(0)->HorzAlign = 1;
    for (const QList<LabelledField>& fields : receipt.head)
        appendFields(model, fields, usable);

    // The lines' columns hold their heads and widest values (an amount, a date, a month) on one
    // line, in a smaller type where the paper is narrow for them, and share the rest.
    QStringList heads, details, totals;
    QList<TDefaultColumn> layout;
    for (const ReceiptColumn& column : receipt.columns) {
        heads << column.caption;
        details << column.field;
        // SUM takes the column's number counted from 1, and totals.size() is still the number of
        // columns before this one: the fifth column gets SUM(5). No serial number column shifts
        // the count here, unlike in DefaultTemplateBody.
        totals << (column.money ? QString("`SUM(%1)").arg(totals.size() + 1) : QString());
        layout.append({column.caption, column.weight, column.money, WidestColumnValue(column.caption, column.money)});
    }
    // Replaces whatever the first column got, so a receipt must have a column and its first one
    // must not be money, or that column's sum is lost.
    totals[0] = "合计";
    int points = kLinePoints;
    std::optional<std::vector<int>> whole = WholeColumnWidths(layout, points, usable);
    // Tries 8 points, then 7, then 6, and stops at the first size at which every column keeps its
    // head and widest value whole.
    for (; !whole && points > kSmallestLinePoints;)
        whole = WholeColumnWidths(layout, --points, usable);
    // When even 6 points are too wide, ChooseListLayout shares out the width, and the lines stay
    // at 6 points.
    const std::vector<int> widths = whole ? *whole : ChooseListLayout(layout, usable).widths;
    SetLinePoints(*AppendTemplateLine(model, heads, widths, true), points);
    TReportLine* detail = AppendTemplateLine(model, details, widths, true);
    TReportLine* total = AppendTemplateLine(model, totals, widths, true);
    SetLinePoints(*detail, points);
    SetLinePoints(*total, points);
    for (int i = 0; i < receipt.columns.size(); ++i) {
        if (!receipt.columns[i].money)
            continue;
        // The total line takes the detail's format and alignment, so that a sum stands under its
        // amounts in the same form.
        for (TReportLine* line : {detail, total}) {
            line->Cell(i)->SetDisplayFormat(kTemplateMoneyFormat);
            line->Cell(i)->HorzAlign = 2;
        }
    }

    for (const QList<LabelledField>& fields : receipt.amounts)
        appendFields(model, fields, usable);
    TReportLine* page = AppendTemplateLine(model, {"`PAGENUM/"}, {usable}, false);
    SetLinePoints(*page, kPoints);
    page->Cell(0)->HorzAlign = 2;
    model.UpdateLines();
    return WriteReportStream(model, model.LineList());
}

}  // namespace

QByteArray BillReceiptBody(const QString& title)
{
    // The slip flag puts this receipt on the half sheet, which leaves its eight columns less width
    // than the room's list has.
    Receipt receipt;
    receipt.title = title;
    receipt.slip = true;
    receipt.head = {
        {{"单据编号", "@M.CLIENT_PAY_ID"}, {"交费日期", "@M.CLIENT_PAY_DATE"}, {"付款方式", "@M.CLIENT_PAY_MODEL"}},
        {{"物业位置", "@M.ROOM_ADD"}, {"房号", "@M.ROOM_ID"}, {"交款人", "@M.CLIENT_NAME"}},
    };
    // The weights only divide what is left after heads and widest values have their room, so the
    // item's name, at 16, gains the most.
    receipt.columns = {
        {"收费项目", "#D.CHARGE_ITEM_NAME", 16},         {"费用年月", "#D.CHARGE_MONTH", 11},
        {"起始日期", "#D.CHARGE_START_DATE", 11},        {"终止日期", "#D.CHARGE_END_DATE", 11},
        {"收费金额", "#D.CHARGE_MONEY", 10, true},       {"滞纳金额", "#D.CHARGE_AMERCEF_MONEY", 10, true},
        {"减免金额", "#D.CHARGE_REDUCTION_MONEY", 10, true}, {"实际应交", "#D.CHARGE_REAL_MONEY", 10, true},
    };
    // The amount actually paid is printed twice from the same field, in digits and in capitals.
    // The last line holds two fields instead of three, which gives the long capital text and the
    // note wider cells.
    receipt.amounts = {
        {{"交费金额", "@M.CLIENT_PAY_MONEY", kTemplateMoneyFormat},
         {"前次结转", "@M.CLIENT_PRIOR_SURPLUS", kTemplateMoneyFormat},
         {"应交金额", "@M.CLIENT_SUM_PAY_MONEY", kTemplateMoneyFormat}},
        {{"实交金额", "@M.CLIENT_REAL_PAY_MONEY", kTemplateMoneyFormat},
         {"本次结存", "@M.CLIENT_CURRENTLY_SURPLUS", kTemplateMoneyFormat},
         {"收费人员", "@M.EMPLOYEE_NAME_PAY"}},
        {{"实交大写", "@M.CLIENT_REAL_PAY_MONEY", kCapitalFormat}, {"备注", "@M.NOTE"}},
    };
    return receiptBody(receipt);
}

QByteArray RoomBillsReceiptBody(const QString& title)
{
    // With slip left false the ten columns get the whole sheet. There are no amounts lines, so the
    // page number follows the totals directly.
    Receipt receipt;
    receipt.title = title;
    receipt.head = {{{"物业位置", "@M.ROOM_ADD"}, {"房号", "@M.ROOM_ID"}, {"住户", "@M.CLIENT_NAME"}}};
    receipt.columns = {
        {"单据编号", "#D.CLIENT_PAY_ID", 13},             {"交费日期", "#D.CLIENT_PAY_DATE", 11},
        {"状态", "#D.STATUS", 7},                         {"付款方式", "#D.CLIENT_PAY_MODEL", 8},
        {"交费金额", "#D.CLIENT_PAY_MONEY", 10, true},    {"前次结转", "#D.CLIENT_PRIOR_SURPLUS", 10, true},
        {"应交金额", "#D.CLIENT_SUM_PAY_MONEY", 10, true}, {"实交金额", "#D.CLIENT_REAL_PAY_MONEY", 10, true},
        {"本次结存", "#D.CLIENT_CURRENTLY_SURPLUS", 10, true}, {"收费人员", "#D.EMPLOYEE_NAME_PAY", 8},
    };
    return receiptBody(receipt);
}
