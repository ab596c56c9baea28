#pragma once
// The maintenance-works window: the tree of first-level projects on the left and, on the right,
// one of two pages chosen with the radio buttons at the bottom. The edifice page lists the
// buildings of the chosen project (or of all the user's projects at the root): they are added
// under a project and numbered within it, changed in their editor, audited, deleted when no work
// names them, printed, and their documents and pictures kept; a system user designs their fields.
// The works page holds the maintenance works on those buildings.

#include "component/kind/ModuleListWindow.h"

class QRadioButton;

inline constexpr const char* kRoomProjectFormKey = "RoomProjectForm";

class TRoomProjectForm : public TModuleListWindow {
    Q_OBJECT
public:
    explicit TRoomProjectForm(QWidget* owner = nullptr);
    ~TRoomProjectForm() override;

    QToolButton* SpeedButton2;  // "相关电子图片资料"
    QToolButton* SpeedButton3;  // "相关维修工程资料"
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QWidget* Panel6;  // the edifice page's buttons under its grid
    // The works page, once the works are installed; none before.
    TModuleListWindow* Works = nullptr;

    // The works page is shown: the commands act on the works.
    bool WorksShown() const;

    // The documents and the pictures of the current edifice, stepping through the edifices.
    void SpeedButton4Click();
    void SpeedButton2Click();
    // The works of the current edifice, stepping through the edifices.
    void SpeedButton3Click();

    void FormCreate() override;
    void button_deleteClick() override;
    void button_checkClick() override;
    void button_findClick() override;
    void button_printClick() override;
    void Button_OtherClick() override;

protected:
    void OpenEditor(bool add) override;
    void FollowTitle() override;

private:
    void ShowPageCaptions();
    // Shows the edifice page or the works page; the record and move buttons follow its list.
    void ShowPage(bool works);
    // The works page lists the works of the tree's chosen node.
    void ListWorks();
};
