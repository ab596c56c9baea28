/*
 * Lets the user choose a folder from a tree that starts at the drives. The drive list, the up
 * button and selectFolder move the tree's current index, and DirectoryListBox1Change then copies
 * its path into the read-only Edit1. That box is what button_okClick checks, so a new way of
 * moving through the tree has to end in the same copy.
 */
#include "component/dialog/DirOpenForm.h"

#include "foundation/MessageBoxes.h"

#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>

TDirOpenForm::TDirOpenForm(QWidget* parent) : QDialog(parent)
{
    setObjectName("DirOpenForm");
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint);

    m_drives = new QComboBox(this);
    m_drives->setObjectName("DriveComboBox1");
    for (const QFileInfo& drive : QDir::drives())
        m_drives->addItem(drive.absoluteFilePath());

    m_model = new QFileSystemModel(this);
    // Folders only, without the "." and ".." entries; the up button does the work of "..".
    m_model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    m_model->setRootPath(QDir::rootPath());
    m_folders = new QTreeView(this);
    m_folders->setObjectName("DirectoryListBox1");
    m_folders->setModel(m_model);
    // Column 0 holds the name; the size, type and date columns of the file model are hidden.
    for (int column = 1; column < m_model->columnCount(); ++column)
        m_folders->hideColumn(column);
    m_folders->header()->hide();

    auto* up = new QPushButton("↑", this);
    up->setObjectName("SpeedButton1");
    auto* searchLabel = new QLabel("目录搜寻", this);
    searchLabel->setObjectName("Label1");
    m_edit = new QLineEdit(this);
    m_edit->setObjectName("Edit1");
    m_edit->setReadOnly(true);
    auto* nameLabel = new QLabel("目录名称", this);
    nameLabel->setObjectName("Label2");
    auto* ok = new QPushButton("确定", this);
    ok->setObjectName("button_ok");
    auto* close = new QPushButton("取消", this);
    close->setObjectName("button_close");

    auto* layout = new QGridLayout(this);
    layout->addWidget(searchLabel, 0, 0);
    layout->addWidget(m_drives, 0, 1);
    layout->addWidget(up, 0, 2);
    layout->addWidget(m_folders, 1, 0, 1, 3);
    layout->addWidget(nameLabel, 2, 0);
    layout->addWidget(m_edit, 2, 1, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(close);
    layout->addLayout(buttons, 3, 0, 1, 3);
    resize(360, 320);

    connect(m_drives, &QComboBox::currentIndexChanged, this, &TDirOpenForm::DriveComboBox1Change);
    connect(m_folders, &QTreeView::clicked, this, &TDirOpenForm::DirectoryListBox1Change);
    connect(up, &QPushButton::clicked, this, &TDirOpenForm::SpeedButton1Click);
    connect(ok, &QPushButton::clicked, this, &TDirOpenForm::button_okClick);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // The drives were added before the signal was connected, so the first one is opened by hand.
    DriveComboBox1Change();
}

void TDirOpenForm::selectFolder(const QString& path)
{
    const QModelIndex index = m_model->index(path);
    // A path the model does not know leaves the selection and Edit1 as they were.
    if (!index.isValid())
        return;
    m_folders->setCurrentIndex(index);
    m_folders->scrollTo(index);
    // Setting the index from code sends no clicked signal, so the path is copied by an explicit
    // call.
    DirectoryListBox1Change();
}

void TDirOpenForm::showEvent(QShowEvent* event)
{
    DirectoryListBox1Change();
    QDialog::showEvent(event);
}

void TDirOpenForm::DriveComboBox1Change()
{
    const QString drive = m_drives->currentText();
    if (!drive.isEmpty())
        selectFolder(drive);
}

void TDirOpenForm::DirectoryListBox1Change()
{
    const QModelIndex current = m_folders->currentIndex();
    if (current.isValid())
        m_edit->setText(QDir::toNativeSeparators(m_model->filePath(current)));
}

void TDirOpenForm::SpeedButton1Click()
{
    const QModelIndex current = m_folders->currentIndex();
    const QModelIndex parent = current.parent();
    // From C:/Data/Reports this goes to C:/Data. A drive has no parent in the tree, and neither
    // has a missing selection, so nothing changes then.
    if (parent.isValid())
        selectFolder(m_model->filePath(parent));
}

void TDirOpenForm::button_okClick()
{
    if (m_edit->text().trimmed().isEmpty()) {
        ShowInfoBox("必须选择一个目录");
        return;
    }
    accept();
}
