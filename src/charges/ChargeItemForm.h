#pragma once
// The charge-items window: the charge-type tree on the left and, on the right, the items of the
// selected type and all its sub-types. Items are added and changed in the item editor; an item
// that other records name keeps its name and cannot be deleted.

#include "framework/KXDForm.h"

#include <memory>

class QPushButton;
class QTreeWidgetItem;
class TKX3DLabel;
class TKXNDBGrid;
class TKXTreeView;
class TFindFormDialog;
class TSelectChargeTypeForm;
class TSelectRegionForm;

inline constexpr const char* kChargeItemFormKey = "ChargeItemForm";

class TChargeItemForm : public TKXDForm {
    Q_OBJECT
public:
    explicit TChargeItemForm(QWidget* owner = nullptr);
    ~TChargeItemForm() override;

    TKXTreeView* KXTreeView;
    TKXNDBGrid* DBGrid1;
    TKX3DLabel* KX3DLabel1;
    QList<QPushButton*> AttachmentButtons;  // pictures, documents, note
    std::unique_ptr<TSelectChargeTypeForm> TypePicker;  // made on first use
    std::unique_ptr<TSelectRegionForm> ProjectPicker;   // the room find's, made on first use
    TFindFormDialog* RoomFind;
    QString NodeId;
    QString NodeName;

    void FormCreate() override;
    void FormShow() override;
    void button_addClick() override;
    void button_editClick() override;
    void button_deleteClick() override;
    // "移动": the current item to another type.
    void button_cancelClick() override;
    // "批处理": the current item given to, or taken from, the rooms a find selects.
    void button_saveClick() override;
    // The items through the print dialog.
    void button_printClick() override;
    void OpenAttachments(int which);
    void DBGrid1DblClick();

    // The editor on the list; opened by the commands above.
    void OpenEditor(bool autoAdd, bool autoEdit);

private:
    void KXTreeViewChange(QTreeWidgetItem* node);
    TSelectChargeTypeForm& Picker();

    QString m_listedNodeId;
};
