#include "report/design/LattixForm.h"

#include "foundation/FileDialogs.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ModalRunner.h"
#include "report/ReportPrinting.h"
#include "report/ReportRunTime.h"
#include "report/design/CellDialogs.h"
#include "report/design/FontRecords.h"
#include "report/design/PageSettingsForm.h"
#include "report/design/StartTemplateFile.h"
#include "report/design/TableEditing.h"

#include <QAction>
#include <QBuffer>
#include <QButtonGroup>
#include <QComboBox>
#include <QFileDialog>
#include <QFontComboBox>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kZoomStep = 10;
constexpr int kZoomLow = 10;
constexpr int kZoomHigh = 400;

QToolButton* toggle(QWidget* parent, const char* name, const QString& text)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(text);
    button->setCheckable(true);
    return button;
}

}  // namespace

TLattixForm::TLattixForm(QWidget* owner) : QDialog(owner)
{
    setObjectName("LattixForm");
    setWindowTitle(kNoTemplateCaption);
    resize(1032, 767);
    setWindowState(Qt::WindowMaximized);
    setSizeGripEnabled(true);
    QFont dialogFont("宋体");
    dialogFont.setPointSize(9);
    setFont(dialogFont);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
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
    m_scroll->setWidget(ReportControl1);
    body->addWidget(m_scroll, 1);

    connect(ReportControl1, &TReportControl::Changed, this, &TLattixForm::changed);
    connect(ReportControl1, &TReportControl::SelectionChanged, this, &TLattixForm::selectionChanged);
    if (const QString file = StartTemplateFile(); !file.isEmpty())
        OpenTemplateFile(file);
    const auto printer = CurrentPrinterPage();
    ReportControl1->Model.UpdatePageSize(printer ? &*printer : nullptr);
    ReportControl1->UpdatePageSize();
}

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
    Save1->setShortcut(QKeySequence(Qt::Key_F2));
    SaveAs1 = command("SaveAs1", "另存为(&S)", [this] { SaveAs(); });
    SaveAs1->setShortcut(QKeySequence("Ctrl+S"));
    Margin1 = command("Margin1", "报表属性设置(&M)", [this] { margins(); });
    Margin1->setToolTip("打印设置");
    Exit1 = command("Exit1", "退出(&X)", [this] { CloseDesigner(); });
    Exit1->setShortcut(QKeySequence("Alt+F4"));
    QMenu* file = MenuBar->addMenu("文件(&F)");
    file->addActions({Open1, Close1, Save1, SaveAs1, Margin1, Exit1});

    TReportTemplate* model = &ReportControl1->Model;
    TCellSelection* selection = &ReportControl1->Selection;
    NewTable1 = command("NewTable1", "新建表格(&N)", [this] { newTable(); });
    NewTable1->setShortcut(QKeySequence("Ctrl+N"));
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

    Preview1 = command("Preview1", "打印预览", [this] { runReport(true); });
    Print1 = command("Print1", "打印", [this] { runReport(false); });
    ZoomFit1 = command("ZoomFit1", "适合窗口", [this] { FitZoom(); });
    ZoomFit1->setToolTip("缩放为窗口大小");
    ZoomIn1 = command("ZoomIn1", "放大", [this] { ApplyZoom(ZoomPercent + kZoomStep); });
    ZoomOut1 = command("ZoomOut1", "缩小", [this] { ApplyZoom(ZoomPercent - kZoomStep); });
    FillPicture1 = command("FillPicture1", "填图片", [this] { fillPicture(); });
    ClearPicture1 = command("ClearPicture1", "清图片", [this] { clearPicture(); });
    for (QAction* action : {Open1, Close1, Save1, SaveAs1, Margin1, Exit1, NewTable1, Preview1, Print1})
        addAction(action);
}

void TLattixForm::buildToolBars(QVBoxLayout* layout)
{
    auto* first = new QToolBar(this);
    first->setObjectName("ToolBar1");
    Combine1->setIconText("合");
    VSplit1->setIconText("拆");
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
    fontbox->setCurrentIndex(song >= 0 ? song : qMin(1, fontbox->count() - 1));
    fontsize = new QComboBox(second);
    fontsize->setObjectName("fontsize");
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
        auto* group = new QButtonGroup(second);
        for (QToolButton* b : buttons)
            group->addButton(b);
    }
    left1->setChecked(true);
    medium1->setChecked(true);
    CellDispFormt = new QComboBox(second);
    CellDispFormt->setObjectName("CellDispFormt");
    CellDispFormt->setEditable(true);
    CellDispFormt->addItems({"", "0", "0.0", "0.00", "0,.00", "0,.000", "0,.0000", "大写金额"});
    Lsum = new QComboBox(second);
    Lsum->setObjectName("Lsum");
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

    connect(fontbox, &QFontComboBox::currentFontChanged, this, [this] { applyToolbarFont(); });
    connect(fontsize, &QComboBox::currentTextChanged, this, [this] { applyToolbarFont(); });
    for (QToolButton* b : {bold, italic, underline})
        connect(b, &QToolButton::clicked, this, [this] { applyToolbarFont(); });
    for (QToolButton* b : {left1, center1, right1, top1, medium1, bottom1})
        connect(b, &QToolButton::clicked, this, [this] { applyAlignment(); });
    connect(CellDispFormt, &QComboBox::currentTextChanged, this, [this](const QString& format) {
        if (m_updatingToolbar || ReportControl1->Selection.Empty())
            return;
        SetCellsDisplayFormat(ReportControl1->Selection, format);
        changed();
    });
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
    connect(MasterInsert, &QPushButton::clicked, this, [this] { insertField(MasterListBox, "{", "}"); });
    connect(DetailInsert, &QPushButton::clicked, this, [this] { insertField(DetailListBox, "[", "]"); });
    return panel;
}

void TLattixForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (MasterListBox->count() == 0 && DetailListBox->count() == 0)
        for (const TPrintFields& field : GFIELDS) {
            if (field.Caption.isEmpty())
                continue;
            if (field.Master)
                MasterListBox->addItem(field.Caption);
            if (field.Detail)
                DetailListBox->addItem(field.Caption);
        }
    FitZoom();
}

void TLattixForm::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (isVisible())
        FitZoom();
}

void TLattixForm::FitZoom()
{
    ReportControl1->EndCellEdit();
    const TReportTemplate& model = ReportControl1->Model;
    const int h = model.PageHeight > height() - 160 ? qRound(100.0 * (height() - 160) / model.PageHeight) : 100;
    const int w = model.PageWidth > width() - 171 ? qRound(100.0 * (width() - 171) / model.PageWidth) : 100;
    ApplyZoom(qMin(h, w));
}

void TLattixForm::ApplyZoom(int percent)
{
    ZoomPercent = qBound(kZoomLow, percent, kZoomHigh);
    ReportControl1->EndCellEdit();
    ReportControl1->SetZoom(ZoomPercent);
}

void TLattixForm::change(const std::function<bool()> command)
{
    ReportControl1->EndCellEdit();
    if (command())
        changed();
}

void TLattixForm::changed()
{
    Saved = false;
    ReportControl1->update();
}

void TLattixForm::selectionChanged()
{
    TCellSelection& selection = ReportControl1->Selection;
    const TReportCell* cell = selection.LastSelectedCell;
    if (!cell || !selection.Contains(cell))
        return;
    selection.LastSelectedFont = cell->LogFont;
    // The tool bar shows the cell's format without applying it again.
    m_updatingToolbar = true;
    const int face = fontbox->findText(cell->LogFont.FaceName());
    if (face >= 0)
        fontbox->setCurrentIndex(face);
    fontsize->setCurrentText(QString::number(PointSizeOf(cell->LogFont)));
    bold->setChecked(cell->LogFont.Weight() >= 600);
    italic->setChecked(cell->LogFont.Italic());
    underline->setChecked(cell->LogFont.Underline());
    (cell->HorzAlign == 2 ? right1 : cell->HorzAlign == 1 ? center1 : left1)->setChecked(true);
    (cell->VertAlign == 2 ? bottom1 : cell->VertAlign == 1 ? medium1 : top1)->setChecked(true);
    CellDispFormt->setCurrentText(cell->Format());
    m_updatingToolbar = false;
}

bool TLattixForm::needSelection(const char* text, bool warning)
{
    if (!ReportControl1->Selection.Empty())
        return true;
    if (warning)
        ShowWarningBox(QString::fromUtf8(text));
    else
        ShowInfoBox(QString::fromUtf8(text));
    return false;
}

void TLattixForm::newTable()
{
    ReportControl1->EndCellEdit();
    TfrmNewTable dialog(this);
    if (RunModal(dialog) == QDialog::Accepted && NewTable(ReportControl1->Model, dialog.Columns(), dialog.Rows())) {
        ReportControl1->ClearSelection();
        changed();
    }
    StreamMode = false;
    FileMode = true;
    CatalogueMode = false;
    m_rowMadeHere = false;
}

void TLattixForm::borders()
{
    if (!needSelection("请选择单元格!!!", true))
        return;
    TBorderForm dialog(this);
    TCellSelection& selection = ReportControl1->Selection;
    const TReportCell* cell = selection.Contains(selection.LastSelectedCell) ? selection.LastSelectedCell : selection.First();
    dialog.SetBorders({cell->LeftLine, cell->TopLine, cell->RightLine, cell->BottomLine, cell->LeftLineWidth,
                       cell->TopLineWidth, cell->RightLineWidth, cell->BottomLineWidth});
    if (RunModal(dialog) == QDialog::Accepted)
        change([&] {
            SetCellsBorder(ReportControl1->Model, selection, dialog.Borders());
            return true;
        });
}

void TLattixForm::diagonals()
{
    if (ReportControl1->Selection.Empty())
        return;
    TDiagonalForm dialog(this);
    if (RunModal(dialog) == QDialog::Accepted)
        change([&] {
            SetCellsDiagonal(ReportControl1->Selection, dialog.Diagonal());
            return true;
        });
}

void TLattixForm::colours()
{
    if (!needSelection("请选择单元格!!!"))
        return;
    TColorForm dialog(this);
    if (RunModal(dialog) == QDialog::Accepted)
        change([&] {
            SetCellsColor(ReportControl1->Selection, dialog.TextColour, dialog.BackColour);
            return true;
        });
}

void TLattixForm::font()
{
    if (!needSelection("请选择单元格!!!"))
        return;
    const TLogFont& last = ReportControl1->Selection.LastSelectedFont;
    QFont start(last.FaceName());
    start.setPointSize(qMax(1, PointSizeOf(last)));
    start.setBold(last.Weight() >= 600);
    start.setItalic(last.Italic());
    start.setUnderline(last.Underline());
    QFontDialog dialog(start, this);
    dialog.setObjectName("FontDialog1");
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    if (RunModal(dialog) == QDialog::Accepted)
        change([&] {
            SetCellsFont(ReportControl1->Model, ReportControl1->Selection, LogFontOf(dialog.currentFont()));
            return true;
        });
    selectionChanged();
}

void TLattixForm::vsplit()
{
    if (ReportControl1->Selection.Count() != 1)
        return;
    TVSplitForm dialog(this);
    if (RunModal(dialog) == QDialog::Accepted)
        change([&] { return VSplitCell(ReportControl1->Model, ReportControl1->Selection, dialog.VSplitCount->value()); });
}

void TLattixForm::margins()
{
    ReportControl1->EndCellEdit();
    TMarginkForm dialog(ReportControl1->Model, this);
    connect(&dialog, &TMarginkForm::PageResized, this, [this] { FitZoom(); });
    if (dialog.Run())
        changed();
    FitZoom();
}

void TLattixForm::applyToolbarFont()
{
    if (m_updatingToolbar || ReportControl1->Selection.Empty())
        return;
    const TLogFont font = LogFontOf(fontbox->currentText(), LeadingPointSize(fontsize->currentText()),
                                    bold->isChecked(), italic->isChecked(), underline->isChecked());
    change([&] {
        SetCellsFont(ReportControl1->Model, ReportControl1->Selection, font);
        return true;
    });
}

void TLattixForm::applyAlignment()
{
    if (m_updatingToolbar || ReportControl1->Selection.Empty())
        return;
    const int h = right1->isChecked() ? 2 : center1->isChecked() ? 1 : left1->isChecked() ? 0 : 3;
    const int v = bottom1->isChecked() ? 2 : medium1->isChecked() ? 1 : top1->isChecked() ? 0 : 3;
    change([&] {
        SetCellsAlign(ReportControl1->Model, ReportControl1->Selection, h, v);
        return true;
    });
}

void TLattixForm::insertField(QListWidget* list, const char* open, const char* close)
{
    TCellSelection& selection = ReportControl1->Selection;
    if (!needSelection("请先选择单元格!!!"))
        return;
    if (!list->currentItem()) {
        ShowInfoBox("没有选择数据字段");
        return;
    }
    if (!selection.Contains(selection.LastSelectedCell)) {
        ShowInfoBox("请先选择单元格");
        return;
    }
    // A caption the template cannot hold would be stored as "?" and name no field any more.
    if (!IsGbkText(list->currentItem()->text())) {
        ShowInfoBox(kTextNotStorable);
        return;
    }
    ReportControl1->EndCellEdit();
    SetCellsText(selection, QString::fromUtf8(open) + list->currentItem()->text() + QString::fromUtf8(close));
    applyToolbarFont();
    ReportControl1->Model.UpdateLines();
    changed();
}

void TLattixForm::insertVariable(const QString& item)
{
    TCellSelection& selection = ReportControl1->Selection;
    if (!selection.Contains(selection.LastSelectedCell))
        return;
    ReportControl1->EndCellEdit();
    SetCellsText(selection, "<" + item + ">");
    applyToolbarFont();
    ReportControl1->Model.UpdateLines();
    changed();
}

void TLattixForm::fillPicture()
{
    if (!needSelection("请先选择单元格!!!"))
        return;
    QFileDialog dialog(this, "打开图片");
    dialog.setObjectName("OpenPictureDialog1");
    PrepareFileDialog(dialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter("Bitmaps (*.bmp *.jpg *.jpeg *.ico)");
    if (RunModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    QImage image(dialog.selectedFiles().first());
    if (image.isNull()) {
        ShowInfoBox("图片文件不能读取");
        return;
    }
    QByteArray bmp;
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    TReportCell* cell = ReportControl1->Selection.First();
    cell->Picture = bmp;
    cell->HasPicture = true;
    changed();
}

void TLattixForm::clearPicture()
{
    if (!needSelection("请先选择单元格!!!"))
        return;
    TCellSelection& selection = ReportControl1->Selection;
    TReportCell* cell = selection.Contains(selection.LastSelectedCell) ? selection.LastSelectedCell : selection.First();
    cell->Picture.clear();
    cell->HasPicture = false;
    changed();
}

void TLattixForm::runReport(bool preview)
{
    if (!PrinterInstalled()) {
        ShowInfoBox(QString::fromUtf8(kNoPrinterMessage));
        return;
    }
    TReportRunTime engine;
    engine.PrintFields = GFIELDS;
    if (!engine.LoadReportStream(body()))
        return;
    for (const auto& [name, dataSet] : DataSets)
        engine.AddDataSet(name, dataSet);
    engine.Bindings.DefaultDataSet = GMAIN_DATASET;
    engine.SetVarValue("单位名称", GCOMPANY_NAME);
    engine.ReportTitle = GPRINT_NAME;
    if (preview)
        PreviewReport(engine, true, this);
    else
        PrintReport(engine, true, this);
}
