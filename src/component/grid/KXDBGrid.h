#pragma once
// The plain grid: a table view over a dataset without footers or stored layouts, whose memo and
// picture cells open the shared pop-up window when clicked.

#include "component/grid/GridCellAttr.h"
#include "component/grid/GridFocusColour.h"
#include "component/grid/GridTableView.h"
#include "framework/KXQueryLinks.h"

#include <QStringList>
#include <functional>
#include <memory>

class TDataSet;
class TMemoCellDelegate;

class TKXDBGrid : public TGridTableView, public IKXPlainGrid {
    Q_OBJECT
public:
    explicit TKXDBGrid(QWidget* parent = nullptr);
    ~TKXDBGrid() override;

    bool MemoEditable = true;
    TApplyCellAttrEvent OnApplyCellAttr;
    // Kept for the windows; the grid itself does not use them.
    bool EditState = false;
    std::function<void()> PopWindowClick;
    std::function<void(QStringList& value)> IntoDown;
    void SetColorOnFocus(TColor colour) { m_focus.ColorOnFocus = colour; }
    void SetFocusColorChange(bool on) { m_focus.FocusColorChange = on; }

    void SetDataSet(TDataSet* dataSet);
    TDataSet* DataSet() const { return m_dataSet; }

    // A click on a cell: memo and picture fields open the pop-up.
    void CellClick(const QModelIndex& index);

    int gridTag() const override;
    void setGridEnabled(bool enabled) override { setEnabled(enabled); }
    void markFieldsNotApplied() override { m_fieldsApplied = false; }
    void applyFieldsData() override;

private:
    void dataSetReset();

    TMemoCellDelegate* m_delegate;
    TDataSet* m_dataSet = nullptr;
    TGridFocusColour m_focus;
    bool m_fieldsApplied = false;
};
