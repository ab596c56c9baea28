#pragma once
// The designer's small dialogs for the table commands: the size of a new table, borders,
// diagonals, colours and the number of side-by-side parts. Each reads back what it was given and
// what the user chose; a cancelled dialog changes nothing.

#include "report/design/CellFormatting.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QSpinBox;

class TfrmNewTable : public QDialog {
    Q_OBJECT
public:
    static constexpr int kMaxRows = 500;
    static constexpr int kMaxColumns = 60;  // cells of at least 10 pixels across the page
    explicit TfrmNewTable(QWidget* parent = nullptr);
    QLineEdit* Edit1;  // rows
    QLineEdit* Edit2;  // columns
    int Rows() const;
    int Columns() const;

private:
    void confirm();
};

class TBorderForm : public QDialog {
    Q_OBJECT
public:
    explicit TBorderForm(QWidget* parent = nullptr);
    QCheckBox* LeftLine;
    QCheckBox* TopLine;
    QCheckBox* RightLine;
    QCheckBox* BottomLine;
    QSpinBox* SpinEdit1;
    QSpinBox* SpinEdit2;
    QSpinBox* SpinEdit3;
    QSpinBox* SpinEdit4;
    void SetBorders(const TCellBorders& borders);
    TCellBorders Borders() const;
};

class TDiagonalForm : public QDialog {
    Q_OBJECT
public:
    explicit TDiagonalForm(QWidget* parent = nullptr);
    QCheckBox* LeftDiagonal1;
    QCheckBox* LeftDiagonal2;
    QCheckBox* LeftDiagonal3;
    QCheckBox* RightDiagonal1;
    QCheckBox* RightDiagonal2;
    QCheckBox* RightDiagonal3;
    int Diagonal() const;
};

class TColorForm : public QDialog {
    Q_OBJECT
public:
    explicit TColorForm(QWidget* parent = nullptr);
    QLabel* Sample;
    // Stored colours: red in the low byte.
    int TextColour = 0;
    int BackColour = 0xFFFFFF;
    void SetColours(int text, int back);

private:
    void pick(bool text);
};

class TVSplitForm : public QDialog {
    Q_OBJECT
public:
    explicit TVSplitForm(QWidget* parent = nullptr);
    QSpinBox* VSplitCount;
};
