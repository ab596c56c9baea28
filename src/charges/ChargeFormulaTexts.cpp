/*
 * Builds formula strings from charge and loss codes, and turns stored formulas back into Chinese
 * text. The loss captions have one source for both the dialog and the display. The charge texts
 * are kept twice, in ChargeFormulaChoices and chargeDisplay, so a change of wording has to be made
 * in both.
 */
#include "charges/ChargeFormulaTexts.h"

#include "foundation/ChargeFormula.h"

QString FormulaOfChoice(int chargeCode, int lossCode)
{
    return QString::number(chargeCode) + QString::number(lossCode);
}

QString BandFormula(const QString& lossPart)
{
    // Trimmed first, so " 203 " gives "106203", while "", " " and "0" all give plain "106".
    const QString loss = lossPart.trimmed();
    return QString::number(kChargeByBands) + (loss == "0" ? QString() : loss);
}

// Counts from 0, so "102203" gives "203" and "1010" gives "0"; a formula of three characters gives
// an empty text.
QString LossPartOf(const QString& calculateExp) { return calculateExp.mid(3, 3); }

const QList<FormulaChoice>& ChargeFormulaChoices()
{
    static const QList<FormulaChoice> choices = {
        {kChargeByUsage, "用户收费 = 用量 ×单价"},
        {kChargeByUsageAndLoss, "用户收费 = (分摊耗损 + 用量)×单价"},
        {kChargeByBuildArea, "用户收费 = 建筑面积 × 单价"},
        {kChargeByInsideArea, "用户收费 = 套内面积 × 单价"},
    };
    return choices;
}

namespace {

// One caption per loss code, the same in the choice dialog and in the formula displays: 201 and
// 203 both multiply the usage by the coefficient, so 201 says where its coefficient comes from.
QString lossCaption(int code)
{
    switch (code) {
    case kLossSharedByTotalMeter:
        return "分摊耗损 = 用量 × 分摊系数\n"
               "分摊系数 = (总表用量－户表用量和)× 1/户表用量和\n"
               "（批量生成物业费用时才按这个公式计算分摊耗损）";
    case kLossTyped:
        return "分摊耗损 = 手工输入";
    case kLossUsageTimesModulus:
        return "分摊耗损 = 用量 × 分摊系数";
    case kLossIsModulus:
        return "分摊耗损 = 分摊系数";
    default:
        return {};
    }
}

}  // namespace

const QList<FormulaChoice>& LossFormulaChoices()
{
    // Built once, on the first call; the order of the codes here is the order of the list.
    static const QList<FormulaChoice> choices = [] {
        QList<FormulaChoice> all;
        for (int code : {kLossSharedByTotalMeter, kLossTyped, kLossUsageTimesModulus, kLossIsModulus})
            all.append({code, lossCaption(code)});
        return all;
    }();
    return choices;
}

namespace {

QString chargeDisplay(int code)
{
    // Knows more codes than the dialog offers: 103 and band pricing can be displayed but are not
    // among ChargeFormulaChoices.
    switch (code) {
    case kChargeByUsage:
        return "用户收费 = 用量 × 单价";
    case kChargeByUsageAndLoss:
        return "用户收费 = (分摊耗损 + 用量)×单价";
    case 103:
        return "用户收费 = (总表用量 × 1/总表用户数和)×单价";
    case kChargeByBands:
        return "按用量分段定价";
    case kChargeByBuildArea:
        return "用户收费 = 建筑面积 × 单价";
    case kChargeByInsideArea:
        return "用户收费 = 套内面积 × 单价";
    default:
        return {};
    }
}

}  // namespace

QStringList FormulaDisplayLines(const QString& calculateExp)
{
    QStringList lines;
    if (!HasChargeFormula(calculateExp))
        return lines;
    const int charge = ChargeCodeOf(calculateExp);
    // An empty text means the code has no caption. Only then is the code tested for being
    // unassigned, and its line names both the stored code and 101, followed by 101's own text.
    if (const QString text = chargeDisplay(charge); !text.isEmpty())
        lines << text;
    else if (IsUnassignedChargeCode(charge))
        lines << QString("计算公式代码 %1 按 %2 计算：").arg(charge).arg(kChargeByUsage) + chargeDisplay(kChargeByUsage);
    if (const QString text = lossCaption(LossCodeOf(calculateExp)); !text.isEmpty())
        lines << text;
    return lines;
}
