/*
 * Lists the receivables of the current record of the caller's RoomQuery and opens the dialogs that
 * change, audit, trace and print them. The caller sets RoomQuery, the pickers, the rights and the
 * decimals after construction and before showing; FormShow then applies the rights and loads the
 * rows through OpenList. Step moves RoomQuery itself and loads again, so the caller's dataset and
 * this list stay on the same room. ReadOnly, MatchClientName and Condition turn the same window
 * into a viewer.
 */
#include "receivables/SelectClientOughtChargeItemEditForm.h"

#include "charges/ChargeFindPicks.h"
#include "charges/SelectChargeItemEditForm.h"
#include "charges/SelectChargeTypeForm.h"
#include "component/dialog/SetStatusForm.h"
#include "component/edit/KX3DLabel.h"
#include "component/find/FindFormDialog.h"
#include "component/grid/GridBinding.h"
#include "component/grid/KXNDBGrid.h"
#include "component/kind/DesignedColumns.h"
#include "foundation/Dialect.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ModalRunner.h"
#include "foundation/SessionWorkstation.h"
#include "framework/KXNavigation.h"
#include "framework/KXQuery.h"
#include "receivables/EditClientOughtMoneyForm.h"
#include "receivables/ReceivableColumns.h"
#include "receivables/PayLinesButton.h"
#include "receivables/ReceivableRecords.h"
#include "report/ListPrintDialog.h"

#include <QPushButton>

TSelectClientOughtChargeItemEditForm::TSelectClientOughtChargeItemEditForm(QWidget* owner)
    : TSubjectListForm(owner, "SelectClientOughtChargeItemEditForm", "物业应收费用")
{
    setWindowTitle("物业应收费用录入编辑窗口");
    setFixedSize(790, 500);
    // The room spans the window.
    KX3DLabel1->setMinimumWidth(0);
    KX3DLabel1->setMaximumWidth(QWIDGETSIZE_MAX);
    // Rows are edited in TEditClientOughtMoneyForm, not in this grid, so saving and cancelling
    // have no buttons here; button_Ok serves for auditing instead.
    button_save->hide();
    button_cancel->hide();
    button_Ok->setText("审核[F3]");
    button_Pay = AddButton("button_Pay", "收费明细", 0, [this] { button_PayClick(); });
    Button_Exp = AddButton("Button_Exp", "计算公式显示", 0, [] {});
    Button_Exp->hide();

    Query->SetTableName(kReceivableTable);
    Query->KEY_FIELD_NAME = "CHARGE_OUGHT_ID";
    Query->SetStatusEditValue("未审核");
    Query->ActiveStatus = true;
    UpdateSQL1 = ReceivableStatements();
    Query->SetCheckData(std::make_shared<std::vector<TCheckData>>(ReceivableChecks()));
    // The false here goes with the false given to ReceivableSelectList in OpenList: grid columns
    // and selected fields must describe the same one-room form.
    SetListColumns(ReceivableColumns(false));
    // Numbers and dates are compared as they stand, an empty number not taken for a zero.
    FindFormDialog->SqlType = urStandard;
    NameGridLayout(*DBGrid, "SelectClientOughtCharge", "SYS_ROOM_CHARGE_ITEM_TABLE");
    RestoreLayoutOnRightClick(*DBGrid);
    DBGrid->OnApplyCellAttr = [this](QObject*, const TGridCell& cell, TCellCanvas& canvas, QStyle::State state) {
        PaintReceivableRow(*Query, cell, canvas, state & QStyle::State_Selected);
    };
    // The pickers are still null while the constructor runs, so they are passed as lambdas that
    // read the members when called. "A" is the alias of the receivable table in OpenList's
    // statement, which find conditions have to use.
    FindFormDialog->PopupWindow =
        ChargeFindPopup({[this] { return ChargeItemPicker; }, [this] { return ChargeTypePicker; }}, "A");
}

void TSelectClientOughtChargeItemEditForm::FormShow()
{
    TKXAppPopForm::FormShow();
    button_Ok->setEnabled(Rights.Verify);
    // Hiding the buttons is only half of read-only mode: the click handlers for these actions test
    // ReadOnly again, so reaching one by another route still changes nothing. The pay lines and
    // printing stay available.
    if (ReadOnly) {
        for (QWidget* hidden : std::initializer_list<QWidget*>{button_add, button_edit, button_delete, button_Ok,
                                                               button_find, KX3DLabel2})
            hidden->hide();
    }
    OpenList();
}

// Joins address and number without a gap, then the occupant after a space: "3栋", "502" and "住户A"
// give "3栋502 住户A". RoomQuery must be set.
QString TSelectClientOughtChargeItemEditForm::RoomText() const
{
    return RoomQuery->fieldByName("ROOM_ADD").asString() + RoomQuery->fieldByName("ROOM_ID").asString() + " " +
           RoomQuery->fieldByName("CLIENT_NAME").asString();
}

void TSelectClientOughtChargeItemEditForm::OpenList()
{
    // Without a current room the method returns before touching Query or the caption, so whatever
    // was shown before stays.
    if (!RoomQuery || !RoomQuery->GetActive() || RoomQuery->isEmpty())
        return;
    KX3DLabel1->SetCaption(MatchClientName ? RoomText()
                                           : RoomQuery->fieldByName("ROOM_ADD").asString() +
                                                 RoomQuery->fieldByName("ROOM_ID").asString());
    const SqlDialect& dialect = SqlDialect::of(kMainDatabaseName);
    // The inner join to the room table supplies the room's fields; the left join keeps a
    // receivable whose charge type has no record.
    QString sql = "SELECT " + ReceivableSelectList(false, dialect) +
                  " FROM KX_CLIENT_OUGHT_MONEY_TABLE A JOIN KX_ROOM_TABLE B ON A.ROOM_RECORD_ID = B.ROOM_RECORD_ID "
                  "LEFT JOIN KX_CHARGE_TYPE_TABLE T ON T.CHARGE_TYPE_ID = A.CHARGE_TYPE_ID WHERE A.ROOM_RECORD_ID = ?";
    // Values are bound by position, so each one must be appended in the same order as its "?"
    // enters the text. With MatchClientName and a Condition of two values, the list is room,
    // occupant, the two condition values, then the find values.
    QVariantList values{RoomQuery->fieldByName("ROOM_RECORD_ID").asString()};
    // An empty occupant name matches a missing one.
    if (MatchClientName) {
        sql += " AND " + dialect.ifNull("A.CLIENT_NAME", "''") + " = ?";
        values << RoomQuery->fieldByName("CLIENT_NAME").asString();
    }
    if (!Condition.isEmpty()) {
        // The parentheses keep an OR inside the opener's condition from escaping the room
        // restriction: "x OR y" becomes "AND (x OR y)".
        sql += " AND (" + Condition.text + ")";
        values += Condition.values;
    }
    if (!FindFilter.isEmpty()) {
        sql += " AND " + FindFilter;
        values += FindValues;
    }
    sql += " ORDER BY A.CHARGE_MONTH, A.CHARGE_ITEM_NAME";
    // The old result is closed before the statement and its parameters are replaced, and opened
    // again only when both are in place.
    Query->CloseData();
    Query->setSql(sql);
    Query->setPositionalParams(values);
    Query->OpenData();
}

TDataSet* TSelectClientOughtChargeItemEditForm::Subjects() const { return RoomQuery; }

void TSelectClientOughtChargeItemEditForm::Step(int move)
{
    // No step while a receivable is being edited, since OpenList would close the query under the
    // edit.
    if (!RoomQuery || RoomQuery->isEmpty() || Query->isEditing())
        return;
    // move is used directly as an index: 0 first, 1 prior, 2 next, 3 last. The callers must pass
    // nothing else.
    static const TNavMove moves[] = {TNavMove::First, TNavMove::Prior, TNavMove::Next, TNavMove::Last};
    NavigateRecord(RoomQuery, moves[move], false);
    OpenList();
}

void TSelectClientOughtChargeItemEditForm::button_PayClick()
{
    ShowReceivablePayLines(button_Pay, this, RoomQuery, Query, Rights);
}

void TSelectClientOughtChargeItemEditForm::button_findClick()
{
    if (!ReadOnly)
        TSubjectListForm::button_findClick();
}

void TSelectClientOughtChargeItemEditForm::OpenEditor(bool add)
{
    // An empty receivable list does not stop the editor, because the first receivable of a room
    // has to be added from exactly that state; a missing room does.
    if (!RoomQuery || RoomQuery->isEmpty() || !Query->GetActive() || Query->isEditing())
        return;
    TEditClientOughtMoneyForm editor(this);
    // The editor gets this window's own query, not a copy, so it works on the record that is
    // current in the grid.
    editor.SourceQuery = Query;
    editor.Rights = Rights;
    editor.ChargeItemPicker = ChargeItemPicker;
    editor.ChargeTypePicker = ChargeTypePicker;
    editor.DecimalNumber = DecimalNumber;
    editor.SetAbandon = SetAbandon;
    editor.AddOnShow = add;
    // The room is handed over as field and value pairs taken from RoomQuery, which fixes the
    // editor to the room shown here.
    for (const char* field : {"ROOM_RECORD_ID", "ROOM_ADD", "ROOM_ID", "CLIENT_NAME"})
        editor.PresetRoom.append({field, RoomQuery->fieldByName(field).asString()});
    ForceFocus(&editor);
    editor.ShowModal();
}

void TSelectClientOughtChargeItemEditForm::button_addClick()
{
    if (ReadOnly)
        return;
    RequireAddRight();
    OpenEditor(true);
}

void TSelectClientOughtChargeItemEditForm::button_editClick()
{
    if (ReadOnly)
        return;
    RequireAddRight();
    OpenEditor(false);
}

void TSelectClientOughtChargeItemEditForm::DBGridDblClick()
{
    if (ReadOnly)
        return;
    // Unlike button_editClick, a double click without the add right is ignored silently instead of
    // going through RequireAddRight.
    if (Rights.Add)
        OpenEditor(false);
}

void TSelectClientOughtChargeItemEditForm::button_deleteClick()
{
    if (ReadOnly)
        return;
    RequireAddRight();
    DeleteReceivable(*Query, "该记录的状态已经被其他用户修改成 已审核，不能被删除");
}

void TSelectClientOughtChargeItemEditForm::button_OkClick()
{
    if (ReadOnly)
        return;
    if (!Rights.Verify || !Query->GetActive() || Query->isEmpty() || Query->isEditing())
        return;
    // The current STATUS is passed along with the two choices; AuditReceivable then receives the
    // answer and the room text.
    const QString chosen = ChooseStatus({"未审核", "已审核"}, Query->fieldByName("STATUS").asString());
    AuditReceivable(*Query, chosen, RoomText());
}

void TSelectClientOughtChargeItemEditForm::Button_PrintClick()
{
    if (!Rights.Print || Query->isEditing())
        return;
    ListPrintRequest request;
    request.owner = this;
    request.caption = "设置物业应收费用(主从报表模版)";
    request.printIndex = kSelectClientOughtChargeItemPrintIndex;
    request.printTable = "SYS_PRINT_ROOM_TABLE";
    // A master and detail report: the room is the master record and its receivables are the list.
    request.master = RoomQuery;
    request.list = Query;
    request.fields = ReceivablePrintFields(false);
    request.reportName = "物业应收费用";
    // The read-only viewer may print but not change templates, even when its user has the add
    // right.
    request.canEditTemplates = Rights.Add && !ReadOnly;
    request.excelHeadings = {{RoomText(), "物业位置"}};
    request.summedFields = kReceivableSummedColumns;
    request.footerGrid = DBGrid;
    RunListPrintDialog(request);
}
