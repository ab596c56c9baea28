#include "component/grid/KXNDBGrid.h"
#include "foundation/SessionUser.h"

#include "component/edit/DigitBoxes.h"
#include "component/grid/FooterSums.h"
#include "component/grid/GridFooter.h"
#include "component/grid/GridTableView.h"
#include "component/grid/MoneyCellDelegate.h"
#include "foundation/BoundedSetting.h"
#include "foundation/MessageBoxes.h"
#include "foundation/Money.h"
#include "foundation/SqlHelpers.h"
#include "framework/ErrorReport.h"
#include "framework/FormControls.h"
#include "framework/dataset/CellValue.h"
#include "framework/dataset/DataSetModel.h"

#include <QHeaderView>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyleOptionViewItem>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {

bool IsValueFooter(const TFieldsData& d) { return d.Footer == "@Sum" || d.Footer == "@Count"; }

bool SameField(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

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

// Wider than any screen: a stored width beyond counts as none.
constexpr int kMaxStoredColumnWidth = 10000;

int CharsToPixels(int chars) { return static_cast<int>(std::lround(chars / TGridLayoutStore::kCharsPerPixel)); }

// Rows looked at for a time of day in a date column; enough for the first screens of a list.
constexpr int kDateRowsLooked = 200;

// The widest text a date column shows, with the font's widest digit in every place.
QString widestDateText(const QFontMetrics& metrics, bool withTime)
{
    QChar widest = u'0';
    for (char16_t digit = u'1'; digit <= u'9'; ++digit)
        if (metrics.horizontalAdvance(QChar(digit)) > metrics.horizontalAdvance(widest))
            widest = QChar(digit);
    QString text = withTime ? QStringLiteral("0000-00-00 00:00:00") : QStringLiteral("0000-00-00");
    return text.replace(u'0', widest);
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

TKXNDBGrid::TKXNDBGrid(QWidget* parent)
    : QWidget(parent), m_view(new TGridTableView(this)), m_footer(new TGridFooter(this)),
      m_scroll(new QScrollBar(Qt::Horizontal, this)), m_delegate(new TMoneyCellDelegate(this, this))
{
    UserId = GCurrentUserId;
    DatabaseName = kMainDatabaseName;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_view, 1);
    layout->addWidget(m_footer);
    layout->addWidget(m_scroll);
    setFocusProxy(m_view);

    // The footer sits between the rows and the scroll bar, so the view's own bar is replaced by one
    // below the footer that follows it.
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QScrollBar* own = m_view->horizontalScrollBar();
    m_scroll->hide();
    connect(own, &QScrollBar::rangeChanged, this, [this, own](int min, int max) {
        m_scroll->setRange(min, max);
        m_scroll->setPageStep(own->pageStep());
        m_scroll->setSingleStep(own->singleStep());
        m_scroll->setVisible(max > min);
    });
    connect(own, &QScrollBar::valueChanged, m_scroll, &QScrollBar::setValue);
    connect(m_scroll, &QScrollBar::valueChanged, own, &QScrollBar::setValue);
    connect(own, &QScrollBar::valueChanged, m_footer, qOverload<>(&QWidget::update));

    m_view->setItemDelegate(m_delegate);
    m_delegate->cellAttr = &OnApplyCellAttr;
    m_delegate->fieldsData = &m_fieldsData;
    m_footer->cells = [this] { return footerCells(); };
    m_view->paintBelowRows = [this](QPainter& painter, int top) { paintEmptyRows(painter, top); };
    m_view->focusChanged = [this](bool focused) { m_focus.focusChanged(m_view, focused); };
    m_view->mousePressed = [this](QMouseEvent* event) {
        if (OnMouseDown)
            OnMouseDown(*this, event);
    };

    QHeaderView* header = m_view->horizontalHeader();
    connect(header, &QHeaderView::sectionResized, this, [this] {
        columnResized();
        m_footer->update();
    });
    connect(header, &QHeaderView::sectionMoved, this, [this] {
        columnMoved();
        m_footer->update();
    });
    connect(header, &QHeaderView::geometriesChanged, m_footer, qOverload<>(&QWidget::update));
}

TKXNDBGrid::~TKXNDBGrid()
{
    m_view->showDataSet(nullptr);
    m_sums.reset();
}

int TKXNDBGrid::gridTag() const { return ControlTag(this); }

void TKXNDBGrid::SetDataSet(TDataSet* dataSet)
{
    m_view->showDataSet(nullptr);
    m_sums.reset();
    m_dataSet = dataSet;
    m_delegate->dataSet = dataSet;
    if (!dataSet)
        return;
    m_sums = std::make_unique<TFooterSums>(*dataSet);
    m_view->showDataSet(dataSet);
    TDataSetModel* model = m_view->dataSetModel();
    auto refreshFooter = [this] { m_footer->update(); };
    connect(model, &QAbstractItemModel::modelReset, this, [this, model] {
        if (!model->dataSet()) {
            // The dataset is gone; the grid shows nothing until it is given another one.
            m_dataSet = nullptr;
            m_delegate->dataSet = nullptr;
            return;
        }
        applyFieldDisplays();
        m_footer->update();
    });
    connect(model, &QAbstractItemModel::rowsInserted, m_footer, refreshFooter);
    connect(model, &QAbstractItemModel::rowsRemoved, m_footer, refreshFooter);
    connect(model, &QAbstractItemModel::dataChanged, m_footer, refreshFooter);
    applyFieldDisplays();
}

void TKXNDBGrid::SetFieldsData(TFieldsDataArray data) { m_fieldsData = std::move(data); }

int TKXNDBGrid::columnCount() const { return m_dataSet ? m_view->dataSetModel()->columnCount() : 0; }

QString TKXNDBGrid::fieldNameOf(int column) const { return m_dataSet->fieldDef(column).name; }

int TKXNDBGrid::columnOfField(const QString& fieldName) const
{
    if (!m_dataSet || fieldName.isEmpty())
        return -1;
    const int column = m_dataSet->fieldIndex(fieldName);
    return column < columnCount() ? column : -1;
}

void TKXNDBGrid::refreshHeader()
{
    if (columnCount() > 0)
        emit m_view->dataSetModel()->headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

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
        // A money column in the accounting format holds all its digit boxes, with a box to spare.
        if (const TFieldsData* financial = TMoneyCellDelegate::FinancialDescription(m_fieldsData, fieldNameOf(column)))
            width = std::max(width, (financial->DigitCount + 1) * DigitBoxWidth(m_view->fontMetrics()) + 2);
        setColumnWidth(column, width);
    }
    widenDateColumns();
    refreshHeader();
    m_loading = loading;
}

// A date is never cut off ("2026-12-2"): a shown date column is at least as wide as its longest
// text in the grid's font, with the time when the first rows carry one.
// A date kept as text (a column the engine reports without its type) is described as a date.
bool TKXNDBGrid::describedAsDate(int column) const
{
    if (m_dataSet->fieldDef(column).kind == FieldKind::Date)
        return true;
    if (!m_fieldsData)
        return false;
    const QString name = fieldNameOf(column);
    return std::any_of(m_fieldsData->begin(), m_fieldsData->end(), [&](const TFieldsData& d) {
        return d.FieldType == "D" && SameField(d.FieldName, name);
    });
}

void TKXNDBGrid::widenDateColumns()
{
    const QFontMetrics metrics(m_view->font());
    const int margin = cellTextMargin(*m_view);
    const int rows = std::min(m_dataSet->isActive() ? m_dataSet->recordCount() : 0, kDateRowsLooked);
    for (int column = 0; column < columnCount(); ++column) {
        const FieldDef& def = m_dataSet->fieldDef(column);
        const int width = m_view->horizontalHeader()->sectionSize(column);
        if (!describedAsDate(column) || m_view->isColumnHidden(column) || width == 0)
            continue;
        bool withTime = false;
        for (int row = 0; row < rows && !withTime; ++row)
            withTime = ValueText(def, m_dataSet->cellValue(row, column)).contains(u' ');
        const int needed = metrics.horizontalAdvance(widestDateText(metrics, withTime)) + margin;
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
}

void TKXNDBGrid::applyStoredWidths()
{
    for (const TFieldsData& d : *m_fieldsData) {
        const int column = columnOfField(d.FieldName);
        if (column < 0 || !d.Visible)
            continue;
        const int entry = storedEntry(column);
        if (entry < 0)
            continue;
        // A width no screen shows counts as none stored: the description's width stands.
        const int width =
            BoundedSetting(m_store.StoredWidths.value(entry), 0, kMaxStoredColumnWidth, TStoredLayout::kNoWidth);
        if (width == TStoredLayout::kNoWidth)
            continue;
        if (width > 10) {
            setColumnHidden(column, false);
            setColumnWidth(column, width);
        } else {
            // A value footer keeps its column (at width 0) so that it is still computed.
            setColumnWidth(column, 0);
            setColumnHidden(column, !IsValueFooter(d));
        }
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

void TKXNDBGrid::applyStoredOrders()
{
    if (!UseFieldOrder)
        return;
    QHeaderView* header = m_view->horizontalHeader();
    const int columns = columnCount();
    struct Place {
        double key;
        int stored;  // 0 for a stored column, so that it goes before an unstored one at the same key
        int column;
    };
    std::vector<Place> places;
    for (int v = 0; v < columns; ++v) {
        const int column = header->logicalIndex(v);
        const int entry = storedEntry(column);
        if (entry >= 0)
            places.push_back({MoneyTextToFloat(m_store.StoredOrders.value(entry)), 0, column});
        else
            places.push_back({static_cast<double>(v), 1, column});
    }
    std::stable_sort(places.begin(), places.end(),
                     [](const Place& a, const Place& b) { return a.key != b.key ? a.key < b.key : a.stored < b.stored; });
    for (int v = 0; v < columns; ++v)
        header->moveSection(header->visualIndex(places[static_cast<size_t>(v)].column), v);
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

void TKXNDBGrid::LoadLayout()
{
    if (LayoutApplied) {
        LayoutApplied = false;
        return;
    }
    SetColWidthChange = false;
    m_loading = true;
    struct Finish {
        TKXNDBGrid& grid;
        ~Finish()
        {
            grid.LayoutApplied = true;
            grid.SetColWidthChange = true;
            grid.m_loading = false;
            grid.refreshHeader();
            grid.updateSummedFields();
            grid.m_footer->update();
        }
    } finish{*this};
    if (!m_dataSet || !m_dataSet->isActive())
        return;
    applyFieldDisplays();
    if (columnCount() < 2 || !m_fieldsData)
        return;
    applyDescriptions();
    applyDescriptionOrder();
    if (!FormName.isEmpty()) {
        syncStore();
        if (!m_store.listsExist() || m_store.StoredWidths.isEmpty())
            m_store.read(columnCount(), true);
        applyStoredWidths();
        applyStoredOrders();
    }
    hideDescribed();
    widenDateColumns();
}

TStoredLayout TKXNDBGrid::ReadStoredLayout()
{
    TStoredLayout layout;
    if (FormName.isEmpty())
        return layout;
    syncStore();
    if (!m_store.listsExist() || m_store.StoredWidths.isEmpty())
        m_store.read(-1, false);
    layout.names = m_store.StoredNames;
    for (const QString& width : m_store.StoredWidths)
        layout.widths.push_back(BoundedSetting(width, 0, kMaxStoredColumnWidth, TStoredLayout::kNoWidth));
    layout.orders = m_store.StoredOrders;
    layout.ordersStored = UseFieldOrder;
    return layout;
}

void TKXNDBGrid::syncStore()
{
    m_store.GridName = objectName();
    m_store.UserId = UserId;
    m_store.FormName = FormName;
    m_store.DatabaseName = DatabaseName;
    m_store.LayoutTable = LayoutTable;
    m_store.UseFieldOrder = UseFieldOrder;
}

int TKXNDBGrid::storedEntry(int column) const
{
    for (int k = 0; k < m_store.StoredNames.size(); ++k)
        if (SameField(m_store.StoredNames[k], fieldNameOf(column)))
            return k;
    return -1;
}

void TKXNDBGrid::columnResized()
{
    if (m_loading || !SetColWidthChange || !m_store.listsExist() || !m_dataSet || !m_dataSet->isActive())
        return;
    syncStore();
    QHeaderView* header = m_view->horizontalHeader();
    for (int v = 0; v < columnCount(); ++v) {
        const int column = header->logicalIndex(v);
        // A hidden column keeps the width it was stored with.
        if (header->isSectionHidden(column) && storedEntry(column) >= 0)
            continue;
        m_store.recordWidth(fieldNameOf(column), header->sectionSize(column), v);
    }
}

void TKXNDBGrid::columnMoved()
{
    if (m_loading || !UseFieldOrder || !m_store.listsExist() || !m_dataSet || !m_dataSet->isActive())
        return;
    syncStore();
    QHeaderView* header = m_view->horizontalHeader();
    for (int v = 0; v < columnCount(); ++v) {
        const int column = header->logicalIndex(v);
        m_store.recordOrder(fieldNameOf(column), header->sectionSize(column), v);
    }
}

void TKXNDBGrid::SaveColumnLayout()
{
    if (FormName.isEmpty() || NoSaveLayout || !m_store.listsExist())
        return;
    syncStore();
    try {
        m_store.save();
    } catch (...) {
        // A layout that cannot be written is reported, not lost silently.
        ReportException(this, std::current_exception());
    }
}

void TKXNDBGrid::DeleteStoredField(const QString& fieldName)
{
    if (FormName.isEmpty())
        return;
    syncStore();
    if (!m_store.deleteField(fieldName))
        ShowInfoBox("隐藏字段删除过程发生错误");
}

void TKXNDBGrid::RestoreDefaultLayout()
{
    if (FormName.isEmpty() || !AskYesNo("是否恢复默认显示设置"))
        return;
    syncStore();
    if (!m_store.deleteUserRows()) {
        ShowInfoBox("恢复默认显示设置过程发生错误");
        return;
    }
    ShowInfoBox("请关闭窗口后再重新打开");
    NoSaveLayout = true;
}

void TKXNDBGrid::ResetLayoutForAllUsers()
{
    if (FormName.isEmpty())
        return;
    syncStore();
    if (m_store.deleteAllUsersRows()) {
        NoSaveLayout = true;
        LayoutApplied = false;
    } else {
        ShowInfoBox("恢复默认显示设置过程发生错误");
    }
    m_store.releaseLists();
}

// --- footers ----------------------------------------------------------------------------------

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
    const QString value = FooterValue(column);
    const TFieldsData* d = numericDescription(column);
    if (value.isEmpty() || !d)
        return value;
    const int decimals = static_cast<int>(std::lround(MoneyTextToFloat(d->Decimals)));
    return QString::fromStdString(RoundedByMode(decimals, d->RoundMode, MoneyTextToDecimal(value)).toString());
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
                           TMoneyCellDelegate::FinancialDescription(m_fieldsData, fieldNameOf(column)) != nullptr});
    }
    return columns;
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
        if (const TFieldsData* financial = TMoneyCellDelegate::FinancialDescription(m_fieldsData, shown.fieldName)) {
            cell.digitBoxes = financial->DigitCount;
        } else if (m_fieldsData) {
            // A footer that only feeds a total the window reads is computed but not shown.
            for (const TFieldsData& d : *m_fieldsData)
                if (SameField(d.FieldName, shown.fieldName) && !d.FooterField.isEmpty())
                    cell.text.clear();
        }
        cells.push_back(cell);
    }
    return cells;
}

void TKXNDBGrid::paintEmptyRows(QPainter& painter, int top)
{
    if (!FillRows || !m_dataSet || !m_dataSet->isActive())
        return;
    const QHeaderView* header = m_view->horizontalHeader();
    const int rowHeight = m_view->verticalHeader()->defaultSectionSize();
    const int bottom = m_view->viewport()->height();
    const QColor grid = QColor(static_cast<QRgb>(m_view->style()->styleHint(QStyle::SH_Table_GridLineColor, nullptr, m_view)));
    const QColor base = m_view->palette().color(QPalette::Base);
    for (int v = 0; v < columnCount(); ++v) {
        const int column = header->logicalIndex(v);
        if (header->isSectionHidden(column))
            continue;
        const int x = header->sectionViewportPosition(column);
        const int width = header->sectionSize(column);
        const TFieldsData* financial = TMoneyCellDelegate::FinancialDescription(m_fieldsData, fieldNameOf(column));
        for (int y = top; y < bottom; y += rowHeight) {
            const QRect cell(x, y, width - 1, rowHeight - 1);
            if (financial) {
                painter.setBrush(base);
                PaintDigitBoxes(painter, cell, {}, false,
                                DigitBoxCount(0, financial->DigitCount, width, DigitBoxWidth(painter.fontMetrics())));
            }
            painter.setPen(grid);
            painter.drawLine(cell.left(), cell.bottom() + 1, cell.right() + 1, cell.bottom() + 1);
            painter.drawLine(cell.right() + 1, cell.top(), cell.right() + 1, cell.bottom() + 1);
        }
    }
}

QString GetGridFooterValue(const TKXNDBGrid& grid, const QString& fieldName)
{
    if (grid.columnCount() < 2)
        return {};
    return grid.FooterValue(grid.columnOfField(fieldName));
}
