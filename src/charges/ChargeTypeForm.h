#pragma once
// The charge-types window: the tree of charge types on the left (at most four levels below the
// root), the selected type's name, note, order and stamps on the right. A type is added under the
// selected node with the next id and order among its siblings; a type with sub-types or with
// records that name it is not deleted.

#include "framework/KXDForm.h"

class QTreeWidgetItem;
class TKXDBEdit;
class TKXTreeView;

inline constexpr const char* kChargeTypeFormKey = "ChargeTypeForm";

class TChargeTypeForm : public TKXDForm {
    Q_OBJECT
public:
    explicit TChargeTypeForm(QWidget* owner = nullptr);

    TKXTreeView* KXTreeView;
    TKXDBEdit* KXDBEdit1;  // CHARGE_TYPE_NAME
    TKXDBEdit* KXDBEdit2;  // NOTE
    TKXDBEdit* KXDBEdit3;  // ORDER_ID
    QList<TKXDBEdit*> StampEdits;  // CREATE_NAME, CREATE_DATE, EDIT_NAME, EDIT_DATE

    void FormCreate() override;
    void FormShow() override;
    void button_addClick() override;
    void button_editClick() override;
    void button_deleteClick() override;
    void button_saveClick() override;

private:
    void OpenType(const QString& typeId);
    void KXTreeViewChange(QTreeWidgetItem* node);
    void QueryBeforePost();
    void SetInsertRules(const QString& parentId);

    QTreeWidgetItem* m_addParent = nullptr;  // the node a type being added goes under
    QString m_addParentId;
};
