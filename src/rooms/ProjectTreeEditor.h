#pragma once
// Editing the property-project tree of the rooms window: a project added under the chosen node (at
// most four levels), renamed or given a new order number, or deleted, through the tree's pop-up
// menu and the button that pops it up. Ids and order numbers are drawn for the parent when the
// project is added; the delete checks the stored tree and the project's records, not the tree shown.

#include "framework/dataset/UpdateSql.h"

#include <QObject>
#include <QString>
#include <functional>

class QAction;
class QMenu;
class QToolButton;
class QTreeWidgetItem;
class QWidget;
class TKXQuery;
class TKXTreeView;
class TSetRoomTypeForm;

class TProjectTreeEditor : public QObject {
    Q_OBJECT
public:
    // Fills the menu with the three commands; `addRight` tells whether the window's user may edit.
    TProjectTreeEditor(QWidget* window, TKXTreeView* tree, QMenu* menu, QToolButton* menuButton,
                       std::function<bool()> addRight);

    TKXQuery* QyRoomType;
    QAction* MenuItem1;
    QAction* MenuItem2;
    QAction* MenuItem3;
    // Runs after every stored change, for the kept project pickers to read the tree again.
    std::function<void()> OnProjectsChanged;

    // The menu items and the button follow the add right.
    void EnableByAddRight(bool add);

    void MenuItem1Click();
    void MenuItem2Click();
    void MenuItem3Click();
    void SpeedButton8Click();

    // A new project under `parent` through the project dialog; the new node, or null when it was
    // not saved (`cancelled` tells whether the dialog was closed without OK).
    QTreeWidgetItem* AddChildProject(QTreeWidgetItem* parent, bool* cancelled = nullptr);
    void ProjectsChanged();

private:
    // The selected project node; null, after the refusal, when the root or nothing is selected.
    QTreeWidgetItem* SelectedProject();
    void OpenRoomType(const QString& projectId);
    void SetInsertRules(const QString& parentId);
    // Writes the dialog's texts into the record being added or edited and saves it; true when saved.
    bool SaveFromDialog(const TSetRoomTypeForm& dialog);
    void HoldNewProjectsParent();

    QWidget* m_window;
    TKXTreeView* m_tree;
    QMenu* m_menu;
    QToolButton* m_menuButton;
    std::function<bool()> m_addRight;
    TUpdateSql m_updateSql;
    QString m_parentId;  // of the project being added
    // The creation stamps as they stood when the window was created.
    QString m_createName;
    QString m_createDate;
};
