#pragma once
// The picker of a coded tree's node: the tree; "确定" (or a double click) takes the selected node,
// "关闭", Esc and the close box cancel. Callers keep one picker while they live, so that the tree
// keeps its expanded nodes and selection between uses.

#include "component/tree/CodedTreeKind.h"

#include <QDialog>
#include <QString>

class TKXTreeView;

class TSelectCodedTreeForm : public QDialog {
    Q_OBJECT
public:
    // `noneChosen` is the refusal of OK without a selected node.
    TSelectCodedTreeForm(const CodedTreeKind& kind, const QString& caption, const QString& noneChosen,
                         QWidget* parent = nullptr);

    TKXTreeView* KXTreeView;

    // Set by OK: the node's id and name; the root gives "G001" and the root's caption.
    QString SelectedTypeId;
    QString SelectedTypeName;
    int SelectedLevel = 0;
    // Off where the picked node files a record: the root is no node of its own, and OK on it is
    // refused as OK without one.
    bool RootIsAChoice = true;

private:
    void Button_okClick();

    QString m_noneChosen;
};
