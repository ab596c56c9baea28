/*
 * Lists a room's receivables and closes with one, several or all of them picked. ListRoom fills
 * Query and comes first; its result tells the caller whether there is anything to show. Both
 * closing handlers end with Accepted and leave in SelectAll which of them ran, and ChosenRows
 * combines that flag with the grid's selection and Query's current row. The result is row numbers
 * of Query, so it has to be used before the query is opened again for another room.
 */
#include "charges/SelectOughtChargeItemForm.h"

#include "charges/BillLineChoices.h"
#include "charges/RoomChargeItemRecords.h"
#include "component/grid/GridTableView.h"
#include "component/grid/KXNDBGrid.h"
#include "foundation/MessageBoxes.h"
#include "framework/KXQuery.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <algorithm>

namespace {
constexpr const char* kAudited = "已审核";
}

TSelectOughtChargeItemForm::TSelectOughtChargeItemForm(QWidget* owner) : TKXAppPopForm(owner)
{
    setObjectName("SelectOughtChargeItemForm");
    resize(820, 460);
    Query->SetFieldsData(ReceivableChoiceFields());
    DBGrid->SetFieldsData(Query->FieldsData());
    SetUpLinePicker(*this, "SelectOughtChargeItemForm");
    DBGrid->view()->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid->view()->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Unaudited receivables, which cannot be collected, and those past their deadline stand out.
    DBGrid->OnApplyCellAttr = [](QObject*, const TGridCell& cell, TCellCanvas& canvas, QStyle::State state) {
        // The selection is painted first and returns, so a selected row shows neither of the
        // status colours below.
        if (state & QStyle::State_Selected) {
            canvas.brushColor = QColor(0, 0, 128);
            canvas.fontColor = Qt::white;
            return;
        }
        if (!cell.dataSet)
            return;
        // A column the data set lacks gives an empty value, which matches no status, so cellValue
        // is not asked for column -1.
        const auto value = [&](const char* field) {
            const int at = cell.dataSet->fieldIndex(field);
            return at < 0 ? QVariant() : cell.dataSet->cellValue(cell.row, at);
        };
        // The status is tested before the deadline: an unaudited row that is also due turns pink,
        // not the reminder colour.
        if (value("STATUS").toString() == "未审核")
            canvas.brushColor = QColor(255, 210, 255);
        else if (ChargeReminderDueToday(value("CHARGE_LIMIT_DATE")))
            canvas.brushColor = DueReminderColour();
    };
    BitBtn1 = AddButton("BitBtn1", "全部选择", 0, [this] { BitBtn1Click(); });
    // Qt reports the main Enter key and the keypad's as two different keys, so both are bound.
    BindKey(Qt::Key_Return, button_Ok);
    BindKey(Qt::Key_Enter, button_Ok);
    auto* help = new QLabel("状态是未审核的物业应收费用不可以进行收款操作,要收取多个应收费用就按住Ctrl键，"
                            "然后用鼠标依次点本次要收取的应收费用记录，\n最后按确认按钮，就可以一次添加多个应收费用",
                            ClientArea);
    help->setObjectName("HelpLabel");
    help->setStyleSheet("color: red");
    ClientArea->layout()->addWidget(help);
}

bool TSelectOughtChargeItemForm::ListRoom(const QString& roomRecordId, const QString& clientName,
                                          const QString& payRecordId)
{
    OpenReceivableChoices(*Query, roomRecordId, clientName, payRecordId);
    if (!Query->isEmpty())
        return true;
    ShowInfoBox("该物业没有应收费用");
    return false;
}

void TSelectOughtChargeItemForm::FormShow()
{
    TKXAppPopForm::FormShow();
    DBGrid->view()->setFocus();
}

void TSelectOughtChargeItemForm::button_OkClick()
{
    if (!Query->GetActive() || Query->isEmpty()) {
        ShowInfoBox("没有物业应收费用");
        return;
    }
    // This looks at the current row only; other selected rows that are not audited are dropped
    // later by ChosenRows.
    if (Query->fieldByName("STATUS").asString() == "未审核") {
        ShowInfoBox("状态是未审核的物业应收费用不可以进行收款操作");
        return;
    }
    // Clears the flag an earlier "全部选择" may have left, or ChosenRows would return the whole list.
    SelectAll = 0;
    done(QDialog::Accepted);
}

void TSelectOughtChargeItemForm::BitBtn1Click()
{
    if (!Query->GetActive() || Query->isEmpty()) {
        ShowInfoBox("没有物业应收费用");
        return;
    }
    SelectAll = 1;
    done(QDialog::Accepted);
}

void TSelectOughtChargeItemForm::DBGridDblClick()
{
    if (Query->GetActive() && !Query->isEmpty())
        button_OkClick();
}

bool TSelectOughtChargeItemForm::Audited(int row) const
{
    return Query->cellValue(row, Query->fieldIndex("STATUS")).toString() == kAudited;
}

QList<int> TSelectOughtChargeItemForm::SelectedRows() const
{
    QList<int> rows;
    for (const QModelIndex& index : DBGrid->view()->selectionModel()->selectedRows())
        rows << index.row();
    // The selection model promises no row order. Rows clicked as 5, 2, 3 come back as 2, 3, 5, so
    // the lines follow the grid.
    std::sort(rows.begin(), rows.end());
    return rows;
}

// With rows 0 to 3 of which only row 1 is unaudited, "全部选择" gives 0, 2, 3, and selecting 1 and 3
// gives just 3. The result can be empty when no candidate is audited, so a caller has to allow for
// that after OK too.
QList<int> TSelectOughtChargeItemForm::ChosenRows() const
{
    QList<int> candidates;
    if (SelectAll == 1) {
        for (int row = 0; row < Query->recordCount(); ++row)
            candidates << row;
    } else if (const QList<int> selected = SelectedRows(); selected.size() > 1) {
        candidates = selected;
    } else {
        // One selected row, or none, comes here and means the current record. A negative recNo
        // stands for no current record and gives an empty list.
        return Query->recNo() >= 0 ? QList<int>{Query->recNo()} : QList<int>{};
    }
    QList<int> chosen;
    for (int row : candidates)
        if (Audited(row))
            chosen << row;
    return chosen;
}
