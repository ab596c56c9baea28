/*
 * Runs the dialogs that change a report template's margins and paper. Margins stay in the spin
 * boxes until Run() sees the dialog accepted, while a new paper goes into the template at once and
 * is announced by PageResized. Run() therefore puts the paper back from m_saved when the dialog is
 * cancelled. Both ways to a new paper, typed size or printer dialog, start from the paper the
 * template holds at that moment.
 */
#include "report/design/PageSettingsForm.h"

#include "component/dialog/DialogLayout.h"
#include "component/edit/GbkByteLimit.h"
#include "component/pick/ChoiceDialogs.h"
#include "report/ReportPrinting.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ModalRunner.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cmath>

namespace {

// Page pixels per millimetre of the templates' scale.
constexpr double kPixelsPerMmX = 3.6095238;
// The two scales differ, so widths must use X and heights Y: 210 x 297 mm becomes 758 x 1037
// pixels.
constexpr double kPixelsPerMmY = 3.49158249158;

int roundHalfEven(double value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace

TSetPrintPaperForm::TSetPrintPaperForm(QWidget* parent) : QDialog(parent)
{
    setObjectName("SetPrintPaperForm");
    setWindowTitle("自定义纸张大小设置窗口");
    auto* form = new QFormLayout;
    KXEdit1 = new QLineEdit(this);
    KXEdit1->setObjectName("KXEdit1");
    KXEdit2 = new QLineEdit(this);
    KXEdit2->setObjectName("KXEdit2");
    for (QLineEdit* edit : {KXEdit1, KXEdit2}) {
        LimitTypedLength(edit, 7);
        // The pattern also accepts an empty field and 0; confirm() refuses those. Seven digits at
        // most keep the number within an int.
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,7}"), edit));
    }
    form->addRow("纸张宽度", KXEdit1);
    form->addRow("纸张高度", KXEdit2);
    form->addRow(new QLabel("单位:毫米", this));
    LayOutDialog(this, form,
                 {DialogButton(this, "Button_ok", "确定", [this] { confirm(); }),
                  DialogButton(this, "Button_Close", "关闭", [this] { reject(); })});
}

void TSetPrintPaperForm::confirm()
{
    const struct {
        QLineEdit* edit;
        const char* missing;
    } sizes[] = {{KXEdit1, "必须输入纸张宽度"}, {KXEdit2, "必须输入纸张高度"}};
    for (const auto& [edit, missing] : sizes) {
        // Empty text converts to 0 as well, so emptiness is tested separately to pick the message.
        // The first wrong field gets the focus and the dialog stays open.
        const int mm = edit->text().trimmed().toInt();
        if (edit->text().trimmed().isEmpty() || mm < 1 || mm > kMaxMillimetres) {
            ShowInfoBox(edit->text().trimmed().isEmpty() ? QString::fromUtf8(missing)
                                                         : QString("纸张大小必须在1到%1毫米之间").arg(kMaxMillimetres));
            edit->setFocus();
            return;
        }
    }
    accept();
}

// m_saved is copied before the dialog can alter anything. The template itself is held by reference
// and must outlive the dialog.
TMarginkForm::TMarginkForm(TReportTemplate& model, QWidget* parent) : QDialog(parent), m_model(model), m_saved(model)
{
    setObjectName("MarginkForm");
    setWindowTitle("报表属性设置");
    auto* group = new QGroupBox("报表属性设置", this);
    auto* form = new QFormLayout(group);
    auto spin = [&](const char* name, const char* label) {
        auto* edit = new QSpinBox(group);
        edit->setObjectName(name);
        // The range has to be set before the values: a QSpinBox clamps to it, and its default
        // maximum of 99 would cut a margin of 150.
        edit->setRange(0, kMaxMargin);
        form->addRow(QString::fromUtf8(label), edit);
        return edit;
    };
    TopMargin = spin("TopMargin", "上边距:");
    BottomMargin = spin("BottomMargin", "下边距:");
    LeftMargin = spin("LeftMargin", "左边距:");
    RightMargin = spin("RightMargin", "右边距:");
    form->addRow("打印纸:", DialogButton(this, "Button_setup", "Setup", [this] { setup(); }));
    form->addRow(new QLabel("单位:毫米", group));
    int left = 0, top = 0, right = 0, bottom = 0;
    model.GetMargin(left, top, right, bottom);
    LeftMargin->setValue(left);
    TopMargin->setValue(top);
    RightMargin->setValue(right);
    BottomMargin->setValue(bottom);
    auto* content = new QVBoxLayout;
    content->addWidget(group);
    LayOutDialog(this, content,
                 {DialogButton(this, "Button_ok", "确定", [this] { accept(); }),
                  DialogButton(this, "Button_cancel", "取消", [this] { reject(); })});
}

bool TMarginkForm::Run()
{
    if (RunModal(*this) == QDialog::Accepted) {
        // The order is left, top, right, bottom, as in GetMargin, and not the order of the fields
        // on screen.
        m_model.SetMargin(LeftMargin->value(), TopMargin->value(), RightMargin->value(), BottomMargin->value());
        return true;
    }
    // The paper the template had when the dialog opened comes back; the margins were never touched.
    if (m_model.PaperSize != m_saved.PaperSize || m_model.PageWidth != m_saved.PageWidth ||
        m_model.PageHeight != m_saved.PageHeight) {
        // PageResized goes out only if the paper really differs, so a plain cancel causes no
        // resize.
        m_model.PaperSize = m_saved.PaperSize;
        m_model.PaperOrientation = m_saved.PaperOrientation;
        m_model.PaperLength = m_saved.PaperLength;
        m_model.PaperWidth = m_saved.PaperWidth;
        m_model.SetPageSize(m_saved.PageWidth, m_saved.PageHeight);
        emit PageResized();
    }
    return false;
}

void TMarginkForm::setup()
{
    // Any other answer leaves the paper as it is.
    const int choice = ChooseOfTwo("设置自定义纸张大小", "设置标准纸张大小", "设置选择窗口");
    if (choice == 1)
        customPaper();
    else if (choice == 2)
        standardPaper();
}

void TMarginkForm::standardPaper()
{
    const std::unique_ptr<QPrinter> printer = MakeReportPrinter();
    if (!printer) {
        ShowInfoBox(QString::fromUtf8(kNoPrinterMessage));
        return;
    }
    // The printer must get the template's paper before the dialog opens, because its paper is read
    // back even after a cancel.
    ApplyTemplatePaper(m_model, *printer);
    QPageSetupDialog dialog(printer.get(), this);
    dialog.setObjectName("PrinterSetupDialog");
    // Whatever the answer, the template takes the paper the printer now has.
    RunModal(dialog);
    TakePrinterPaper(m_model, *printer);
    emit PageResized();
}

void TMarginkForm::customPaper()
{
    TSetPrintPaperForm paper(this);
    // The stored pixels are turned back into millimetres, so 758 pixels show as 210.
    paper.KXEdit1->setText(QString::number(roundHalfEven(m_model.PageWidth / kPixelsPerMmX)));
    paper.KXEdit2->setText(QString::number(roundHalfEven(m_model.PageHeight / kPixelsPerMmY)));
    if (RunModal(paper) != QDialog::Accepted)
        return;
    // confirm() has let both numbers through, so they lie between 1 and kMaxMillimetres.
    const int widthMm = paper.KXEdit1->text().toInt();
    const int heightMm = paper.KXEdit2->text().toInt();
    m_model.SetPageSize(roundHalfEven(widthMm * kPixelsPerMmX), roundHalfEven(heightMm * kPixelsPerMmY));
    m_model.PaperSize = 256;
    m_model.PaperOrientation = 1;
    // Length and width are kept in tenths of a millimetre, and the length is the height: 297 mm is
    // stored as 2970.
    m_model.PaperLength = heightMm * 10;
    m_model.PaperWidth = widthMm * 10;
    emit PageResized();
}
