#pragma once
// Test windows over the room statuses, built only from the base windows: a list window whose add
// and edit open the edit window on its query, and whose find asks for a status name.

#include "framework/KXDForm.h"

class TKXNDBGrid;

inline const QString kRoomStatusGroup = "基本数据录入编辑";
inline const QString kRoomStatusProgram = "物业状态颜色录入编辑";

class TRoomStatusListForm : public TKXDForm {
    Q_OBJECT
public:
    explicit TRoomStatusListForm(QWidget* owner = nullptr);

    TKXNDBGrid* DBGrid1;

    void FormShow() override;
    void button_addClick() override;
    void button_editClick() override;
    void button_findClick() override;

    // Reads the statuses again, those whose name holds `nameText` when it is not empty.
    void Reopen(const QString& nameText = {});

private:
    void ShowEditWindow();
};
