#pragma once
// "物业资料从Excel文件导入窗口": opens a workbook, shows its first sheet, and after the column
// mapping imports its rows as rooms of the chosen project under the progress window.

#include "component/import/WorkbookReader.h"

#include <QDialog>
#include <optional>

class QLineEdit;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTableView;
class QToolButton;
class TKXThread;
class TRoomForm;

class TSelectRoomExcelIntoForm : public QDialog {
    Q_OBJECT
public:
    explicit TSelectRoomExcelIntoForm(QWidget* parent = nullptr);
    ~TSelectRoomExcelIntoForm() override;

    QString ProjectId;

    QLineEdit* KXComboEdit1;  // the workbook's file name
    QToolButton* KXComboEdit1Button;
    QTableView* DBGrid1;      // the sheet
    QTableView* DBGridShow;   // in front while no sheet is open
    QProgressBar* ProgressBar1;
    QPushButton* Button_ok;
    QPushButton* Button_Close;
    TKXThread* KXThread;

    void KXComboEdit1ButtonClick();
    // Opens the workbook and shows its first sheet; false, after the message, when it cannot.
    bool OpenWorkbookFile(const QString& fileName);
    void Button_okClick();

private:
    QStackedWidget* m_grids;
    std::optional<WorkbookSheet> m_sheet;
};

// The batch import of the rooms window: the checks, then the import window for the chosen project.
void RunRoomImport(TRoomForm& form);
