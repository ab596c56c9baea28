#pragma once
// The members of one room, opened from the rooms window on its current room: the room's list is the
// master, so that nothing is added, changed or deleted under a room in a final status, and "首条" to
// "末条" step through the rooms. Prints the room with its members.

#include "component/kind/DesignedColumns.h"
#include "component/kind/OwnerListWindow.h"

class TKXQuery;

class TSelectClientDetailForm : public TOwnerListWindow {
    Q_OBJECT
public:
    explicit TSelectClientDetailForm(QWidget* owner = nullptr);
    ~TSelectClientDetailForm() override;

    // Set by the opener before showing: the rooms' list on the room to show, and its print fields.
    TKXQuery* RoomQuery = nullptr;
    TPrintFieldsArray RoomPrintFields;

    void FormShow() override;
    void Button_PrintClick() override;
    void button_OkClick() override;
    void button_findClick() override;
    // "电子文档" (the base's button); "相关图片" is the base's button_find.
    void button_FileClick() override;

private:
    void ShowTitle();
    void OpenAttachments(bool pictures);
    // The rooms' list keeps its own status rule once this window has gone.
    bool m_roomStatusWasActive = false;
};
