#include "component/dialog/OpenDirDialog.h"

#include "component/dialog/DirOpenForm.h"
#include "foundation/ModalRunner.h"

#include <QDir>
#include <QLineEdit>

TOpenDirDialog::TOpenDirDialog(QObject* owner) : QObject(owner), m_window(std::make_unique<TDirOpenForm>()) {}

TOpenDirDialog::~TOpenDirDialog() = default;

bool TOpenDirDialog::Execute()
{
    m_window->setWindowTitle(DialogType == Save ? "选择要存放的目录" : "选择要保存的目录");
    m_window->setFont(LanguageFont(Language));
    return RunModal(*m_window) == QDialog::Accepted;
}

void TOpenDirDialog::GetDirectory(QString& folder) const
{
    folder = m_window->Edit1()->text().trimmed();
    const QString separator = QDir::separator();
    if (!folder.endsWith(separator))
        folder += separator;
}
