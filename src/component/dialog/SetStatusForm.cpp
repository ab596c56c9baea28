#include "component/dialog/SetStatusForm.h"

#include "component/dialog/DialogFunctionKeys.h"
#include "component/dialog/DialogLayout.h"
#include "component/edit/KXComboBox.h"
#include "foundation/SessionAppearance.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ModalRunner.h"
#include "framework/FormControls.h"
#include "framework/dataset/DataSet.h"

#include <QFormLayout>
#include <QPushButton>

TSetStatusForm::TSetStatusForm(QWidget* parent) : QDialog(parent)
{
    setObjectName("SetStatusForm");
    setWindowTitle("状态选择窗口");
    KXComboBox1 = new TKXComboBox(this);
    KXComboBox1->setObjectName("KXComboBox1");
    KXComboBox1->setEditable(false);
    KXComboBox1->Focus().ColorOnFocus = ColourFromTColor(GFocusColor);
    Button_ok = DialogButton(this, "Button_ok", "确定", [this] { Button_okClick(); });
    Button_Close = DialogButton(this, "Button_Close", "关闭", [this] { reject(); });
    auto* content = new QFormLayout;
    content->addRow("状态", KXComboBox1);
    LayOutDialog(this, content, {Button_ok, Button_Close});
    InstallConfirmCloseKeys(this, Button_ok, Button_Close);
}

QString TSetStatusForm::ChosenStatus() const { return KXComboBox1->currentText().trimmed(); }

void TSetStatusForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TSetStatusForm::FormShow()
{
    // The likely change is away from the current status: the first item leads to the second,
    // any other to the first.
    const int current = CurrentStatus.isEmpty() ? -1 : KXComboBox1->findText(CurrentStatus);
    if (current >= 0)
        KXComboBox1->setCurrentIndex(current == 0 && KXComboBox1->count() > 1 ? 1 : 0);
    KXComboBox1->setFocus();
}

void TSetStatusForm::Button_okClick()
{
    if (ChosenStatus().isEmpty()) {
        ShowInfoBox("必须选择状态");
        KXComboBox1->setFocus();
        return;
    }
    accept();
}

QString ChooseStatus(const QStringList& items, const QString& currentStatus)
{
    TSetStatusForm form;
    form.KXComboBox1->addItems(items);
    form.KXComboBox1->setCurrentIndex(-1);  // a drop-down list starts without a choice
    form.CurrentStatus = currentStatus;
    return RunModal(form) == QDialog::Accepted ? form.ChosenStatus() : QString();
}

QString ChooseBatchStatus(const QStringList& items, const TDataSet& listed, const StatusMoveRule& moves)
{
    const int status = listed.fieldIndex("STATUS");
    const auto statusAt = [&](int row) { return listed.cellValue(row, status).toString().trimmed(); };
    const QString chosen = ChooseStatus(items, listed.recNo() >= 0 ? statusAt(listed.recNo()) : QString());
    if (chosen.isEmpty())
        return {};
    int changed = 0;
    for (int row = 0; row < listed.recordCount(); ++row)
        changed += (moves ? moves(statusAt(row), chosen) : statusAt(row) != chosen) ? 1 : 0;
    return AskYesNo(QString("将 %1 条记录设置为 %2").arg(changed).arg(chosen)) ? chosen : QString();
}
