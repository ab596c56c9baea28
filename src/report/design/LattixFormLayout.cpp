// The report designer's window: its menus, tool bars and field lists and their wiring; what the
// commands do is in LattixForm.cpp, reading and storing templates in LattixStore.cpp.
#include "report/design/LattixForm.h"

#include "report/ReportPrinting.h"
#include "report/design/CellFormatting.h"
#include "report/design/StartTemplateFile.h"
#include "report/design/TableEditing.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QFontComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Percentage points added or taken by one zoom command: from a fitted 54 the next step up is 64.
// ApplyZoom bounds the result.
constexpr int kZoomStep = 10;

// The parent owns the button. Callers connect to clicked, which setChecked does not emit, so
// showing a cell's format through these buttons does not apply it again.
QToolButton* toggle(QWidget* parent, const char* name, const QString& text)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(text);
    button->setCheckable(true);
    return button;
}

}  // namespace

// The order of construction matters. The menus take pointers into ReportControl1, so it is created
// first; the tool bars reuse the actions made by buildMenus, so they follow the menus; and the
// signals are connected once the tool bar widgets that selectionChanged fills exist.
TLattixForm::TLattixForm(QWidget* owner) : QDialog(owner)
{
    setObjectName("LattixForm");
    setWindowTitle(kNoTemplateCaption);
    // Maximised where a window manager does it; within the screen where none does.
    resize(1032, 767);
    // On a screen with 1024 by 728 available, the size becomes 1024 by 728; a larger screen leaves
    // it as it is.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        resize(size().boundedTo(screen->availableSize()));
    setWindowState(Qt::WindowMaximized);
    setSizeGripEnabled(true);
    QFont dialogFont("宋体");
    dialogFont.setPointSize(9);
    setFont(dialogFont);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Created without a parent; the scroll area takes ownership in setWidget below.
    ReportControl1 = new TReportControl;
    buildMenus();
    layout->setMenuBar(MenuBar);
    buildToolBars(layout);
    auto* body = new QHBoxLayout;
    layout->addLayout(body, 1);
    body->addWidget(buildFieldPanel());
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName("ScrollBox1");
    m_scroll->setAlignment(Qt::AlignCenter);
    m_scroll->setBackgroundRole(QPalette::Dark);
    // The scroll area is not set to resize its widget, so the control keeps the size that page and
    // zoom give it and scroll bars appear when it does not fit.
    m_scroll->setWidget(ReportControl1);
    body->addWidget(m_scroll, 1);

    // Connected before a start file is opened. Should loading send Changed, loadBody still ends
    // with the template marked as saved.
    connect(ReportControl1, &TReportControl::Changed, this, &TLattixForm::changed);
    connect(ReportControl1, &TReportControl::SelectionChanged, this, &TLattixForm::selectionChanged);
    // The result is not needed: when the file cannot be opened, the window simply comes up without
    // a template.
    if (const QString file = StartTemplateFile(); !file.isEmpty())
        OpenTemplateFile(file);
    // Without a printer the optional is empty and the model gets a null pointer. The pointer
    // refers to this local value, so it is good only for the call. The model is brought up to date
    // first, then the control that shows it.
    const auto printer = CurrentPrinterPage();
    ReportControl1->Model.UpdatePageSize(printer ? &*printer : nullptr);
    ReportControl1->UpdatePageSize();
}

// The window owns the action, and the lambda keeps its own copy of the function, so callers can
// pass a temporary. The object name is the action's stable handle, independent of its translated
// or abbreviated text.
QAction* TLattixForm::command(const char* name, const QString& text, std::function<void()> run)
{
    auto* action = new QAction(text, this);
    action->setObjectName(name);
    connect(action, &QAction::triggered, this, [run] { run(); });
    return action;
}

void TLattixForm::buildMenus()
{
    MenuBar = new QMenuBar(this);
    Open1 = command("Open1", "打开(&O)", [this] { openTemplate(); });
    Open1->setShortcut(QKeySequence("Ctrl+O"));
    Open1->setToolTip("打开report文件");
    Close1 = command("Close1", "关闭(&C)", [this] { closeTemplate(); });
    Close1->setToolTip("关闭当前文件");
    Save1 = command("Save1", "保存", [this] { Save(); });
    // F2 saves in place, while Ctrl+S below belongs to Save As.
    Save1->setShortcut(QKeySequence(Qt::Key_F2));
    SaveAs1 = command("SaveAs1", "另存为(&S)", [this] { SaveAs(); });
    SaveAs1->setShortcut(QKeySequence("Ctrl+S"));
    Margin1 = command("Margin1", "报表属性设置(&M)", [this] { margins(); });
    Margin1->setToolTip("打印设置");
    // Leaves through CloseDesigner, as the window's own close does by way of reject, so both ask
    // about unsaved changes.
    Exit1 = command("Exit1", "退出(&X)", [this] { CloseDesigner(); });
    Exit1->setShortcut(QKeySequence("Alt+F4"));
    QMenu* file = MenuBar->addMenu("文件(&F)");
    file->addActions({Open1, Close1, Save1, SaveAs1, Margin1, Exit1});

    // Both point at members of ReportControl1 and stay valid as long as the control does, also
    // when another template is loaded into it. The lambdas below copy the pointers, not what they
    // point to.
    TReportTemplate* model = &ReportControl1->Model;
    TCellSelection* selection = &ReportControl1->Selection;
    NewTable1 = command("NewTable1", "新建表格(&N)", [this] { newTable(); });
    NewTable1->setShortcut(QKeySequence("Ctrl+N"));
    // The table commands share this pattern: the editing function returns whether it did anything,
    // and change closes the cell editor before it and marks the template afterwards. Calling an
    // editing function directly would skip both.
    InsertLine1 = command("InsertLine1", "插入行(&I)", [=, this] { change([=] { return InsertLine(*model, *selection); }); });
    InsertLine1->setToolTip("插入一行表格");
    AddLine1 = command("AddLine1", "添加行(&A)", [=, this] { change([=] { return AddLine(*model, *selection); }); });
    AddLine1->setToolTip("添加一行表格");
    DeleteLine1 = command("DeleteLine1", "删除行(&D)", [=, this] { change([=] { return DeleteLine(*model, *selection); }); });
    DeleteLine1->setToolTip("删除一行表格");
    InsertCell1 = command("InsertCell1", "插入单元格", [=, this] { change([=] { return InsertCell(*model, *selection); }); });
    InsertCell1->setToolTip("插入一个单元格");
    AddCell1 = command("AddCell1", "添加单元格", [=, this] { change([=] { return AddCell(*model, *selection); }); });
    DeleteCell1 = command("DeleteCell1", "删除单元格", [=, this] { change([=] { return DeleteCell(*model, *selection); }); });
    Combine1 = command("Combine1", "合并单元格(&C)", [=, this] { change([=] { return CombineCells(*model, *selection); }); });
    // The split into a chosen number of parts first needs a dialog, so it goes through a method of
    // its own, which calls change itself.
    VSplit1 = command("VSplit1", "纵向拆分单元格", [this] { vsplit(); });
    Split1 = command("Split1", "拆分单元格(&L)", [=, this] { change([=] { return SplitCell(*model, *selection); }); });
    Border1 = command("Border1", "边框线", [this] { borders(); });
    Border1->setToolTip("单元格边框设置");
    Diagonal1 = command("Diagonal1", "斜线", [this] { diagonals(); });
    Diagonal1->setToolTip("单元格斜线设置");
    Font1 = command("Font1", "字体...", [this] { font(); });
    Font1->setToolTip("字体设置");
    Color1 = command("Color1", "颜色...", [this] { colours(); });
    Color1->setToolTip("单元格颜色设置");
    QMenu* table = MenuBar->addMenu("表格(&T)");
    table->addActions({NewTable1, InsertLine1, AddLine1, DeleteLine1, InsertCell1, AddCell1, DeleteCell1, Combine1,
                       VSplit1, Split1, Border1, Diagonal1, Font1, Color1});

    // The actions from here on are in no menu; the tool bar is where the user finds them.
    Preview1 = command("Preview1", "打印预览", [this] { runReport(true); });
    Print1 = command("Print1", "打印", [this] { runReport(false); });
    ZoomFit1 = command("ZoomFit1", "适合窗口", [this] { FitZoom(); });
    ZoomFit1->setToolTip("缩放为窗口大小");
    // Steps from the bounded percentage in use, so pressing on at a limit has no effect and the
    // first step back works at once.
    ZoomIn1 = command("ZoomIn1", "放大", [this] { ApplyZoom(ZoomPercent + kZoomStep); });
    ZoomOut1 = command("ZoomOut1", "缩小", [this] { ApplyZoom(ZoomPercent - kZoomStep); });
    FillPicture1 = command("FillPicture1", "填图片", [this] { fillPicture(); });
    ClearPicture1 = command("ClearPicture1", "清图片", [this] { clearPicture(); });
    // Also attached to the window, so that their shortcuts do not depend on a menu or tool bar
    // being shown.
    for (QAction* action : {Open1, Close1, Save1, SaveAs1, Margin1, Exit1, NewTable1, Preview1, Print1})
        addAction(action);
}

void TLattixForm::buildToolBars(QVBoxLayout* layout)
{
    auto* first = new QToolBar(this);
    first->setObjectName("ToolBar1");
    // Tool bar buttons show the icon text, while the menu keeps the full one. The second
    // abbreviation belongs to VSplit1; Split1 is offered in the menu alone.
    Combine1->setIconText("合");
    VSplit1->setIconText("拆");
    // These are the same action objects as in the menus, so a change to one, such as disabling it,
    // shows in both places.
    first->addActions({Open1, NewTable1, Close1, Save1, Margin1, Preview1, Print1});
    first->addSeparator();
    first->addActions({InsertLine1, AddLine1, DeleteLine1, AddCell1, InsertCell1, DeleteCell1, Combine1, VSplit1});
    first->addSeparator();
    first->addActions({Border1, Diagonal1, Font1, Color1, ZoomFit1, ZoomIn1, ZoomOut1, FillPicture1, ClearPicture1, Exit1});
    layout->addWidget(first);

    auto* second = new QToolBar(this);
    second->setObjectName("ToolBar2");
    fontbox = new QFontComboBox(second);
    fontbox->setObjectName("fontbox");
    fontbox->setEditable(false);
    const int song = fontbox->findText("宋体");
    // Without the preferred face the second font is taken, or the only one. With no fonts at all
    // the expression gives -1, which means no choice.
    fontbox->setCurrentIndex(song >= 0 ? song : qMin(1, fontbox->count() - 1));
    fontsize = new QComboBox(second);
    fontsize->setObjectName("fontsize");
    // Sizes outside the list can be typed; LeadingPointSize makes a number of whatever the text
    // holds.
    fontsize->setEditable(true);
    fontsize->addItems({"8", "9", "10", "11", "12", "14", "16", "18", "20", "22", "24", "26", "28", "36", "48", "72"});
    fontsize->setCurrentText("9");
    bold = toggle(second, "bold", "B");
    italic = toggle(second, "italic", "I");
    underline = toggle(second, "underline", "U");
    left1 = toggle(second, "left1", "左");
    center1 = toggle(second, "center1", "中");
    right1 = toggle(second, "right1", "右");
    top1 = toggle(second, "top1", "上");
    medium1 = toggle(second, "medium1", "正");
    bottom1 = toggle(second, "bottom1", "下");
    for (const auto& buttons : {std::initializer_list<QToolButton*>{left1, center1, right1},
                                std::initializer_list<QToolButton*>{top1, medium1, bottom1}}) {
        // A button group is exclusive by default, so each direction keeps one button down. In a
        // single group, choosing a vertical alignment would release the horizontal one.
        auto* group = new QButtonGroup(second);
        for (QToolButton* b : buttons)
            group->addButton(b);
    }
    // One button of each group is down from the start, and an exclusive group does not let the
    // user release it without choosing another.
    left1->setChecked(true);
    medium1->setChecked(true);
    CellDispFormt = new QComboBox(second);
    CellDispFormt->setObjectName("CellDispFormt");
    // Editable, so a format that is not in the list can be typed, and selectionChanged can show a
    // cell's format that the list lacks.
    CellDispFormt->setEditable(true);
    CellDispFormt->addItems({"", "0", "0.0", "0.00", "0,.00", "0,.000", "0,.0000", "大写金额"});
    Lsum = new QComboBox(second);
    Lsum->setObjectName("Lsum");
    // The entries are inserted as they stand, between angle brackets. The blank first one is a
    // resting position that inserts nothing.
    Lsum->addItems({"", "单位名称", "序号", "SumPage()", "Sum()", "PageNum", "PageNum/", "PageNum-", "Date", "Time",
                    "DateTime"});
    second->addWidget(fontbox);
    second->addWidget(fontsize);
    for (QToolButton* b : {bold, italic, underline, left1, center1, right1, top1, medium1, bottom1})
        second->addWidget(b);
    second->addWidget(new QLabel("数值格式:", second));
    second->addWidget(CellDispFormt);
    second->addWidget(new QLabel("变量与函数", second));
    second->addWidget(Lsum);
    layout->addWidget(second);

    // The handlers are connected after the starting values are set, so building the bar does not
    // run them.
    connect(fontbox, &QFontComboBox::currentFontChanged, this, [this] { applyToolbarFont(); });
    connect(fontsize, &QComboBox::currentTextChanged, this, [this] { applyToolbarFont(); });
    for (QToolButton* b : {bold, italic, underline})
        connect(b, &QToolButton::clicked, this, [this] { applyToolbarFont(); });
    for (QToolButton* b : {left1, center1, right1, top1, medium1, bottom1})
        connect(b, &QToolButton::clicked, this, [this] { applyAlignment(); });
    // Reports each keystroke as well: typing "0.0" sets "0", "0." and "0.0" in turn. The flag
    // keeps selectionChanged from writing a cell's own format to the whole selection.
    connect(CellDispFormt, &QComboBox::currentTextChanged, this, [this](const QString& format) {
        if (m_updatingToolbar || ReportControl1->Selection.Empty())
            return;
        SetCellsDisplayFormat(ReportControl1->Selection, format);
        changed();
    });
    // The activated signal comes from the user's choice alone and also when the same entry is
    // chosen again, so one variable can be put into several cells in succession.
    connect(Lsum, &QComboBox::activated, this, [this](int index) {
        if (index > 0)
            insertVariable(Lsum->itemText(index));
    });
}

QWidget* TLattixForm::buildFieldPanel()
{
    auto* panel = new QWidget(this);
    panel->setObjectName("FieldPanel");
    panel->setFixedWidth(160);
    auto* layout = new QVBoxLayout(panel);
    // Both lists stay empty here; showEvent fills them once the opener has supplied the fields.
    MasterListBox = new QListWidget(panel);
    MasterListBox->setObjectName("MasterListBox");
    DetailListBox = new QListWidget(panel);
    DetailListBox->setObjectName("DetailListBox");
    MasterInsert = new QPushButton("增加主表字段", panel);
    MasterInsert->setObjectName("MasterInsert");
    MasterInsert->setToolTip("将数据字段增加到报表中");
    DetailInsert = new QPushButton("增加从表字段", panel);
    DetailInsert->setObjectName("DetailInsert");
    DetailInsert->setToolTip("将从表数据字段增加到报表中");
    layout->addWidget(new QLabel("主表数据 字段", panel));
    layout->addWidget(MasterListBox, 1);
    layout->addWidget(MasterInsert);
    layout->addWidget(new QLabel("从表数据 字段", panel));
    layout->addWidget(DetailListBox, 1);
    layout->addWidget(DetailInsert);
    // The kind of bracket is what tells a master field from a detail field in the cell's text, so
    // the two buttons must keep their own pair.
    connect(MasterInsert, &QPushButton::clicked, this, [this] { insertField(MasterListBox, "{", "}"); });
    connect(DetailInsert, &QPushButton::clicked, this, [this] { insertField(DetailListBox, "[", "]"); });
    return panel;
}
