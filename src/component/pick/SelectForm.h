#pragma once
// The row picker: the caller sets the select of Query_Select, opens it, shows the window modally
// and reads the current row after OK.

#include "framework/dataset/DataSet.h"

#include <QDialog>
#include <vector>

class QKeyEvent;
class QPushButton;
class QTableView;
class TDataSetModel;

// The widths fitted to a total of 102 characters, as the window shows its fields.
std::vector<int> FitSelectWidths(const std::vector<int>& widths);

class TSelectForm : public QDialog {
    Q_OBJECT
public:
    explicit TSelectForm(QWidget* parent = nullptr);
    ~TSelectForm() override;

    TDataSet Query_Select;
    QTableView* DBGrid() const { return m_grid; }
    QPushButton* Button_OK() const { return m_ok; }
    QPushButton* Button_Cancel() const { return m_cancel; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
    bool FormKeyDown(QKeyEvent* event);
    void DBGridDblClick();

    TDataSetModel* m_model;
    QTableView* m_grid;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};
