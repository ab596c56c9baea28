#pragma once
// The members of every room the user may see, read-only: found by the design's fields and by the
// room's status and place, listed by project and ordered by room, following the design.

#include "component/kind/ModuleListWindow.h"

class QPushButton;

inline constexpr const char* kQueryClientFamilyFormKey = "QueryClientFamilyForm";

class TQueryClientFamilyForm : public TModuleListWindow {
    Q_OBJECT
public:
    explicit TQueryClientFamilyForm(QWidget* owner = nullptr);

    QPushButton* Button_Room;     // "相关物业资料"
    QPushButton* Button_File;     // "相关电子文档资料"
    QPushButton* Button_Picture;  // "相关图片资料"

    void FormCreate() override;
    // The card of the current member's room, stepping the members.
    void OpenRoomCard();
    // The current member's documents or pictures, to browse, view and export only.
    void OpenAttachments(bool pictures);

protected:
    ColumnSet BuildListColumns(const QList<UserFieldDefinition>& rows) override;
};
