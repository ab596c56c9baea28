#pragma once
// The folder window of TOpenDirDialog: a drive (root) list, the folder tree below it, one level up,
// and the chosen folder.

#include <QDialog>

class QComboBox;
class QFileSystemModel;
class QLineEdit;
class QTreeView;

class TDirOpenForm : public QDialog {
    Q_OBJECT
public:
    explicit TDirOpenForm(QWidget* parent = nullptr);

    QComboBox* DriveComboBox1() const { return m_drives; }
    QTreeView* DirectoryListBox1() const { return m_folders; }
    QLineEdit* Edit1() const { return m_edit; }
    // Selects a folder in the tree, as a click in it would.
    void selectFolder(const QString& path);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void DriveComboBox1Change();
    void DirectoryListBox1Change();
    void SpeedButton1Click();
    void button_okClick();

    QComboBox* m_drives;
    QFileSystemModel* m_model;
    QTreeView* m_folders;
    QLineEdit* m_edit;
};
