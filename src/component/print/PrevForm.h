#pragma once
// The preview window of the fixed reports: pages with zoom and page navigation, printing, the
// export of the report's rows to a workbook, and a settings button that offers either a choice of
// print settings kept per report in the settings file or the page-margin dialog.

#include "component/export/KXExcel.h"

#include <QPointer>
#include <QPrinter>
#include <QWidget>
#include <functional>

class QPrintPreviewWidget;
class QStatusBar;
class QToolButton;
struct TFixedReport;

class TPrevForm : public QWidget {
    Q_OBJECT
public:
    explicit TPrevForm(QWidget* parent = nullptr);

    // Set by the caller before the window is shown.
    TFixedReport* MarginReport = nullptr;
    int VertMarginSum = 0;
    int HorzMarginSum = 0;
    TExcelFieldArray ExcelFields;
    TExcelFieldArray ExcelTitles;
    TExcelFieldArray ExcelFooters;
    bool ExcelID = false;
    bool PrintSetMode = false;
    QString PrintSetKey;
    QString PrintSetItems;
    int PrintSetIndex = 0;
    QString ReportTitle;  // names the PDF file when the report is printed without a printer

    // The report's print job: paints every page on the printer it is given.
    void connectPrintJob(std::function<void(QPrinter& printer)> paint);
    QPrinter& printer() { return m_printer; }

    QPrintPreviewWidget* OwnQRPre;
    QStatusBar* sbarPrint;
    QToolButton* sbtn100;
    QToolButton* sbtnAll;
    QToolButton* sbtnFirst;
    QToolButton* sbtnPre;
    QToolButton* sbtnNext;
    QToolButton* sbtnEnd;
    QToolButton* PrintSB;
    QToolButton* Button_Set;
    QToolButton* Button_Excel;
    QToolButton* CloseSB;
    TKXExcel* KXExcel;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void OwnQRPrePreviewChanged();
    void goToPage(int page);
    void sbtn100Click();
    void showPageTop(int page);
    void sbtnAllClick();
    void PrintSBClick();
    void PrinterSetupClick();
    void ZoomBy(double step);
    void Button_ExcelClick();
    void Button_SetClick();
    void choosePrintSetting();
    void editMargins();

    QPrinter m_printer;
    std::function<void(QPrinter& printer)> m_paint;
    bool m_firstPageShown = false;
};

// The preview window open at present, if any.
extern QPointer<TPrevForm> PrevForm;
