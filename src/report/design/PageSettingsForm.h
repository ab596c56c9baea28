#pragma once
// The designer's page settings: the four margins in millimetres, and a paper of the user's own size
// or one of the printer's. Cancel brings back the paper the template had when the dialog opened.

#include "report/ReportTemplate.h"

#include <QDialog>

class QLineEdit;
class QSpinBox;

class TSetPrintPaperForm : public QDialog {
    Q_OBJECT
public:
    static constexpr int kMaxMillimetres = 5000;
    explicit TSetPrintPaperForm(QWidget* parent = nullptr);
    QLineEdit* KXEdit1;  // width, mm
    QLineEdit* KXEdit2;  // height, mm

private:
    void confirm();
};

class TMarginkForm : public QDialog {
    Q_OBJECT
public:
    static constexpr int kMaxMargin = 200;
    TMarginkForm(TReportTemplate& model, QWidget* parent = nullptr);
    QSpinBox* TopMargin;
    QSpinBox* BottomMargin;
    QSpinBox* LeftMargin;
    QSpinBox* RightMargin;

    // Shows the dialog; true when it ended with OK and the margins were taken.
    bool Run();

signals:
    void PageResized();

private:
    void setup();
    void customPaper();
    void standardPaper();

    TReportTemplate& m_model;
    TReportPageSettings m_saved;
};
