/*
 * Offers the stored input method name and three blank entries in a combo box, coloured like the
 * other edit fields. Nothing is stored here: after OK the caller reads the choice from
 * KXComboBox1.
 */
#include "component/pick/SelectImesForm.h"

#include "component/dialog/DialogLayout.h"
#include "foundation/SessionAppearance.h"
#include "foundation/SessionUser.h"
#include "framework/FormControls.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TSelectImesForm::TSelectImesForm(QWidget* parent) : QDialog(parent)
{
    setObjectName("SelectImesForm");
    setWindowTitle("输入法选择窗口");
    m_list = new QComboBox(this);
    m_list->setObjectName("KXComboBox1");
    m_list->setStyleSheet(QString("QComboBox { background: %1; } QComboBox:focus { background: %2; }")
                              .arg(ColourFromTColor(GEditColor).name(), ColourFromTColor(GFocusColor).name()));
    // The first item added becomes the current one, so the box opens on the stored name, or on a
    // blank entry when none is stored. An empty name is not added, as the blanks below already
    // stand for it.
    if (!GImeName.isEmpty())
        m_list->addItem(GImeName);
    for (int i = 0; i < 3; ++i)
        m_list->addItem(QString());
    auto* label = new QLabel("输入法", this);
    label->setObjectName("Label1");
    auto* ok = new QPushButton("确定", this);
    ok->setObjectName("Button_ok");
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* close = new QPushButton("关闭", this);
    close->setObjectName("Button_Close");
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(m_list, 1);
    LayOutDialog(this, row, {ok, close});
}
