#pragma once
// Picks a first-level income and expense type. The list is read when the window is made, so the
// creator hands in whether every type is shown.

#include <QDialog>
#include <QString>

class QTreeWidgetItem;
class TKXTreeView;

class TSelectMoneyTypeRootForm : public QDialog {
    Q_OBJECT
public:
    // Without `showAllTypes` a user who is not a system user sees the types his rights allow.
    explicit TSelectMoneyTypeRootForm(bool showAllTypes = false, QWidget* parent = nullptr);

    const bool ShowAllTypes;

    // Set by OK: the chosen node's level (0 for a first-level type), id and name.
    int SelectedLevel = 0;
    QString SelectedTypeId;
    QString SelectedTypeName;

    TKXTreeView* KXTreeView() const { return m_tree; }

private:
    void FormCreate();
    void Button_okClick();
    void KXTreeViewCollapsing(QTreeWidgetItem* node);

    TKXTreeView* m_tree;
};
