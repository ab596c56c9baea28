/*
 * Takes a workbook from the choice of file to imported rooms. OpenWorkbookFile reads the first
 * sheet into m_sheet; Button_okClick has its headers mapped, asks for confirmation and hands
 * sheet, mapping and ProjectId to ImportRoomRows. The mapping travels through the database: the
 * mapping window stores it, and it is read back just before the import. The preview model refers
 * to m_sheet without copying it, so the two have to be exchanged in step. RunRoomImport is the way
 * in and sets ProjectId before the window runs.
 */
#include "rooms/SelectRoomExcelIntoForm.h"

#include "foundation/FileDialogs.h"
#include "component/dialog/BatchRun.h"
#include "component/dialog/DialogLayout.h"
#include "component/dialog/KXThread.h"
#include "component/tree/KXTreeView.h"
#include "foundation/Errors.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ModalRunner.h"
#include "rooms/RoomForm.h"
#include "rooms/RoomImportRows.h"
#include "rooms/SelectRoomExcelFieldForm.h"

#include <QAbstractTableModel>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The sheet under its header row, read-only.
class SheetModel : public QAbstractTableModel {
public:
    explicit SheetModel(const WorkbookSheet& sheet, QObject* parent) : QAbstractTableModel(parent), m_sheet(sheet) {}
    int rowCount(const QModelIndex& parent) const override
    {
        // Sheet row 0 is the header, so a sheet of 5 rows gives 4 model rows, and model row 0 is
        // sheet row 1. The test for an empty sheet keeps the count from becoming -1.
        return parent.isValid() || m_sheet.rowCount() == 0 ? 0 : m_sheet.rowCount() - 1;
    }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : m_sheet.columnCount(); }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid())
            return {};
        return m_sheet.cell(index.row() + 1, index.column());
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        // Numbers the data rows from 1, not counting the header.
        if (orientation == Qt::Vertical)
            return section + 1;
        // An empty sheet has no row 0 to take the headers from.
        return m_sheet.rowCount() == 0 ? QVariant() : QVariant(m_sheet.cell(0, section));
    }

private:
    // A reference, not a copy: the sheet has to exist for as long as a view reads through this
    // model.
    const WorkbookSheet& m_sheet;
};

}  // namespace

TSelectRoomExcelIntoForm::TSelectRoomExcelIntoForm(QWidget* parent) : QDialog(parent)
{
    setObjectName("SelectRoomExcelIntoForm");
    setWindowTitle("物业资料从Excel文件导入窗口");
    auto* note = new QLabel("选择记录物业资料的Excel文件(为防止导入错误或重复的物业资料，建议先将物业资料导入到一个"
                            "没物业资料的物业项目里，然后再移动到选择的物业项目)",
                            this);
    note->setWordWrap(true);
    note->setStyleSheet("color: blue");
    KXComboEdit1 = new QLineEdit(this);
    KXComboEdit1->setObjectName("KXComboEdit1");
    KXComboEdit1->setReadOnly(true);
    KXComboEdit1Button = new QToolButton(this);
    KXComboEdit1Button->setObjectName("KXComboEdit1Button");
    KXComboEdit1Button->setText("...");
    connect(KXComboEdit1Button, &QToolButton::clicked, this, &TSelectRoomExcelIntoForm::KXComboEdit1ButtonClick);
    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName("DBGrid1");
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridShow = new QTableView(this);
    DBGridShow->setObjectName("DBGridShow");
    m_grids = new QStackedWidget(this);
    // A stacked widget shows the first page added to it, so the empty grid is in front until a
    // sheet opens.
    m_grids->addWidget(DBGridShow);
    m_grids->addWidget(DBGrid1);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName("ProgressBar1");
    ProgressBar1->setValue(0);
    Button_ok = DialogButton(this, "Button_ok", "开始导入", [this] { Button_okClick(); });
    Button_Close = DialogButton(this, "Button_Close", "关闭", [this] { reject(); });
    KXThread = new TKXThread(this);
    KXThread->WindowParent = this;

    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(KXComboEdit1);
    fileRow->addWidget(KXComboEdit1Button);
    auto* content = new QVBoxLayout;
    content->addWidget(note);
    content->addLayout(fileRow);
    content->addWidget(m_grids, 1);
    content->addWidget(ProgressBar1);
    LayOutDialog(this, content, {Button_ok, Button_Close});
    resize(760, 480);
}

TSelectRoomExcelIntoForm::~TSelectRoomExcelIntoForm() = default;

void TSelectRoomExcelIntoForm::KXComboEdit1ButtonClick()
{
    QFileDialog dialog(this, "选择记录客户资料的Excel文件");
    dialog.setNameFilter("Excel (*.xls *.xlsx)");
    dialog.setFileMode(QFileDialog::ExistingFile);
    PrepareFileDialog(dialog);
    if (RunModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    OpenWorkbookFile(dialog.selectedFiles().first());
}

bool TSelectRoomExcelIntoForm::OpenWorkbookFile(const QString& fileName)
{
    // The view has to let go of its model before the sheet behind it is destroyed.
    DBGrid1->setModel(nullptr);
    m_sheet.reset();
    m_grids->setCurrentWidget(DBGridShow);
    // Shown before the opening is tried, so the name stays visible after a failure. A filled name
    // is therefore no proof of an open sheet, and Button_okClick tests both.
    KXComboEdit1->setText(fileName);
    try {
        std::unique_ptr<WorkbookReader> book = OpenWorkbook(fileName);
        // Thrown so that a workbook without sheets takes the same path as an unreadable one.
        if (book->sheetNames().isEmpty())
            throw EWorkbookError("Excel文件里没有工作表");
        m_sheet = book->readSheet(0);
    } catch (const EWorkbookError& e) {
        m_sheet.reset();
        ShowInfoBox("Excel文件:" + fileName + "\n" + e.Reason + "," + "该文件打开过程发生错误,数据不能导入");
        KXComboEdit1->setFocus();
        return false;
    }
    DBGrid1->setModel(new SheetModel(*m_sheet, DBGrid1));
    m_grids->setCurrentWidget(DBGrid1);
    // A range of 0 to 0 would turn a Qt progress bar into a busy indicator. Five sheet rows give 0
    // to 4; a sheet with just its header would give 0 and is raised to 1.
    ProgressBar1->setRange(0, std::max<int>(1, m_sheet->rowCount() - 1));
    ProgressBar1->setValue(0);
    return true;
}

void TSelectRoomExcelIntoForm::Button_okClick()
{
    const auto refuse = [this](const QString& text) {
        ShowInfoBox(text);
        KXComboEdit1->setFocus();
    };
    if (KXComboEdit1->text().trimmed().isEmpty())
        return refuse("必须选择要导入物业资料的Excel文件");
    if (!m_sheet)
        return refuse("没有打开Excel文件");
    // One row is the header alone, so at least two are needed for any data.
    if (m_sheet->rowCount() < 2)
        return refuse("Excel文件里没有物业资料");
    TSelectRoomExcelFieldForm mapping(m_sheet->rowTexts(0), this);
    if (RunModal(mapping) != QDialog::Accepted) {
        // Leaving the mapping window without OK closes this window as well, with nothing imported.
        accept();
        return;
    }
    // Answering no keeps this window open, but the mapping has been stored by then and is offered
    // again next time.
    if (!AskYesNo("是否开始导入"))
        return;
    const RoomImportResult result =
        ImportRoomRows(*m_sheet, ReadRoomImportMapping(kMainDatabaseName), ProjectId, *KXThread);
    ProgressBar1->setValue(0);
    // A fatal text means the import as a whole failed. The window stays open, unlike after
    // failures of single rows, which are listed and counted below.
    if (!result.fatal.isEmpty()) {
        ShowInfoBox("物业资料导入过程发生错误，没有导入物业资料\n" + result.fatal);
        return;
    }
    ShowBatchFailures(result.report);
    // The three figures are separate counts: rows imported, rows failed and blank rows skipped.
    ShowSuccessBox(QString("物业资料导入完成\n导入%1条，失败%2条，空行%3条")
                    .arg(result.report.done)
                    .arg(result.report.failures.size())
                    .arg(result.report.skipped));
    accept();
}

void RunRoomImport(TRoomForm& form)
{
    if (!form.Rights.Add) {
        ShowInfoBox("有编辑权限才能批量导入物业资料");
        return;
    }
    QTreeWidgetItem* node = form.KXTreeView->currentItem();
    // The root is not a project, so it cannot receive rooms.
    if (!node || node == form.KXTreeView->RootNode()) {
        ShowInfoBox("必须选择一个物业项目节点");
        return;
    }
    TSelectRoomExcelIntoForm window;
    // The import takes its target from here; the window itself does not check that the id is set.
    window.ProjectId = form.KXTreeView->GetNodeId(node);
    ForceFocus(&window);
    RunModal(window);
}
