// The window's making: its tool bar, tree, find label, grid and button strip, and its captions,
// which follow the kind's title.
#include "component/kind/ModuleListWindow.h"

#include "component/edit/KX3DLabel.h"
#include "component/find/FindFormDialog.h"
#include "component/grid/GridTableView.h"
#include "component/grid/GridBinding.h"
#include "component/grid/KXNDBGrid.h"
#include "component/tree/KXTreeView.h"
#include "component/kind/DesignChange.h"
#include "component/kind/KindAudit.h"
#include "component/kind/KindRecordStatements.h"
#include "component/pick/StaffPickers.h"
#include "foundation/NamedWidget.h"
#include "foundation/SessionWorkstation.h"
#include "framework/KXQuery.h"

#include <QAbstractItemView>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>
#include <array>

TModuleListWindow::TModuleListWindow(const KindSpec& kind, ModuleListSpec spec, QWidget* owner)
    : TKXDForm(owner), Kind(kind), Spec(std::move(spec))
{
    setObjectName(Window().formName);
    setWindowTitle(Spec.caption);
    if (Spec.embedded) {
        setWindowFlags(Qt::Widget);
        setAttribute(Qt::WA_DeleteOnClose, false);
        CoolBar1->hide();
    } else {
        FitToMainClientArea();
    }
    GroupName = Spec.groupName;
    ProgramName = Spec.programName;
    button_save->hide();
    button_cancel->hide();
    Button_Other->setText("设 置");
    button_check->setText("审核");
    button_check->show();
    // The list is stepped through from the tool bar; an embedded page is stepped by its host's.
    ShowMoveButtons(!Spec.embedded);

    Query->SetTableName(Kind.recordTable);
    Query->KEY_FIELD_NAME = Kind.keyColumns.value(0);
    // Only unaudited records are changed and deleted.
    Query->ActiveStatus = Kind.hasStatus;
    UseKindStaleTexts(Kind, *Query);
    UpdateSQL1 = KindRecordStatements(Kind);

    FindFormDialog = new TFindFormDialog(this);
    FindFormDialog->Caption = Spec.findCaption;
    // Only its being set matters: the dialog then offers its all-data choice.
    FindFormDialog->TableName = "ARCHIVE_RECORD_TABLE";

    auto* layout = new QHBoxLayout(Panel1);
    layout->setContentsMargins(0, 0, 0, 0);
    TreeSide = new QVBoxLayout;
    KXTreeView = named(new TKXTreeView(Panel1), "KXTreeView");
    KXTreeView->setMaximumWidth(220);
    KXTreeView->setVisible(!Spec.embedded);
    TreeSide->addWidget(KXTreeView, 1);
    layout->addLayout(TreeSide);

    ListSide = new QVBoxLayout;
    KX3DLabel1 = named(new TKX3DLabel(Panel1), "KX3DLabel1");
    KX3DLabel1->SetAlignment(Qt::AlignHCenter);
    KX3DLabel1->SetCaption("查找条件：");
    ListSide->addWidget(KX3DLabel1);
    DBGrid1 = named(new TKXNDBGrid(Panel1), "DBGrid1");
    DBGrid1->OrderByDescriptions = Spec.columnsInDesignOrder;
    // A user's moves of the columns are kept with the widths.
    DBGrid1->UseFieldOrder = true;
    BindGridToQuery(*DBGrid1, *Query, Window().formName, Window().layoutTable);
    DBGrid1->OnApplyCellAttr = [this](QObject*, const TGridCell& cell, TCellCanvas& canvas, QStyle::State state) {
        DBGrid1ApplyCellAttr(cell, canvas, state);
    };
    RestoreLayoutOnRightClick(*DBGrid1);
    OnRowDoubleClick(*DBGrid1, [this](int row) {
        // The editor opens on the row clicked.
        if (Query->GetActive() && !Query->isEditing())
            Query->moveTo(row);
        RunGuarded([this] { DBGrid1DblClick(); });
    });
    ListSide->addWidget(DBGrid1, 1);
    PanelShow = named(new QLabel("正在处理数据......", Panel1), "PanelShow");
    PanelShow->setAlignment(Qt::AlignCenter);
    PanelShow->hide();
    ListSide->addWidget(PanelShow);
    const auto stripButton = [this](const char* name, const QString& caption, void (TModuleListWindow::*click)()) {
        QToolButton* button = named(new QToolButton(Panel1), name);
        button->setText(caption);
        button->setCursor(Qt::PointingHandCursor);
        connect(button, &QToolButton::clicked, this, [this, click] { RunGuarded([this, click] { (this->*click)(); }); });
        return button;
    };
    if (!Spec.ownerCardCaption.isEmpty())
        SpeedButton1 = stripButton("SpeedButton1", Spec.ownerCardCaption, &TModuleListWindow::SpeedButton1Click);
    const bool records = !Spec.recordsButtonCaption.isEmpty();
    if (records)
        SpeedButton4 = stripButton("SpeedButton4", Spec.recordsButtonCaption, &TModuleListWindow::SpeedButton4Click);
    else if (Spec.documentsButton && !Kind.attachments.isEmpty())
        SpeedButton4 = stripButton("SpeedButton4", "相关电子文档资料", &TModuleListWindow::SpeedButton4Click);
    if (SpeedButton1 || SpeedButton4) {
        auto* strip = new QHBoxLayout;
        strip->addStretch();
        const auto order = records ? std::array{SpeedButton4, SpeedButton1} : std::array{SpeedButton1, SpeedButton4};
        for (QToolButton* button : order) {
            if (button)
                strip->addWidget(button);
        }
        strip->addStretch();
        ListSide->addLayout(strip);
    }
    layout->addLayout(ListSide, 1);

    connect(&DesignRegistry::instance(), &DesignRegistry::designChanged, this, [this](const QString& prefix) {
        if (prefix != Kind.prefix)
            return;
        RunGuarded([this] {
            FollowTitle();
            FollowDesignChange();
        });
    });
}

void TakeKindTitle(ModuleListSpec& spec, const KindSpec& kind)
{
    if (kind.followTitle)
        kind.followTitle();
    const QString title = KindTitle(kind);
    spec.caption = title + spec.captionTail;
    spec.findCaption = title;
    spec.programName = title + spec.programTail;
    spec.titledCaptions = true;
}

ModuleListSpec TitledModuleListSpec(const KindSpec& kind, const QString& group)
{
    ModuleListSpec spec;
    TakeKindTitle(spec, kind);
    spec.groupName = group;
    spec.firstLevelOnly = true;
    spec.documentsButton = true;
    return spec;
}

TModuleListWindow::~TModuleListWindow() = default;

void TModuleListWindow::FollowTitle()
{
    if (!Spec.titledCaptions)
        return;
    if (Kind.followTitle)
        Kind.followTitle();
    const QString title = KindTitle(Kind);
    setWindowTitle(title + Spec.captionTail);
    FindFormDialog->Caption = title + Spec.findCaptionTail;
    // The rights stay those of the renamed program.
    ProgramName = title + Spec.programTail;
    if (SpeedButton4 && !Spec.recordsButtonCaption.isEmpty())
        SpeedButton4->setText("相关" + title + "资料");
}

const KindWindow& TModuleListWindow::Window() const
{
    static const KindWindow none;
    return Spec.window < Kind.windows.size() ? Kind.windows.at(Spec.window) : none;
}
