// How each column of the grid shows: widths and visibility from the dataset's field displays,
// captions, hiding and order from the window's descriptions, columns wide enough for what they
// hold, and the shown columns as listed for those who copy the grid elsewhere.
#include "component/grid/KXNDBGrid.h"

#include "component/edit/DigitBoxes.h"
#include "component/grid/GridFieldName.h"
#include "component/grid/GridTableView.h"
#include "component/grid/MoneyCellDelegate.h"
#include "foundation/ValueCheck.h"
#include "framework/dataset/CellValue.h"
#include "framework/dataset/DataSet.h"

#include <QHeaderView>
#include <QRegularExpression>
#include <QStyleOptionViewItem>
#include <algorithm>
#include <cmath>

namespace {

int DefaultChars(const FieldDef& def)
{
    switch (def.kind) {
    case FieldKind::Text:
        return def.width > 0 ? std::clamp(def.width, 4, 40) : 10;
    case FieldKind::Date:
        return 10;
    default:
        return 13;
    }
}

int CharsToPixels(int chars) { return static_cast<int>(std::lround(chars / TGridLayoutStore::kCharsPerPixel)); }

// Rows looked at for a time of day in a date column, or for the longest record number in a text
// column; enough for the first screens of a list.
constexpr int kDateRowsLooked = 200;
// The largest amount a money column may hold: every exact digit, two of them places, so 13
// integer digits ("-1000000123456.77").
constexpr int kMoneyPlacesHeld = 2;
constexpr int kWholeMoneyDigits = kExactDigits;
constexpr int kMoneyIntegerDigits = kExactDigits - kMoneyPlacesHeld;


// The font's widest digit.
QChar widestDigit(const QFontMetrics& metrics)
{
    QChar widest = u'0';
    for (char16_t digit = u'1'; digit <= u'9'; ++digit)
        if (metrics.horizontalAdvance(QChar(digit)) > metrics.horizontalAdvance(widest))
            widest = QChar(digit);
    return widest;
}

// The pixels a cell takes besides its text: the style's text margin on both sides (as the item
// delegates lay a cell out) and the grid line.
int cellTextMargin(const QTableView& view)
{
    QStyleOptionViewItem option;
    option.initFrom(&view);
    const int textMargin = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, &option, &view) + 1;
    return 2 * textMargin + (view.showGrid() ? 1 : 0);
}

}  // namespace

void TKXNDBGrid::setColumnWidth(int column, int pixels) { m_view->horizontalHeader()->resizeSection(column, pixels); }

void TKXNDBGrid::setColumnHidden(int column, bool hidden) { m_view->setColumnHidden(column, hidden); }

void TKXNDBGrid::setCaption(int column, const QString& caption) { m_dataSet->fieldDisplay(column).label = caption; }

// Widths and visibility from the dataset's field displays, which the query sets from the descriptions.
void TKXNDBGrid::applyFieldDisplays()
{
    const bool loading = m_loading;
    m_loading = true;
    const int columns = columnCount();
    if (static_cast<int>(m_footers.size()) != columns)
        m_footers.assign(static_cast<size_t>(columns), Footer());
    for (int column = 0; column < columns; ++column) {
        const FieldDisplay& shown = m_dataSet->fieldDisplay(column);
        setColumnHidden(column, !shown.visible);
        if (shown.label.isEmpty())
            m_dataSet->fieldDisplay(column).label = m_dataSet->fieldDef(column).name;
        // A column is never narrower than its caption, so a short field keeps a readable head.
        const int caption = m_view->horizontalHeader()->fontMetrics().horizontalAdvance(shown.label) + 8;
        int width = std::max(caption, CharsToPixels(shown.displayWidth > 0 ? shown.displayWidth
                                                                             : DefaultChars(m_dataSet->fieldDef(column))));
        // A money column in the accounting format holds all its digit boxes, and at least those of
        // the largest amount with its places, with a box to spare.
        if (const TFieldsData* financial = TMoneyCellDelegate::FinancialDescription(m_fieldsData, fieldNameOf(column)))
            width = std::max(width, (std::max(financial->DigitCount, kWholeMoneyDigits) + 1) *
                                            DigitBoxWidth(m_view->fontMetrics()) +
                                        2);
        setColumnWidth(column, width);
    }
    widenToContents();
    refreshHeader();
    m_loading = loading;
}

// A value kept as text (a date or a sum the engine reports without its type) is described by
// the window as what it is.
bool TKXNDBGrid::describedAs(int column, const char* type) const
{
    if (!m_fieldsData)
        return false;
    const QString name = fieldNameOf(column);
    return std::any_of(m_fieldsData->begin(), m_fieldsData->end(), [&](const TFieldsData& d) {
        return d.FieldType == type && SameFieldName(d.FieldName, name);
    });
}

bool TKXNDBGrid::summedColumn(int column) const
{
    const Footer* footer = column < static_cast<int>(m_footers.size()) ? &m_footers[static_cast<size_t>(column)] : nullptr;
    return footer && footer->kind == Footer::Sum && footer->sumField == column;
}

bool TKXNDBGrid::describedAsDate(int column) const
{
    return m_dataSet->fieldDef(column).kind == FieldKind::Date || describedAs(column, "D");
}

// The widest text a column holds, each digit the font's widest: a date with the time when the first
// rows carry one; the largest amount (money, or a column the footer sums) with its sign and the
// places its cells show; the longest record number or period ("2026年12月") among the first
// rows of a text column; the widest figure among the first rows of another number column. Empty
// for other columns, and for digit boxes.
QString TKXNDBGrid::widestText(int column, QChar digit) const
{
    const FieldDef& def = m_dataSet->fieldDef(column);
    if (describedAsDate(column)) {
        const int rows = std::min(m_dataSet->isActive() ? m_dataSet->recordCount() : 0, kDateRowsLooked);
        bool withTime = false;
        for (int row = 0; row < rows && !withTime; ++row)
            withTime = ValueText(def, m_dataSet->cellValue(row, column)).contains(u' ');
        QString text = withTime ? QStringLiteral("0000-00-00 00:00:00") : QStringLiteral("0000-00-00");
        return text.replace(u'0', digit);
    }
    if (TMoneyCellDelegate::FinancialDescription(m_fieldsData, fieldNameOf(column)))
        return {};
    if (IsMoneyField(def) || summedColumn(column)) {
        int places = ShownPlaces(column);
        if (places < 0)
            places = def.kind == FieldKind::Integer ? 0 : 2;
        return u'-' + QString(kMoneyIntegerDigits, digit) + (places > 0 ? u'.' + QString(places, digit) : QString());
    }
    const int rows = std::min(m_dataSet->isActive() ? m_dataSet->recordCount() : 0, kDateRowsLooked);
    if (def.kind == FieldKind::Integer || def.kind == FieldKind::Float || def.kind == FieldKind::Money) {
        // Prices, readings and areas: as wide as the widest the first rows show.
        QString longest;
        for (int row = 0; row < rows; ++row) {
            const QString text = m_view->model()->index(row, column).data().toString();
            if (text.size() > longest.size())
                longest = text;
        }
        for (QChar& c : longest)
            if (c.isDigit())
                c = digit;
        return longest;
    }
    if (def.kind != FieldKind::Text || describedAs(column, "N"))
        return {};
    // Names keep the width the window gives them; numbers, periods and times kept as text
    // ("2026-03-01 23:59") are read whole.
    static const QRegularExpression numberOrPeriod(QStringLiteral("^[0-9年月日 :-]+$"));
    QString longest;
    for (int row = 0; row < rows; ++row) {
        const QString text = ValueText(def, m_dataSet->cellValue(row, column));
        if (text.size() > longest.size() && numberOrPeriod.match(text).hasMatch())
            longest = text;
    }
    for (QChar& c : longest)
        if (c.isDigit())
            c = digit;
    return longest;
}

// Nothing a column holds is cut off ("2026-12-2", "2024010000" as "20240100"): a shown column is
// at least as wide as its widest text in the grid's font.
void TKXNDBGrid::widenToContents()
{
    const QFontMetrics metrics(m_view->font());
    const int margin = cellTextMargin(*m_view);
    const QChar digit = widestDigit(metrics);
    for (int column = 0; column < columnCount(); ++column) {
        const int width = m_view->horizontalHeader()->sectionSize(column);
        if (m_view->isColumnHidden(column) || width == 0)
            continue;
        const QString widest = widestText(column, digit);
        const int needed = widest.isEmpty() ? 0 : metrics.horizontalAdvance(widest) + margin;
        if (width < needed)
            setColumnWidth(column, needed);
    }
}

void TKXNDBGrid::applyDescriptions()
{
    for (const TFieldsData& d : *m_fieldsData) {
        const int column = columnOfField(d.FieldName);
        if (column < 0)
            continue;
        if (!applyCaptionAndHiding(column, d))
            setColumnHidden(column, !d.Visible);
        describeFooter(column, d);
    }
}

void TKXNDBGrid::applyDescriptionOrder()
{
    if (!OrderByDescriptions)
        return;
    QHeaderView* header = m_view->horizontalHeader();
    int place = 0;
    for (const TFieldsData& d : *m_fieldsData)
        if (const int column = columnOfField(d.FieldName); column >= 0)
            header->moveSection(header->visualIndex(column), place++);
}

bool TKXNDBGrid::applyCaptionAndHiding(int column, const TFieldsData& d)
{
    setCaption(column, d.Caption);
    if (d.DisplayWidth == -1)
        setColumnWidth(column, 0);
    if (d.DisplayWidth != -1 && d.DisplayWidth != -2)
        return false;
    setColumnHidden(column, true);
    return true;
}

// A description's hiding wins over a stored width.
void TKXNDBGrid::hideDescribed()
{
    for (const TFieldsData& d : *m_fieldsData)
        if (const int column = columnOfField(d.FieldName); column >= 0)
            applyCaptionAndHiding(column, d);
}

std::vector<TGridColumn> TKXNDBGrid::VisibleColumns() const
{
    std::vector<TGridColumn> columns;
    if (!m_dataSet || !m_dataSet->isActive())
        return columns;
    const QHeaderView* header = m_view->horizontalHeader();
    for (int v = 0; v < columnCount(); ++v) {
        const int column = header->logicalIndex(v);
        if (header->isSectionHidden(column))
            continue;
        const size_t at = static_cast<size_t>(column);
        columns.push_back({fieldNameOf(column), m_dataSet->fieldDisplay(column).label, header->sectionSize(column),
                           FooterText(column), m_footers.size() > at ? m_footers[at].alignment : Qt::AlignLeft,
                           TMoneyCellDelegate::FinancialDescription(m_fieldsData, fieldNameOf(column)) != nullptr,
                           ShownPlaces(column)});
    }
    return columns;
}
