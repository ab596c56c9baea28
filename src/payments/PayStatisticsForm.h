#pragma once
// What the two payment statistics windows share: the project tree, the find line and find dialog
// (asked at showing; cancelled, nothing is listed), the project condition of the chosen node, the
// sort choice asked once per find, the drill-down button under the grids, and the paid default:
// only paid and reconciled bills count unless the find names the status.

#include "framework/KXDForm.h"
#include "framework/KXQueryTypes.h"
#include "payments/PayFindPopups.h"
#include "payments/PayStatements.h"

#include <QHash>
#include <QStringList>

class QHBoxLayout;
class QPushButton;
class QTreeWidgetItem;
class QVBoxLayout;
class TFindFormDialog;
class TKX3DLabel;
class TKXNDBGrid;
class TKXTreeView;

class TPayStatisticsForm : public TKXDForm {
    Q_OBJECT
public:
    TPayStatisticsForm(QWidget* owner, const QString& key, const QString& program);

    TKXTreeView* KXTreeView;
    TKX3DLabel* KX3DLabel1;
    TFindFormDialog* FindFormDialog;
    QPushButton* SpeedButton2;  // the drill-down
    TPayFindPopups Popups;

    QString FindFilter;
    QVariantList FindValues;
    QString FindText;  // the find line after "查找条件："
    QString RegionId;
    QString RegionName;
    SqlCondition RegionFilter;
    QString LastRegionId;
    QString SortOrder;

    void FormCreate() override;
    void FormShow() override;
    void button_findClick() override;

    // The find, the paid default and the project condition of the last load.
    PayFilter Filter() const { return {FindFilter, FindValues, RegionFilter}; }

protected:
    // Where a window puts its grids, above the drill-down row.
    QVBoxLayout* GridArea;
    QHBoxLayout* ButtonRow;
    TKXNDBGrid* AddGrid(const char* name, const QString& layoutName);

    virtual TFieldsDataArray FindColumns() const = 0;
    virtual QStringList SortCaptions() const = 0;
    virtual QStringList SortFields() const = 0;
    virtual QString DefaultOrder() const = 0;
    virtual void LoadShown(bool force) = 0;
    virtual void DrillDown() = 0;
    // Nothing selected in the tree: the lists are closed.
    virtual void CloseLists();

    // Whether `list` must be read again (not being edited, not already read for this node), and
    // if so the project condition and the order for it.
    bool PrepareLoad(TKXQuery& list, bool force);
    void OpenStatement(TKXQuery& list, const PayStatement& statement);
    bool MaySeeAll() const;

private:
    bool RunFind();
    void ShowFindLine();
    void TreeChange(QTreeWidgetItem* node);
    bool m_initialising = true;
    QString m_findCaption;
    QHash<const TKXQuery*, QString> m_listedRegion;
};
