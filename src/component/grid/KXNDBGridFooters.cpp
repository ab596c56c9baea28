// The grid's footer row: each column's footer as its description names it (a sum, a count or a
// fixed text), the sums kept by FooterSums, their texts rounded as the descriptions say, and the
// cells the footer row paints.
#include "component/grid/KXNDBGrid.h"

#include "component/edit/DigitBoxes.h"
#include "component/grid/FooterSums.h"
#include "component/grid/GridFieldName.h"
#include "component/grid/GridFooter.h"
#include "component/grid/GridTableView.h"
#include "component/grid/MoneyCellDelegate.h"
#include "foundation/Money.h"
#include "framework/dataset/CellValue.h"
#include "framework/dataset/DataSet.h"

#include <QHeaderView>
#include <QRegularExpression>
#include <algorithm>

namespace {

// A count in a display format such as "共0条" or "#,##0": the run of digit marks takes the number,
// quoted texts stand as they are.
QString FormatCount(const QString& format, int count)
{
    if (format.isEmpty())
        return QString::number(count);
    static const QRegularExpression marks(R"([#0][#0,.]*)");
    const QRegularExpressionMatch m = marks.match(format);
    QString number = QString::number(count);
    if (m.hasMatch() && m.captured().contains(u',')) {
        for (qsizetype i = number.size() - 3; i > 0; i -= 3)
            number.insert(i, u',');
    }
    QString text = m.hasMatch() ? format.left(m.capturedStart()) + number + format.mid(m.capturedEnd()) : format;
    return text.remove(u'"').remove(u'\'');
}

// The most digits the column's cells in view draw; 0 for none.
int digitsInView(const QTableView& view, int column)
{
    const QAbstractItemModel* model = view.model();
    const int first = model ? view.rowAt(0) : -1;
    if (first < 0)
        return 0;
    int last = view.rowAt(view.viewport()->height() - 1);
    if (last < 0)
        last = model->rowCount() - 1;
    int most = 0;
    for (int row = first; row <= last; ++row) {
        const QVariant value = model->index(row, column).data(Qt::EditRole);
        if (value.isValid() && !value.isNull())
            most = std::max(most, static_cast<int>(MoneyDigitsOf(TFooterSums::ValueOf(value)).digits.size()));
    }
    return most;
}

}  // namespace

// A description without a footer leaves the column's footer as it was.
void TKXNDBGrid::describeFooter(int column, const TFieldsData& d)
{
    Footer& footer = m_footers[static_cast<size_t>(column)];
    if (d.Footer == "@Sum") {
        const int summed = d.FooterField.isEmpty() ? column : columnOfField(d.FooterField);
        footer = {Footer::Sum, summed, {}, {}, Qt::AlignRight};
    } else if (d.Footer == "@Count") {
        footer = {Footer::Count, -1, {}, d.FooterFormat, Qt::AlignRight};
    } else if (!d.Footer.isEmpty()) {
        footer = {Footer::Text, -1, d.Footer, {}, d.FieldType == "N" ? Qt::AlignRight : Qt::AlignLeft};
    }
}

void TKXNDBGrid::updateSummedFields()
{
    if (!m_sums)
        return;
    std::vector<int> fields;
    for (const Footer& footer : m_footers)
        if (footer.kind == Footer::Sum && footer.sumField >= 0)
            fields.push_back(footer.sumField);
    m_sums->setSummedFields(fields);
}

bool TKXNDBGrid::footerSumsActive() const { return m_sums && m_sums->hasSums(); }

void TKXNDBGrid::recalculateFooterSums()
{
    if (m_sums)
        m_sums->recalculate();
    m_footer->update();
}

const TFieldsData* TKXNDBGrid::numericDescription(int column) const
{
    return TMoneyCellDelegate::ScaledDescription(m_fieldsData, fieldNameOf(column));
}

QString TKXNDBGrid::FooterValue(int column) const
{
    if (!m_dataSet || !m_dataSet->isActive() || column < 0 || column >= static_cast<int>(m_footers.size()))
        return {};
    const Footer& footer = m_footers[static_cast<size_t>(column)];
    if (footer.kind == Footer::Count)
        return QString::number(m_dataSet->recordCount());
    if (footer.kind != Footer::Sum || !m_sums)
        return {};
    const std::optional<Decimal> sum = m_sums->sumOf(footer.sumField);
    return sum ? QString::fromStdString(sum->toString()) : QString();
}

QString TKXNDBGrid::FooterText(int column) const
{
    if (!m_dataSet || !m_dataSet->isActive() || column < 0 || column >= static_cast<int>(m_footers.size()))
        return {};
    const Footer& footer = m_footers[static_cast<size_t>(column)];
    switch (footer.kind) {
    case Footer::None:
        return {};
    case Footer::Text:
        return footer.text;
    case Footer::Count:
        return FormatCount(footer.format, m_dataSet->recordCount());
    case Footer::Sum:
        break;
    }
    const std::optional<Decimal> sum = m_sums ? m_sums->sumOf(footer.sumField) : std::nullopt;
    if (!sum)
        return {};
    // At the places its cells show, so that the footer reads as they do.
    if (const TFieldsData* d = numericDescription(column)) {
        const int places = TMoneyCellDelegate::DescribedPlaces(*d);
        return QString::fromStdString(RoundedByMode(places, d->RoundMode, *sum).toFixed(places));
    }
    return NumberDisplayText(m_dataSet->fieldDef(footer.sumField), *sum);
}

int TKXNDBGrid::ShownPlaces(int column) const
{
    if (!m_dataSet || !m_dataSet->isActive() || column < 0 || column >= m_dataSet->fieldCount())
        return -1;
    if (const TFieldsData* d = numericDescription(column))
        return TMoneyCellDelegate::DescribedPlaces(*d);
    return AmountPlaces(m_dataSet->fieldDef(column));
}

std::vector<TFooterCell> TKXNDBGrid::footerCells() const
{
    std::vector<TFooterCell> cells;
    const QHeaderView* header = m_view->horizontalHeader();
    const int offset = m_view->viewport()->x();
    for (const TGridColumn& shown : VisibleColumns()) {
        const int column = columnOfField(shown.fieldName);
        TFooterCell cell{header->sectionViewportPosition(column) + offset, shown.width, shown.footerText,
                         shown.footerAlignment, -1};
        const Footer::Kind kind = m_footers.size() > static_cast<size_t>(column) ? m_footers[static_cast<size_t>(column)].kind
                                                                                 : Footer::None;
        cell.figure = kind == Footer::Sum || kind == Footer::Count;
        if (const TFieldsData* financial = TMoneyCellDelegate::FinancialDescription(m_fieldsData, shown.fieldName)) {
            // A cell draws a box for each digit past the column's count, as far as they fit: the
            // footer's boxes reach as far left as the widest cell's above them, whatever the sum.
            cell.digitBoxes = std::max(financial->DigitCount, digitsInView(*m_view, column));
        } else if (m_fieldsData) {
            // A footer that only feeds a total the window reads is computed but not shown.
            for (const TFieldsData& d : *m_fieldsData)
                if (SameFieldName(d.FieldName, shown.fieldName) && !d.FooterField.isEmpty())
                    cell.text.clear();
        }
        cells.push_back(cell);
    }
    return cells;
}

QString GetGridFooterValue(const TKXNDBGrid& grid, const QString& fieldName)
{
    if (grid.columnCount() < 2)
        return {};
    return grid.FooterValue(grid.columnOfField(fieldName));
}
