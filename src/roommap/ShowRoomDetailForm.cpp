/*
 * Lists the rooms selected by a statement that the creator supplies, without changing them.
 * FormShow reads the statuses, builds the columns from the designed fields and only then opens the
 * query, so the first rows are painted with their columns and colours in place. Grid and print are
 * described side by side in buildColumns, and the print takes its totals from the grid's footer.
 */
#include "roommap/ShowRoomDetailForm.h"

#include "component/edit/KX3DLabel.h"
#include "component/grid/GridBinding.h"
#include "component/grid/KXNDBGrid.h"
#include "component/kind/UserFieldDescription.h"
#include "foundation/ModalRunner.h"
#include "foundation/SessionWorkstation.h"
#include "framework/KXQuery.h"
#include "report/SelectPrintTableForm.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace {

TFieldsData described(const QString& field, const QString& caption, const QString& type = "C")
{
    TFieldsData d;
    d.FieldName = field;
    d.Caption = caption;
    d.FieldType = type;
    d.Visible = true;
    return d;
}

}  // namespace

TShowRoomDetailForm::TShowRoomDetailForm(QWidget* owner) : TKXAppPopForm(owner)
{
    setObjectName("ShowRoomDetailForm");
    setWindowTitle("物业明细记录显示窗口");
    setFixedSize(790, 450);
    KX3DLabel1 = new TKX3DLabel(ClientArea);
    KX3DLabel1->setObjectName("KX3DLabel1");
    KX3DLabel1->SetAlignment(Qt::AlignHCenter);
    static_cast<QVBoxLayout*>(ClientArea->layout())->insertWidget(0, KX3DLabel1);
    // Hiding the edit, find and OK buttons is what leaves the window a plain list.
    for (QPushButton* button : {button_add, button_edit, button_delete, button_save, button_cancel, button_find, button_Ok})
        button->hide();
    NameGridLayout(*DBGrid, "ShowRoomDetailForm", "SYS_SELECT_EMPLOYEE_FILE_TABLE");
    RestoreLayoutOnRightClick(*DBGrid);
    // Rows in the colour of their status, as in the rooms window.
    DBGrid->OnApplyCellAttr = [this](QObject*, const TGridCell& cell, TCellCanvas& canvas, QStyle::State state) {
        const int column = Query->fieldIndex("STATUS");
        // No status column or no data row means no colour to look up, and a status without one
        // keeps the grid's own look.
        if (column < 0 || cell.row < 0)
            return;
        const std::optional<QColor> colour = RoomRowColour(m_statuses, Query->cellValue(cell.row, column).toString());
        if (!colour)
            return;
        // A selected row shows its colour in the text, leaving the selection background visible;
        // other rows take it as their background.
        if (state & QStyle::State_Selected)
            canvas.fontColor = *colour;
        else
            canvas.brushColor = *colour;
    };
}

// Starts from an empty set, so showing the window again does not add the columns twice. The order
// of the pushes is the order on screen: location and address, the designed fields, the balance,
// then the record's names and dates.
void TShowRoomDetailForm::buildColumns()
{
    Columns = {};
    std::vector<TFieldsData>& fields = *Columns.fields;
    TFieldsData place = described("ROOM_ADD", "物业位置");
    // The row count sits under the first column; designed fields of type "N" get a sum instead.
    place.Footer = "@Count";
    fields.push_back(place);
    fields.push_back(described("CLIENT_ROOM_ADD", "物业地址"));
    Columns.printFields.push_back(PrintFieldOf(fields[0]));
    Columns.printFields.push_back(PrintFieldOf(fields[1]));
    for (const UserFieldDefinition& row : FieldQuery) {
        TFieldsData d = DescribeUserField(row);
        if (d.FieldType == "N")
            d.Footer = "@Sum";
        fields.push_back(d);
        Columns.printFields.push_back(PrintFieldOf(d));
    }
    fields.push_back(described("CLIENT_PAY_SURPLUS", "收费余额", "N"));
    Columns.printFields.push_back(PrintFieldOf(fields.back()));
    // The note is offered to the print only and gets no column in the grid.
    Columns.printFields.push_back({"ROOM_TEXT_NOTE", "备注", "M", true, false});
    for (const auto& [field, caption, type] :
         {std::tuple{"CREATE_NAME", "建档人员", "C"}, {"CREATE_DATE", "建档日期", "D"}, {"EDIT_NAME", "修改人员", "C"},
          {"EDIT_DATE", "修改日期", "D"}, {"VERIFY_NAME", "审核人员", "C"}, {"VERIFY_DATE", "审核日期", "D"}}) {
        fields.push_back(described(field, caption, type));
        Columns.printFields.push_back(PrintFieldOf(fields.back()));
    }
    Query->SetFieldsData(Columns.fields);
    DBGrid->SetFieldsData(Columns.fields);
}

// The statuses are read before the rows because the cell painting looks each row's status up in
// them.
void TShowRoomDetailForm::FormShow()
{
    TKXAppPopForm::FormShow();
    m_statuses = ReadRoomListStatuses();
    buildColumns();
    KX3DLabel1->SetCaption(Title);
    Query->CloseData();
    Query->setSql(Statement.sql);
    Query->setPositionalParams(Statement.values);
    Query->OpenData();
}

// Does nothing without the print right, while the add right decides whether templates may be
// edited.
void TShowRoomDetailForm::Button_PrintClick()
{
    if (!Rights.Print)
        return;
    TSelectPrintTableForm dialog(nullptr);
    dialog.GPRINT_INDEX = "ShowRoomDetailForm";
    dialog.GPRINT_KIND = 1;
    dialog.GFIELDS_M = Columns.printFields;
    dialog.DataSets = {{"M", Query}};
    dialog.GMAIN_DATASET = Query;
    dialog.Store = {"SYS_PRINT_ROOM_TABLE", {}};
    dialog.CanEditTemplates = Rights.Add;
    dialog.KXExcel->DataSet = Query;
    dialog.KXExcel->ReportName = "物业资料";
    dialog.GEXCEL_ID = true;
    // Every print field adds one entry to both lists, which keeps them aligned. A field containing
    // "_NUMBER" passes on its grid footer; CLIENT_PAY_SURPLUS, for one, passes an empty text.
    for (const TPrintFields& field : Columns.printFields) {
        dialog.GEXCEL_FIELDS.push_back({field.FieldName, field.Caption});
        dialog.GEXCEL_SUMS.push_back(
            {field.FieldName.contains("_NUMBER") ? GetGridFooterValue(*DBGrid, field.FieldName) : QString(), {}});
    }
    dialog.Button_Excel->setEnabled(true);
    RunModal(dialog);
}
