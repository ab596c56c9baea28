/*
 * Runs one window in which two pages share a project tree and a set of command buttons. The
 * edifice page is the inherited list, and the works page is a second list window made by the
 * installed hook and embedded here. The checked radio button is the only record of which page is
 * shown: WorksShown reads it, and each command asks WorksShown before acting on this list or
 * passing the call to Works. The hook is read once in the constructor, so works installed later do
 * not give an open window its works page.
 */
#include "edifices/RoomProjectForm.h"

#include "component/find/FindFormDialog.h"
#include "component/kind/KindListSetup.h"
#include "component/edit/KX3DLabel.h"
#include "component/grid/KXNDBGrid.h"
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

// Runs while the base class is being constructed, so the global edifice word is already settled
// when the constructor body builds captions from it. An option holding only blanks trims to empty
// and falls back to the default word.
ModuleListSpec roomProjectSpec()
{
    // The word that names an edifice is the office's option.
    GEdificeWord = ReadSysOption(SysOption::EdificeWord).trimmed();
    if (GEdificeWord.isEmpty())
        GEdificeWord = "物业";
    // Called after the word is set, so that a title built from it picks up the new value.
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
    // The buttons start out under Panel1 because Panel6 does not exist yet; the loop below moves
    // them into it.
    SpeedButton4 = stripButton("SpeedButton4", "相关电子文档资料");
    SpeedButton2 = stripButton("SpeedButton2", "相关电子图片资料");
    SpeedButton3 = stripButton("SpeedButton3", "相关维修工程资料");
    // The works of an edifice, once the works are installed.
    SpeedButton3->setEnabled(bool(EdificeWorksOf().window));
    connect(SpeedButton4, &QToolButton::clicked, this, [this] { RunGuarded([this] { SpeedButton4Click(); }); });
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { RunGuarded([this] { SpeedButton3Click(); }); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { RunGuarded([this] { SpeedButton2Click(); }); });
    Panel6 = new QWidget(Panel1);
    Panel6->setObjectName("Panel6");
    auto* strip = new QHBoxLayout(Panel6);
    strip->setContentsMargins(0, 0, 0, 0);
    strip->addStretch();
    for (QToolButton* button : {SpeedButton4, SpeedButton2, SpeedButton3}) {
        button->setParent(Panel6);
        strip->addWidget(button);
    }
    strip->addStretch();
    ListSide->addWidget(Panel6);

    if (const auto& page = EdificeWorksOf().page) {
        // Created hidden, which matches RadioButton1 being checked at the start.
        Works = page(Panel1);
        Works->hide();
        ListSide->addWidget(Works, 1);
    }

    RadioButton1 = new QRadioButton(Panel1);
    RadioButton1->setObjectName("RadioButton1");
    RadioButton1->setChecked(true);
    RadioButton2 = new QRadioButton(Panel1);
    RadioButton2->setObjectName("RadioButton2");
    // The works page comes with the works.
    RadioButton2->setEnabled(Works != nullptr);
    // One connection serves both directions. The two buttons share a parent and are therefore
    // exclusive, so choosing RadioButton1 unchecks this one and sends toggled(false).
    connect(RadioButton2, &QRadioButton::toggled, this,
            [this](bool works) { RunGuarded([this, works] { ShowPage(works); }); });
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

// The tree outlives this part of the window: its handler, which lists the works, goes first.
TRoomProjectForm::~TRoomProjectForm() { KXTreeView->OnChange = nullptr; }

void TRoomProjectForm::FormCreate()
{
    TModuleListWindow::FormCreate();
    // A chosen node lists the shown page's records.
    const auto listEdifices = KXTreeView->OnChange;
    // The inherited handler is copied first because this assignment replaces it. It still runs
    // before ListWorks, so the edifice list goes on following the tree even while the works page
    // is shown.
    KXTreeView->OnChange = [this, listEdifices](QTreeWidgetItem* node) {
        if (listEdifices)
            listEdifices(node);
        RunGuarded([this] { ListWorks(); });
    };
}

// The null test comes first, so callers may use Works without a check of their own whenever this
// returns true.
bool TRoomProjectForm::WorksShown() const { return Works && RadioButton2->isChecked(); }

// Called from the radio button's toggled signal, which Qt sends after the checked state has
// changed. ListWorks below depends on that, because it does nothing unless WorksShown is already
// true.
void TRoomProjectForm::ShowPage(bool works)
{
    if (works && !Works)
        return;
    for (QWidget* edificePage : {static_cast<QWidget*>(KX3DLabel1), static_cast<QWidget*>(DBGrid1), Panel6})
        edificePage->setVisible(!works);
    // Both pointers must change together; otherwise the record buttons would act on one list while
    // the move buttons stepped through the other.
    EditQuery = works ? Works->Query : Query;
    NavQuery = EditQuery;
    // The works are read before the page becomes visible, so it does not appear with the previous
    // project's rows.
    if (works)
        ListWorks();
    if (Works)
        Works->setVisible(works);
}

void TRoomProjectForm::ListWorks()
{
    // Tree changes are ignored while the edifice page is shown. Nothing is lost by that, since
    // ShowPage lists the works again when the page is turned.
    if (!WorksShown())
        return;
    QTreeWidgetItem* node = KXTreeView->currentItem();
    // With no current node the level is passed as 0.
    Works->ListProject(ProjectId, ProjectName, node ? TKXTreeView::Level(node) : 0);
}

// This and the check, find and print commands are split the same way: the works page handles the
// click with its own method, the edifice page with the inherited one. A new command that acts on
// records needs the same split, or it would act on the hidden edifices.
void TRoomProjectForm::button_deleteClick()
{
    if (WorksShown())
        Works->button_deleteClick();
    else
        TModuleListWindow::button_deleteClick();
}

void TRoomProjectForm::button_checkClick()
{
    if (WorksShown())
        Works->button_checkClick();
    else
        TModuleListWindow::button_checkClick();
}

void TRoomProjectForm::button_findClick()
{
    if (WorksShown())
        Works->button_findClick();
    else
        TModuleListWindow::button_findClick();
}

void TRoomProjectForm::button_printClick()
{
    if (WorksShown())
        Works->button_printClick();
    else
        TModuleListWindow::button_printClick();
}

void TRoomProjectForm::Button_OtherClick()
{
    if (!WorksShown()) {
        TModuleListWindow::Button_OtherClick();
        return;
    }
    Works->Button_OtherClick();
    // The designer may have renamed the works, and with them the program whose rights apply.
    setWindowTitle(GProjectTitle + "管理窗口");
    ProgramName = GProjectManageTitle;
    ShowPageCaptions();
}

void TRoomProjectForm::OpenEditor(bool add)
{
    // The two tree checks come before the page is considered, so adding or editing a work also
    // needs a project in the tree and a chosen node.
    if (!TreeHasProjects()) {
        ShowInfoBox("必须先在物业资料录入编辑窗口录入房产项目资料");
        return;
    }
    if (!KXTreeView->currentItem()) {
        ShowInfoBox("必须选择一个物业项目节点");
        return;
    }
    if (WorksShown()) {
        if (add)
            Works->button_addClick();
        else
            Works->button_editClick();
        return;
    }
    // Asked for edifices only; on the works page the call has already gone to the click handler of
    // Works.
    if (!MayOpenEditor(add))
        return;
    // A chosen project owns what is added under it; at the root the editor asks for one.
    OwnerValues start;
    // With a project chosen, the editor starts with both its id and its name filled in. At the
    // root the list stays empty.
    if (ProjectId != kTreeRootId)
        start = {{"ROOM_TYPE_ID", ProjectId}, {"ROOM_TYPE_NAME", ProjectName}};
    RunKindEditor(Kind, *Query, Rights, Definitions, add, {}, MaySeeAll(), {start, &EmployeePicker, {}});
}

void TRoomProjectForm::SpeedButton4Click()
{
    // Receives the list's own query, so stepping there moves the current row here. The name is
    // passed as a function of the data set, not as text, so it can be read again for each row
    // reached.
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
    const auto& works = EdificeWorksOf().window;
    // The works window may step the edifices, which must not happen under an unsaved edit, so the
    // click is ignored while the query is editing.
    if (!works || Query->isEditing())
        return;
    // A closed query is treated like an empty one, and its activity is tested first so that
    // isEmpty is asked only of an open query.
    if (!Query->GetActive() || Query->isEmpty()) {
        ShowInfoBox("没有" + GEdificeWord + ",不能有" + GProjectTitle);
        return;
    }
    WithButtonHeld(SpeedButton3, [&] { works(this, *Query, Rights); });
    SpeedButton3->setText(GProjectTitle + "录入编辑");
}
