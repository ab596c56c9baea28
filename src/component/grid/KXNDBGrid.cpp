// The grid widget: its view, footer row and scroll bar wired together, the dataset it shows, and
// the empty rows it draws below the data. The columns' display is in KXNDBGridColumns.cpp, the
// user's stored layout in KXNDBGridLayout.cpp, the footers in KXNDBGridFooters.cpp.
#include "component/grid/KXNDBGrid.h"
#include "foundation/SessionUser.h"

#include "component/edit/DigitBoxes.h"
#include "component/grid/FooterSums.h"
#include "component/grid/GridFooter.h"
#include "component/grid/GridTableView.h"
#include "component/grid/MoneyCellDelegate.h"
#include "foundation/SqlHelpers.h"
#include "framework/FormControls.h"
#include "framework/dataset/DataSetModel.h"

#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QVBoxLayout>

// The view, footer and scroll bar are children of the grid, so Qt deletes them with it.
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
    // Copies the hidden bar's range and steps to the visible one, which shows only when there is
    // something to scroll: a range of 0 to 0 hides it.
    connect(own, &QScrollBar::rangeChanged, this, [this, own](int min, int max) {
        m_scroll->setRange(min, max);
        m_scroll->setPageStep(own->pageStep());
        m_scroll->setSingleStep(own->singleStep());
        m_scroll->setVisible(max > min);
    });
    // The two bars drive each other. The round ends because setValue emits valueChanged only when
    // the value really changes.
    connect(own, &QScrollBar::valueChanged, m_scroll, &QScrollBar::setValue);
    connect(m_scroll, &QScrollBar::valueChanged, own, &QScrollBar::setValue);
    connect(own, &QScrollBar::valueChanged, m_footer, qOverload<>(&QWidget::update));
    // The footer's digit boxes follow the rows in view.
    connect(m_view->verticalScrollBar(), &QScrollBar::valueChanged, m_footer, qOverload<>(&QWidget::update));

    m_view->setItemDelegate(m_delegate);
    // The delegate gets addresses of members, so a handler assigned later, or a new array from
    // SetFieldsData, takes effect without wiring it again.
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

// Qt deletes the child widgets only after this class's members are gone. The view therefore lets
// go of the dataset here, while the members its callbacks use still exist.
TKXNDBGrid::~TKXNDBGrid()
{
    m_view->showDataSet(nullptr);
    m_sums.reset();
}

int TKXNDBGrid::gridTag() const { return ControlTag(this); }

void TKXNDBGrid::SetDataSet(TDataSet* dataSet)
{
    // The old model and sums go before the new dataset is taken. With null the method stops there,
    // and columnCount() gives 0.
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
    // The model is new for each dataset, so these connections end with it. A reset comes either
    // from a living dataset, whose displays are applied again, or from one that is gone.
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
    // The signals were connected after showDataSet, so the displays are applied once directly for
    // what the model already holds.
    applyFieldDisplays();
}

void TKXNDBGrid::SetFieldsData(TFieldsDataArray data) { m_fieldsData = std::move(data); }

int TKXNDBGrid::columnCount() const { return m_dataSet ? m_view->dataSetModel()->columnCount() : 0; }

// Needs a dataset; the loop in paintEmptyRows meets this because columnCount() is 0 without one.
QString TKXNDBGrid::fieldNameOf(int column) const { return m_dataSet->fieldDef(column).name; }

int TKXNDBGrid::columnOfField(const QString& fieldName) const
{
    if (!m_dataSet || fieldName.isEmpty())
        return -1;
    const int column = m_dataSet->fieldIndex(fieldName);
    // A field whose index lies beyond the model's columns counts as not found.
    return column < columnCount() ? column : -1;
}

void TKXNDBGrid::refreshHeader()
{
    // Without columns the last section would be -1, so no signal is sent.
    if (columnCount() > 0)
        emit m_view->dataSetModel()->headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

// Continues the grid's look from `top`, where the data ends, to the bottom of the viewport, column
// by column, with empty digit boxes in the financial columns. A closed dataset gets no empty rows.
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
        // `v` is the place on screen; once columns have been moved it differs from the dataset's
        // column, which the header looks up here.
        const int column = header->logicalIndex(v);
        if (header->isSectionHidden(column))
            continue;
        const int x = header->sectionViewportPosition(column);
        const int width = header->sectionSize(column);
        const TFieldsData* financial = TMoneyCellDelegate::FinancialDescription(m_fieldsData, fieldNameOf(column));
        // With top 100, rows of 20 and a viewport 150 high, rows start at 100, 120 and 140; the
        // viewport cuts off the last one.
        for (int y = top; y < bottom; y += rowHeight) {
            // One pixel is left free at the right and bottom for the grid lines: at x 0 and width
            // 80 the cell ends at 78 and the line stands at 79.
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
