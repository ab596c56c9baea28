#pragma once
// The one window for every one-column value list: the user picks a value and, in the same window,
// adds, renames and deletes the list's values. The caller names the table and its value column
// with SetupCodeTable; both must be catalogue names.

#include "foundation/SqlHelpers.h"
#include "framework/KXQueryTypes.h"
#include "framework/dataset/UpdateSql.h"

#include <QDialog>
#include <QString>
#include <functional>

class QLabel;
class QPushButton;
class QStackedWidget;
class TKXDataSource;
class TKXDBEdit;
class TKXEdit;
class TKXNDBGrid;
class TKXQuery;

class TSelectEditForm : public QDialog {
    Q_OBJECT
public:
    explicit TSelectEditForm(QWidget* parent = nullptr);
    ~TSelectEditForm() override;

    // Throws EInvalidOperation when the table or column is not in the schema catalogue.
    void SetupCodeTable(const QString& fieldName, const QString& caption, const QString& tableName);
    // The value of the row the list stands on.
    QString ChosenValue() const;
    // Set before showing: whether the opener's rights let the user add, change and delete values.
    bool MayEdit = true;

    TKXQuery* Query;
    TKXDataSource* DS;
    TUpdateSql UpdateSQL1;
    QLabel* Label1;
    QLabel* EmptyHint;  // shown while the list has no value at all
    TKXDBEdit* KXDBEdit1;
    TKXEdit* KXEdit1;
    TKXNDBGrid* DBGrid;
    QPushButton *button_add, *button_edit, *button_delete, *button_save, *button_cancel, *button_All, *button_Ok,
        *button_close;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void FormShow();
    void ShowEmptyHint();
    bool FormCloseQuery();
    bool FormKeyDown(int key);
    void button_addClick();
    void button_editClick();
    void button_deleteClick();
    void button_saveClick();
    void button_cancelClick();
    void button_AllClick();
    void button_OkClick();
    void DBGridDblClick();
    void DSStateChange();
    void QueryAfterScroll();
    void KXEdit1KeyDown(int key);
    void ConnectButton(QPushButton* button, std::function<void()> handler);
    void Reopen(const QString& sql, const SqlParams& values);
    bool HoldsValue() const;
    // The values in pinyin order.
    QString valueOrder() const;

    QString m_fieldName, m_caption, m_tableName, m_selectAll;
    QStackedWidget* m_editStack;
    TFieldsDataArray m_fields;
    bool m_shown = false;
};

// Shows the value list of the table's column; `value` receives the chosen value on OK. `mayEdit`:
// the opener's rights let the user add, change and delete values there.
bool PickCodeValue(const QString& fieldName, const QString& caption, const QString& tableName, QString& value,
                   bool mayEdit = true);
