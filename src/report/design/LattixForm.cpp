// The report designer's commands: zoom, the tool bar's cell format, the table and cell dialogs,
// fields, variables and pictures in cells, preview and print. Its layout is in LattixFormLayout.cpp.
#include "report/design/LattixForm.h"

#include "foundation/FileDialogs.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ModalRunner.h"
#include "report/ReportPrinting.h"
#include "report/ReportRunTime.h"
#include "report/design/CellDialogs.h"
#include "report/design/FontRecords.h"
#include "report/design/PageSettingsForm.h"
#include "report/design/TableEditing.h"

#include <QBuffer>
#include <QComboBox>
#include <QFileDialog>
#include <QFontComboBox>
#include <QFontDialog>
#include <QImage>
#include <QListWidget>
#include <QSpinBox>
#include <QToolButton>

namespace {

// ApplyZoom holds the percentage between these two, whether it comes from a zoom step or from
// fitting the window.
constexpr int kZoomLow = 10;
constexpr int kZoomHigh = 400;

}  // namespace

// The field lists are filled at the first show and not in the constructor, because the opener sets
// GFIELDS after construction. Lists that hold something are left alone, so showing the window
// again adds no duplicates. A field can go into both lists or into neither.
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

// A resize of the hidden window is skipped; showEvent fits the zoom when the window appears.
void TLattixForm::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (isVisible())
        FitZoom();
}

// Shrinks the page to the window but never enlarges it: a side that fits counts as 100, and the
// smaller percentage wins. With a page 1123 high and 794 wide in a window of 1032 by 767, the
// height gives 607 / 1123 = 54, the width 100, and the zoom becomes 54. A window too small for the
// subtraction gives a negative figure, which ApplyZoom raises to its lower limit.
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
    // The bounded value is what is kept, so the next zoom step starts from the scale on screen.
    ZoomPercent = qBound(kZoomLow, percent, kZoomHigh);
    ReportControl1->EndCellEdit();
    ReportControl1->SetZoom(ZoomPercent);
}

// The command reports whether it altered the template. On false neither the saved state nor the
// display is touched, so a refused command causes no question at closing.
void TLattixForm::change(const std::function<bool()> command)
{
    ReportControl1->EndCellEdit();
    if (command())
        changed();
}

// Edits made in the control itself arrive here too, through its Changed signal.
void TLattixForm::changed()
{
    Saved = false;
    ReportControl1->update();
}

void TLattixForm::selectionChanged()
{
    TCellSelection& selection = ReportControl1->Selection;
    const TReportCell* cell = selection.LastSelectedCell;
    // The last selected cell can lie outside the current selection, so membership is checked
    // before the cell is read.
    if (!cell || !selection.Contains(cell))
        return;
    // Kept as the starting point of the font dialog.
    selection.LastSelectedFont = cell->LogFont;
    // The tool bar shows the cell's format without applying it again.
    m_updatingToolbar = true;
    // A face that the list does not offer leaves the box as it is.
    const int face = fontbox->findText(cell->LogFont.FaceName());
    if (face >= 0)
        fontbox->setCurrentIndex(face);
    fontsize->setCurrentText(QString::number(PointSizeOf(cell->LogFont)));
    // Weights between the usual 400 and 700 occur in records too; from 600 up they count as bold,
    // here and in the font dialog.
    bold->setChecked(cell->LogFont.Weight() >= 600);
    italic->setChecked(cell->LogFont.Italic());
    underline->setChecked(cell->LogFont.Underline());
    (cell->HorzAlign == 2 ? right1 : cell->HorzAlign == 1 ? center1 : left1)->setChecked(true);
    (cell->VertAlign == 2 ? bottom1 : cell->VertAlign == 1 ? medium1 : top1)->setChecked(true);
    CellDispFormt->setCurrentText(cell->Format());
    // Cleared only after the last box is set: changing the boxes' values emits the same signals as
    // a user's choice, and their handlers would write the format back into the selection and mark
    // the template changed.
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
    // The dialog starts with the borders of the cell chosen last, or of the first selected cell
    // when that one is no longer in the selection. The check above ensures that there is a first
    // cell.
    const TReportCell* cell = selection.Contains(selection.LastSelectedCell) ? selection.LastSelectedCell : selection.First();
    dialog.SetBorders({cell->LeftLine, cell->TopLine, cell->RightLine, cell->BottomLine, cell->LeftLineWidth,
                       cell->TopLineWidth, cell->RightLineWidth, cell->BottomLineWidth});
    // The command may refer to the dialog and the selection because change runs it before
    // returning.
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
    // QFont accepts only sizes above zero, so a record with no height starts at 1 point.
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
    // Runs after a cancel as well. After an accept it brings the new font into the tool bar;
    // otherwise the next tool bar change would put the former face and size back.
    selectionChanged();
}

// Works on exactly one cell. VSplitCell's own result decides whether the template counts as
// changed.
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
    // Connected before the dialog runs, so the page behind it is fitted again as soon as its size
    // changes.
    connect(&dialog, &TMarginkForm::PageResized, this, [this] { FitZoom(); });
    if (dialog.Run())
        changed();
    FitZoom();
}

// Writes the complete font of the tool bar to the selection, not just the attribute that was
// touched. The size box reports each keystroke: typing 12 applies 1 and then 12, and an emptied
// box applies 9.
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
    // The values are those selectionChanged reads back: 0, 1 and 2 for left, center and right, and
    // likewise from top to bottom. 3 is passed when no button of the group is down.
    const int h = right1->isChecked() ? 2 : center1->isChecked() ? 1 : left1->isChecked() ? 0 : 3;
    const int v = bottom1->isChecked() ? 2 : medium1->isChecked() ? 1 : top1->isChecked() ? 0 : 3;
    change([&] {
        SetCellsAlign(ReportControl1->Model, ReportControl1->Selection, h, v);
        return true;
    });
}

// Puts the chosen caption between the marks given by the caller, so a detail field "Price" becomes
// "[Price]" and a master field "{Price}". The checks come before any change, so a refusal leaves
// the cells as they were.
void TLattixForm::insertField(QListWidget* list, const char* open, const char* close)
{
    TCellSelection& selection = ReportControl1->Selection;
    if (!needSelection("请先选择单元格!!!"))
        return;
    if (!list->currentItem()) {
        ShowInfoBox("没有选择数据字段");
        return;
    }
    // A selection that is not empty may still lack the cell chosen last, which the check above
    // does not notice.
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
    // Text and font are both in place before the lines are updated.
    applyToolbarFont();
    ReportControl1->Model.UpdateLines();
    changed();
}

// Wraps the entry in angle brackets, so "Sum()" is stored as "<Sum()>". The text comes from the
// fixed entries of Lsum, so it needs no check for storable characters, unlike a field caption.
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
    // QImage returns a null image for a file it cannot decode; the cell is then left untouched.
    QImage image(dialog.selectedFiles().first());
    if (image.isNull()) {
        ShowInfoBox("图片文件不能读取");
        return;
    }
    // Whatever the file's format, the picture is encoded again as BMP, so cells filled here hold a
    // single format.
    QByteArray bmp;
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    // Just the first cell of the selection takes the picture, however many are selected.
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
    // The bytes and the flag change together, here and in fillPicture.
    cell->Picture.clear();
    cell->HasPicture = false;
    changed();
}

void TLattixForm::runReport(bool preview)
{
    // A preview needs no printer, and a print without one writes a PDF file.
    TReportRunTime engine;
    // The engine gets the template as a stream made from the model on screen, so unsaved edits are
    // previewed and printed too, and the run does not work on the designer's own model.
    engine.PrintFields = GFIELDS;
    if (!engine.LoadReportStream(body()))
        return;
    // The data sets stay the calling window's; the engine, which lives only for this call, is
    // merely given their pointers under their names.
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
