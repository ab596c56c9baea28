#pragma once
// The ledger window: a cross-tab of one project node's money rows, one row per room, occupant
// (and month), one column per item met among them, with a total column; three variants by the
// radio buttons under the grid, the find dialog, the settings dialog where the ledger has options,
// the print and the export.
// A ledger is described by a LedgerWindowSpec; the window itself holds no knowledge of its source.

#include "charges/ChargeFindPicks.h"
#include "framework/KXDForm.h"
#include "framework/KXQueryTypes.h"
#include "receivables/LedgerOptions.h"
#include "receivables/LedgerPlan.h"

#include <QList>
#include <functional>
#include <memory>

class QRadioButton;
class QTreeWidgetItem;
class TFindFormDialog;
class TKX3DLabel;
class TKXNDBGrid;
class TKXTreeView;
struct TListReport;

struct LedgerVariant {
    QString radioCaption;  // "应收费用台帐"
    LedgerSource source;
    QString amount;        // the money a cell sums: "A.CHARGE_MONEY"
    QString printTitle;    // "物业应收费用台帐"
    QString exportName;    // "住户物业应收费用数据"
};

// A condition in force while the find leaves it so, and the words the find line adds for it.
struct LedgerStandingFilter {
    SqlCondition condition;
    QString note;
};

struct LedgerWindowSpec {
    QString key;            // the window's object name and its grid's layout key
    QString caption;
    QString groupName;
    QString programName;
    QString layoutTable;    // the users' stored grid layouts
    QList<LedgerVariant> variants;
    QString findCaption;
    std::function<TFieldsDataArray()> findFields;
    // Given the find's condition; empty: none.
    std::function<LedgerStandingFilter(const QString& find)> standingFilter;
    bool usesOptions = true;  // the settings button and the five display and print options
    QString tooManyColumns = "物业收费项目太多，不能生成物业收费台帐";
};

class TLedgerForm : public TKXDForm {
    Q_OBJECT
public:
    TLedgerForm(LedgerWindowSpec spec, QWidget* owner = nullptr);
    ~TLedgerForm() override;

    TKXTreeView* KXTreeView;
    TKX3DLabel* KX3DLabel1;
    TKXNDBGrid* DBGrid1;
    TFindFormDialog* FindFormDialog;
    QList<QRadioButton*> RadioButtons;  // RadioButton1 ...
    OwnedChargeFindPickers Pickers;     // the find's charge item and type ("A")

    QString ProjectId;
    QString ProjectName;
    QString FindCondition;
    QVariantList FindValues;
    int Variant = 0;

    void FormCreate() override;
    void FormShow() override;
    void button_findClick() override;
    void Button_OtherClick() override;
    void button_checkClick() override;
    void button_printClick() override;

    // Builds the ledger of the chosen node under the find condition and the variant.
    void RefreshLedger();
    const QList<LedgerColumn>& Columns() const { return m_columns; }

    // The print of the ledger as it stands, on the remembered paper.
    TListReport PrintReport() const;

private:
    void KXTreeViewChange(QTreeWidgetItem* node);
    void ResetLedger();
    void OpenLedger(const LedgerStatement& statement, const QList<LedgerColumn>& columns);
    LedgerRequest Request() const;
    LedgerOptions Options() const;
    QString StandingNote() const;
    bool MaySeeAll() const;

    LedgerWindowSpec m_spec;
    QList<LedgerColumn> m_columns;
    bool m_shown = false;
};
