#pragma once
// The charge-type picker: the charge-type tree; "确定" (or a double click) takes the selected
// node, "关闭" cancels. Callers keep one picker while they live, so that the tree keeps its
// expanded nodes and selection between uses.

#include <QDialog>
#include <QString>

class TKXTreeView;

class TSelectChargeTypeForm : public QDialog {
    Q_OBJECT
public:
    explicit TSelectChargeTypeForm(QWidget* parent = nullptr);

    TKXTreeView* KXTreeView;

    // Set by OK: the node's id and name; the root gives "G001" and the caption.
    QString SelectedTypeId;
    QString SelectedTypeName;
    int SelectedLevel = 0;

private:
    void Button_okClick();
};
