/*
 * Shows the rows of a dataset that the caller has opened and lets the user confirm one. The grid
 * reads Query_Select through m_model, and moving the selection moves the dataset, so its current
 * row is the answer after OK. On every show the column widths are fitted and the current row is
 * selected again.
 */
#include "component/pick/SelectForm.h"

#include "component/dialog/DialogLayout.h"
#include "component/dialog/WindowKeyFilter.h"
#include "framework/dataset/DataSetModel.h"

#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <cmath>

namespace {
constexpr int kTotalWidth = 102;
constexpr int kDefaultWidth = 10;
}  // namespace

// Spreads the difference to 102 over the columns, less about one character each. {10, 20, 30}
// falls 42 short, so each gains 42 / 3 - 1 = 13 and the result is {23, 33, 43}. When too wide,
// larger columns give up more: {60, 40, 20} has d = 5 and becomes {40, 30, 15}. Columns of at most
// 3 * d stay as they are, so the total only approaches 102.
std::vector<int> FitSelectWidths(const std::vector<int>& widths)
{
    std::vector<int> fitted = widths;
    const int n = static_cast<int>(widths.size());
    // Without columns the divisions below would divide by zero.
    if (n == 0)
        return fitted;
    int sum = 0;
    for (int w : widths)
        sum += w;
    // Halves round to even.
    if (sum >= kTotalWidth) {
        const int d = static_cast<int>(std::nearbyint(double(sum - kTotalWidth) / n - 1));
        for (int& w : fitted) {
            if (w > 10 * d)
                w -= 4 * d;
            else if (w > 8 * d)
                w -= 3 * d;
            else if (w > 6 * d)
                w -= 2 * d;
            else if (w > 3 * d)
                w -= d;
        }
    } else {
        const int d = static_cast<int>(std::nearbyint(double(kTotalWidth - sum) / n - 1));
        for (int& w : fitted)
            w += d;
    }
    return fitted;
}

TSelectForm::TSelectForm(QWidget* parent) : QDialog(parent)
{
    setObjectName("SelectForm");
    setWindowTitle("数据选择窗口");
    setFont(QFont("宋体", 9));
    resize(660, 384);

    m_model = new TDataSetModel(Query_Select, this);
    m_grid = new QTableView(this);
    m_grid->setObjectName("DBGrid");
    m_grid->setModel(m_model);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(m_grid, &QTableView::doubleClicked, this, &TSelectForm::DBGridDblClick);
    // setModel() installs a new selection model, so this connection has to come after it. The row
    // test skips a move when the dataset already stands there.
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid() && current.row() != Query_Select.recNo())
                    Query_Select.moveTo(current.row());
            });

    m_ok = new QPushButton("确认[F3]", this);
    m_ok->setObjectName("Button_OK");
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    m_cancel = new QPushButton("关闭[F12]", this);
    m_cancel->setObjectName("Button_Cancel");
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* content = new QVBoxLayout;
    content->addWidget(m_grid);
    LayOutDialog(this, content, {m_ok, m_cancel});
    new WindowKeyFilter(this, [this](QKeyEvent* event) { return FormKeyDown(event); });
}

// Closes the dataset while the model still exists; as a child object, the model is deleted only
// after the Query_Select member.
TSelectForm::~TSelectForm() { Query_Select.close(); }

void TSelectForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

// Takes each width from the display setting, then the field definition, then the default. The
// fitted widths are written back, so a second show starts from them.
void TSelectForm::FormShow()
{
    std::vector<int> widths;
    for (int i = 0; i < Query_Select.fieldCount(); ++i) {
        const int shown = Query_Select.fieldDisplay(i).displayWidth;
        const int declared = Query_Select.fieldDef(i).width;
        widths.push_back(shown > 0 ? shown : declared > 0 ? declared : kDefaultWidth);
    }
    const std::vector<int> fitted = FitSelectWidths(widths);
    const int charWidth = m_grid->fontMetrics().averageCharWidth();
    for (int i = 0; i < static_cast<int>(fitted.size()); ++i) {
        Query_Select.fieldDisplay(i).displayWidth = fitted[static_cast<size_t>(i)];
        // Fitting can leave zero or less, so a column keeps at least one character.
        m_grid->setColumnWidth(i, std::max(1, fitted[static_cast<size_t>(i)]) * charWidth);
    }
    if (Query_Select.recNo() >= 0)
        m_grid->selectRow(Query_Select.recNo());
    m_grid->setFocus();
}

bool TSelectForm::FormKeyDown(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_F3:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        accept();
        return true;
    case Qt::Key_F12:
        reject();
        return true;
    default:
        return false;
    }
}

// Counts as OK only on an open list with rows, and goes through the button so that a disabled OK
// also blocks it.
void TSelectForm::DBGridDblClick()
{
    if (Query_Select.isActive() && !Query_Select.isEmpty())
        m_ok->click();
}
