#include "edifices/RoomProjectForm.h"

#include "component/find/FindFormDialog.h"
#include "component/kind/KindListSetup.h"
#include "component/kind/SteppingAttachments.h"
#include "component/tree/KXTreeView.h"
#include "edifices/EdificeAttachments.h"
#include "edifices/EdificeKind.h"
#include "edifices/EdificeWorksHook.h"
#include "component/kind/ButtonHeld.h"
#include "foundation/MessageBoxes.h"
#include "foundation/SessionCaptions.h"
#include "foundation/SysOptions.h"
#include "framework/KXQuery.h"
#include "framework/dataset/DataSet.h"

#include <QHBoxLayout>
#include <QRadioButton>
#include <QToolButton>
#include <QTreeWidgetItem>
#include <QVBoxLayout>

namespace {

ModuleListSpec roomProjectSpec()
{
    // The word that names an edifice is the office's option.
    GEdificeWord = ReadSysOption(SysOption::EdificeWord).trimmed();
    if (GEdificeWord.isEmpty())
        GEdificeWord = "物业";
    EdificeKind().followTitle();
    ModuleListSpec spec;
    spec.caption = GProjectTitle + "管理窗口";
    spec.findCaption = GEdificeWord;
    spec.groupName = "物业日常管理";
    spec.programName = GProjectManageTitle;
    spec.firstLevelOnly = true;
    spec.findAtFirstShow = false;
    spec.closeOnFailedSetUp = true;
    return spec;
}

QString edificeName(TDataSet& edifices) { return edifices.fieldByName("EDIFICE_NAME").asString(); }

}  // namespace

TRoomProjectForm::TRoomProjectForm(QWidget* owner) : TModuleListWindow(EdificeKind(), roomProjectSpec(), owner)
{
    const auto stripButton = [this](const char* name, const QString& caption) {
        auto* button = new QToolButton(Panel1);
        button->setObjectName(name);
        button->setText(caption);
        button->setCursor(Qt::PointingHandCursor);
        button->setAutoRaise(true);
        button->setFixedWidth(137);
        return button;
    };
    SpeedButton4 = stripButton("SpeedButton4", "相关电子文档资料");
    SpeedButton2 = stripButton("SpeedButton2", "相关电子图片资料");
    SpeedButton3 = stripButton("SpeedButton3", "相关维修工程资料");
    // The works of an edifice, once the works are installed.
    SpeedButton3->setEnabled(bool(EdificeWorksWindowOf()));
    connect(SpeedButton4, &QToolButton::clicked, this, [this] { RunGuarded([this] { SpeedButton4Click(); }); });
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { RunGuarded([this] { SpeedButton3Click(); }); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { RunGuarded([this] { SpeedButton2Click(); }); });
    auto* strip = new QHBoxLayout;
    strip->addStretch();
    for (QToolButton* button : {SpeedButton4, SpeedButton2, SpeedButton3})
        strip->addWidget(button);
    strip->addStretch();
    ListSide->addLayout(strip);

    RadioButton1 = new QRadioButton(Panel1);
    RadioButton1->setObjectName("RadioButton1");
    RadioButton1->setChecked(true);
    RadioButton2 = new QRadioButton(Panel1);
    RadioButton2->setObjectName("RadioButton2");
    // The works page comes with the works.
    RadioButton2->setEnabled(false);
    auto* pages = new QHBoxLayout;
    pages->addStretch();
    pages->addWidget(RadioButton1);
    pages->addSpacing(40);
    pages->addWidget(RadioButton2);
    pages->addStretch();
    ListSide->addLayout(pages);
    ShowPageCaptions();
}

void TRoomProjectForm::ShowPageCaptions()
{
    RadioButton1->setText("显示编辑" + GEdificeWord + "资料");
    RadioButton2->setText("显示浏览" + GProjectTitle + "资料");
}

void TRoomProjectForm::FollowTitle()
{
    // The designer's title button may have renamed the edifice word.
    EdificeKind().followTitle();
    setWindowTitle(GProjectTitle + "管理窗口");
    FindFormDialog->Caption = GEdificeWord;
    ShowPageCaptions();
}

bool TRoomProjectForm::TreeHasProjects()
{
    QTreeWidgetItem* root = KXTreeView->RootNode();
    if (!root)
        return false;
    KXTreeView->expandItem(root);
    for (int n = 0; n < root->childCount(); ++n) {
        if (!TKXTreeView::IsPlaceholder(root->child(n)))
            return true;
    }
    return false;
}

void TRoomProjectForm::OpenEditor(bool add)
{
    if (Query->isEditing() || !Query->GetActive())
        return;
    if (!TreeHasProjects()) {
        ShowInfoBox("必须先在物业资料录入编辑窗口录入房产项目资料");
        return;
    }
    if (!KXTreeView->currentItem()) {
        ShowInfoBox("必须选择一个物业项目节点");
        return;
    }
    if (!add && Query->isEmpty()) {
        ShowInfoBox(KindText(Kind, Kind.messages.emptyListEdit));
        return;
    }
    // A chosen project owns what is added under it; at the root the editor asks for one.
    OwnerValues start;
    if (ProjectId != kTreeRootId)
        start = {{"ROOM_TYPE_ID", ProjectId}, {"ROOM_TYPE_NAME", ProjectName}};
    RunKindEditor(Kind, *Query, Rights, Definitions, add, {}, MaySeeAll(), {start, &EmployeePicker, {}});
}

void TRoomProjectForm::SpeedButton4Click()
{
    ShowSteppingAttachments(EdificeDocumentSpec(), *Query,
                            {edificeName, "没有" + GEdificeWord + "记录,不能有" + GEdificeWord + "电子文档", Rights.Add,
                             SpeedButton4, this});
}

void TRoomProjectForm::SpeedButton2Click()
{
    ShowSteppingAttachments(EdificePictureSpec(), *Query,
                            {edificeName, "没有" + GEdificeWord + "记录,不能有" + GEdificeWord + "图片资料", Rights.Add,
                             SpeedButton2, this});
}

void TRoomProjectForm::SpeedButton3Click()
{
    const EdificeWorksWindow works = EdificeWorksWindowOf();
    if (!works || Query->isEditing())
        return;
    if (!Query->GetActive() || Query->isEmpty()) {
        ShowInfoBox("没有" + GEdificeWord + ",不能有" + GProjectTitle);
        return;
    }
    WithButtonHeld(SpeedButton3, [&] { works(this, *Query, Rights); });
    SpeedButton3->setText(GProjectTitle + "录入编辑");
}
