#pragma once
// The lists of one employee's documents and of his pictures, opened for the current employee of
// the employee list; their edit windows work on the list's query.

#include "component/kind/AttachmentListForm.h"

class TEmployeeAttachmentListForm : public TAttachmentListForm {
    Q_OBJECT
public:
    TEmployeeAttachmentListForm(AttachmentSpec spec, QWidget* owner = nullptr);

protected:
    std::unique_ptr<TAttachmentEditForm> CreateEditWindow() override;
};

// "员工电子文档保存浏览窗口" and "员工图片资料保存浏览窗口".
std::unique_ptr<TEmployeeAttachmentListForm> CreateEmployeeFileList(QWidget* owner = nullptr);
std::unique_ptr<TEmployeeAttachmentListForm> CreateEmployeePictureList(QWidget* owner = nullptr);
