#pragma once
// The room statistics: the rooms of the chosen project and every project below it that match the
// find condition, counted by status with the sums of their designed number and area fields, shown
// as a table with a totals footer or as a pie or bar chart of one value. The rooms behind a line
// open in a read-only list; the table prints through the print dialog, a chart prints itself.

#include "framework/KXDForm.h"
#include "roommap/RoomSumColumns.h"
#include "roommap/RoomSumStatement.h"

class QRadioButton;
class QStackedWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class TFindFormDialog;
class TKX3DLabel;
class TKXNDBGrid;
class TKXTreeView;
class TRoomSumChart;

inline constexpr const char* kRoomSumFormKey = "RoomSumForm";

class TRoomSumForm : public TKXDForm {
    Q_OBJECT
public:
    explicit TRoomSumForm(QWidget* owner = nullptr);

    TKXTreeView* KXTreeView;  // the projects
    QTreeWidget* KXTreeView1;  // the values a chart may show
    TKX3DLabel* KX3DLabel1;
    TKXNDBGrid* DBGrid1;
    TRoomSumChart* DBChartSum1;
    TFindFormDialog* FindFormDialog;
    QToolButton* SpeedButton1;    // "相关物业明细记录"
    QRadioButton* RadioButton3;   // the table
    QRadioButton* RadioButton1;   // the pie
    QRadioButton* RadioButton2;   // the bars

    QString ProjectId;
    QString ProjectName;
    QString FindCondition;
    QVariantList FindValues;
    SqlCondition ProjectFilter;
    QString SortOrder;
    RoomSumColumns Columns;

    void FormCreate() override;
    void FormShow() override;
    void button_findClick() override;
    void button_printClick() override;

    void BuildStatusSummary();
    void SpeedButton1Click();
    bool ChartShown() const;

private:
    void BuildRoomSumFieldsData();
    void KXTreeViewChange(QTreeWidgetItem* node);
    void ShowTable();
    void ShowChart(bool pie);
    void ApplyValue(QTreeWidgetItem* node);
    void RefreshChart();
    bool RunFind();
    bool MaySeeAll() const;
    void PrintRoomSum();

    QStackedWidget* m_trees;
    QStackedWidget* m_views;
    bool m_loading = true;
};
