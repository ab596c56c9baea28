/*
 * Shows the product name, the program version and the company name in a small dialog of fixed
 * size, with one button that closes it.
 */
#include "shell/AboutForm.h"

#include "foundation/ProgramVersion.h"
#include "foundation/SessionWorkstation.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TAboutForm::TAboutForm(QWidget* parent) : QDialog(parent)
{
    setObjectName("AboutForm");
    setWindowTitle("关于");
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel("物业管理系统", this);
    QFont font = title->font();
    font.setPointSize(16);
    font.setBold(true);
    title->setFont(font);
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);
    auto* version = new QLabel("版本 " + ProgramVersion(), this);
    version->setObjectName("LabelVersion");
    version->setAlignment(Qt::AlignCenter);
    layout->addWidget(version);
    // Version and company are read once, during construction; a dialog already built does not
    // follow a later change of GCompanyName.
    auto* company = new QLabel(GCompanyName, this);
    company->setObjectName("LabelCompany");
    company->setAlignment(Qt::AlignCenter);
    layout->addWidget(company);
    auto* ok = new QPushButton("确定", this);
    ok->setObjectName("OKButton");
    // Closing by the button gives Accepted, though the dialog returns no data.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignCenter);
    setFixedSize(320, 180);
}
