#pragma once
// "EXCEL导入字段设置窗口": ties the sheet's column headers to room fields, pair by pair, each header
// and each field once. OK stores the pairs as the one mapping of the database, in one transaction.

#include <QDialog>
#include <QStringList>

class QListWidget;
class QPushButton;
class QToolButton;
class TKXComboBox;

class TSelectRoomExcelFieldForm : public QDialog {
    Q_OBJECT
public:
    // `headers`: the open sheet's column headers.
    explicit TSelectRoomExcelFieldForm(const QStringList& headers, QWidget* parent = nullptr);

    TKXComboBox* KXComboBox1;  // sheet headers
    TKXComboBox* KXComboBox2;  // room field names
    QListWidget* KXListBox1;
    QListWidget* KXListBox2;
    QToolButton* Button_Right1;
    QToolButton* SpeedButton1;
    QPushButton* Button_ok;
    QPushButton* Button_Close;

    void Button_Right1Click();
    void SpeedButton1Click();
    void Button_okClick();

private:
    void FormShow();

    QStringList m_displayNames;  // the offered room fields, in FIELD_ORDER
    QStringList m_fieldNames;
};

// The widest header the mapping keeps, in GBK bytes.
inline constexpr int kImportHeaderWidth = 30;
