/*
 * Edits one cash-book record on top of TRecordEditor, adding the record's type, the numbering
 * rules that follow from the type, and a status bar. The type comes from the records window, the
 * open record or the picker; GiveScopeOf turns it into rules on SourceQuery, which have to be in
 * place before an insert begins. Buttons that can change the current record call the base method
 * first and then refresh the header and the status. CheckBeforeSave works out the scope and the
 * duplicate rules once more, so a save doesn't rely on what was set when the window opened.
 */
#include "cashbook/EditIntoOutMoneyForm.h"

#include "cashbook/MoneyKind.h"
#include "cashbook/MoneyNumbering.h"
#include "cashbook/SelectMoneyTypeForm.h"
#include "component/kind/KindColumnVariants.h"
#include "component/pick/StaffPickers.h"
#include "foundation/CodedTree.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ModalRunner.h"
#include "foundation/SqlHelpers.h"
#include "framework/KXDataSource.h"
#include "framework/KXQuery.h"
#include "report/SelectPrintTableForm.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Shown both when a type has no numbering scope and when its row is gone from the type table.
constexpr const char* kNoTopType = "错误的帐款类别";

// Asks the type table at the moment of the call, so a type deleted since it was picked is noticed.
bool typeStored(const QString& connectionName, const QString& typeId)
{
    return SelectRowExists(connectionName, "SELECT MONEY_TYPE_ID FROM KX_MONEY_INTO_OUT_TYPE_TABLE WHERE MONEY_TYPE_ID = ?",
                           {typeId});
}

}  // namespace

TEditIntoOutMoneyForm::TEditIntoOutMoneyForm(QWidget* owner) : TRecordEditor(MoneyKind(), owner)
{
    setObjectName("EditIntoOutMoneyForm");
    Label24 = new QLabel(ClientArea);
    Label24->setObjectName("Label24");
    Label24->setAlignment(Qt::AlignCenter);
    Label24->setFixedWidth(777);
    FieldPanel = new QWidget(ClientArea);
    FieldPanel->setObjectName("FieldPanel");
    // The height allows 20 pixels for each grid row, one row more and a margin of 20: ten rows
    // give 20 * 11 + 20 = 240.
    FieldPanel->setMinimumSize(807, 20 * (MoneyKind().gridRows() + 1) + 20);
    Panel3 = new QLabel(ClientArea);
    Panel3->setObjectName("Panel3");
    Panel3->setAlignment(Qt::AlignCenter);
    // A label doesn't paint its palette's Window colour by itself; without this the colour set in
    // RefreshStatus would not show.
    Panel3->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(ClientArea);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Label24, 0, Qt::AlignHCenter);
    layout->addWidget(FieldPanel, 1);
    layout->addWidget(Panel3);
    Button_Type = AddButton("Button_Type", "帐款类别选择", 0, [this] { RunGuarded([this] { Button_TypeClick(); }); });
    // Disabled until the state handler set in FormShow finds the query editing, since the type can
    // be changed only then.
    Button_Type->setEnabled(false);
}

void TEditIntoOutMoneyForm::FormShow()
{
    // The type chosen in the records window comes first. If it is empty or the tree's root, the
    // open record's own type is used, and with no record open there is none.
    const QString shownType = TypeId.isEmpty() || TypeId == kTreeRootId
                                  ? (RecordOpen() ? SourceQuery->fieldByName("MONEY_TYPE_ID").asString() : QString())
                                  : TypeId;
    const std::optional<MoneyNumberScope> scope = MoneyNumberScopeOf(shownType, NumberingMode, SourceQuery->connectionName);
    // A type without a scope doesn't stop the window from opening: an empty scope stands in.
    // Adding and saving work the scope out again and refuse if there is still none.
    GiveMoneyRules(*SourceQuery, NumberingMode, AutoNumbering, scope.value_or(MoneyNumberScope{}));
    // Installed before the base FormShow, so that state changes during it already reach the type
    // button and the status bar.
    DS->OnStateChange = [this](QObject*) {
        Button_Type->setEnabled(SourceQuery && SourceQuery->isEditing());
        RefreshStatus();
    };
    TRecordEditor::FormShow();
    if (!TypeId.isEmpty() && TypeId != kTreeRootId)
        ShowType(TypeId);
    else
        RefreshHeader();
    RefreshStatus();
}

bool TEditIntoOutMoneyForm::GiveScopeOf(const QString& typeId)
{
    // On failure the query keeps the rules it had. Button_addClick stops on false, while
    // button_editClick ignores it and leaves the refusal to the save.
    const std::optional<MoneyNumberScope> scope = MoneyNumberScopeOf(typeId, NumberingMode, SourceQuery->connectionName);
    if (!scope) {
        ShowInfoBox(kNoTopType);
        return false;
    }
    GiveMoneyRules(*SourceQuery, NumberingMode, AutoNumbering, *scope);
    return true;
}

void TEditIntoOutMoneyForm::ShowType(const QString& typeId)
{
    // Remembered so that RefreshHeader can skip looking up the path while the user moves between
    // records of the same type.
    m_shownTypeId = typeId;
    QString path;
    MoneyTypeNamePath(typeId, path);
    Label24->setText(path);
}

void TEditIntoOutMoneyForm::RefreshHeader()
{
    // A record being inserted has a type to show even when no stored record is open, hence the
    // second test.
    const QString typeId = RecordOpen() || SourceQuery->isEditing() ? SourceQuery->fieldByName("MONEY_TYPE_ID").asString()
                                                                    : QString();
    if (typeId.isEmpty()) {
        // Clearing the remembered type together with the label makes the next record look its path
        // up again, even if it has the same type as before.
        m_shownTypeId.clear();
        Label24->clear();
    } else if (typeId != m_shownTypeId) {
        ShowType(typeId);
    }
}

void TEditIntoOutMoneyForm::RefreshStatus()
{
    // The query is tested first because the state handler can also call this with no query set;
    // the bar is then empty.
    const QString status = SourceQuery && (RecordOpen() || SourceQuery->isEditing())
                               ? SourceQuery->fieldByName("STATUS").asString()
                               : QString();
    Panel3->setText(status);
    QPalette palette = Panel3->palette();
    // Unaudited records get a pink bar. Any other status, and no record at all, goes back to the
    // application's default button colour, which removes the pink left by the previous record.
    palette.setColor(QPalette::Window, status == "未审核" ? QColor(255, 210, 255) : QPalette().color(QPalette::Button));
    Panel3->setPalette(palette);
}

// The choice stays in TypePicker's SelectedTypeId and SelectedTypeName, which callers read after
// true. Without a picker the answer is the same as for a cancelled one.
bool TEditIntoOutMoneyForm::PickType()
{
    if (!TypePicker)
        return false;
    ForceFocus(TypePicker);
    return RunModal(*TypePicker) == QDialog::Accepted;
}

void TEditIntoOutMoneyForm::Button_addClick()
{
    QString typeId = TypeId;
    QString typeName = TypeName;
    // The root is no type a record can be filed under, so it is treated like no choice and the
    // open record's type is tried next.
    if (typeId.isEmpty() || typeId == kTreeRootId) {
        typeId = RecordOpen() ? SourceQuery->fieldByName("MONEY_TYPE_ID").asString() : QString();
        typeName = RecordOpen() ? SourceQuery->fieldByName("MONEY_TYPE_NAME").asString() : QString();
    }
    // The picker is the last resort. Its choice is also stored in TypeId and TypeName, so the next
    // added record takes it without asking.
    if (typeId.isEmpty()) {
        if (PickType()) {
            typeId = TypeId = TypePicker->SelectedTypeId;
            typeName = TypeName = TypePicker->SelectedTypeName;
            ShowType(typeId);
        }
    }
    // The rules go to the query before the base class starts the insert, because the new record's
    // number is drawn from them. After a cancelled picker the type is still empty here; if the
    // scope allows that, the record opens without a type and the save asks for one.
    if (!GiveScopeOf(typeId))
        return;
    TRecordEditor::Button_addClick();
    if (SourceQuery->state() != DataSetState::Insert)
        return;
    // Written only after the insert has begun; earlier these fields would belong to the record
    // that was open before.
    SourceQuery->fieldByName("MONEY_TYPE_ID").setAsString(typeId);
    SourceQuery->fieldByName("MONEY_TYPE_NAME").setAsString(typeName);
    RefreshHeader();
    RefreshStatus();
}

void TEditIntoOutMoneyForm::button_editClick()
{
    TRecordEditor::button_editClick();
    // Rules left from another record may belong to a different scope, so they are set again from
    // the type of the record now being edited.
    if (SourceQuery->state() == DataSetState::Edit)
        GiveScopeOf(SourceQuery->fieldByName("MONEY_TYPE_ID").asString());
}

void TEditIntoOutMoneyForm::Button_TypeClick()
{
    if (!SourceQuery || !SourceQuery->isEditing() || !PickType())
        return;
    // Also becomes the window's type, so records added later take the new choice.
    TypeId = TypePicker->SelectedTypeId;
    TypeName = TypePicker->SelectedTypeName;
    SourceQuery->fieldByName("MONEY_TYPE_ID").setAsString(TypeId);
    SourceQuery->fieldByName("MONEY_TYPE_NAME").setAsString(TypeName);
    ShowType(TypeId);
    // Numbers run within a scope, so one drawn under the former type may not fit the new one. It
    // is drawn again only after the new scope has been given to the query.
    if (GiveScopeOf(TypeId) && AutoNumbering)
        SourceQuery->RegenerateInsertValue("MONEY_ID");
}

bool TEditIntoOutMoneyForm::CheckBeforeSave()
{
    // Reads the number from the box on screen where it is a line edit, and otherwise from the
    // field. Blanks alone count as empty.
    auto* number = qobject_cast<QLineEdit*>(RecordNumberControl());
    const QString numberText = number ? number->text() : SourceQuery->fieldByName("MONEY_ID").asString();
    if (numberText.trimmed().isEmpty()) {
        ShowInfoBox("必须输入" + RecordNumberCaption());
        FocusRecordNumber();
        return false;
    }
    if (SourceQuery->fieldByName("MONEY_DATE").asString().trimmed().isEmpty()) {
        ShowInfoBox("必须输入账款日期");
        // The fields on screen are designed by the office, so the date box may be absent; the
        // refusal stands either way.
        if (QWidget* date = FieldControl("KXDBComboEdit_MONEY_DATE"))
            date->setFocus();
        return false;
    }
    if (SourceQuery->fieldByName("MONEY_RECORD_ID").asString().trimmed().isEmpty()) {
        ShowInfoBox("必须输入记录编号");
        return false;
    }
    const QString typeId = SourceQuery->fieldByName("MONEY_TYPE_ID").asString().trimmed();
    if (typeId.isEmpty() || typeId == kTreeRootId) {
        ShowInfoBox("必须选择帐款类别");
        return false;
    }
    // A type another user deleted meanwhile files the record nowhere.
    if (!typeStored(SourceQuery->connectionName, typeId)) {
        ShowInfoBox(kNoTopType);
        return false;
    }
    // Worked out from the type about to be saved, which may differ from the one the last rules
    // were made for.
    const std::optional<MoneyNumberScope> scope = MoneyNumberScopeOf(typeId, NumberingMode, SourceQuery->connectionName);
    if (!scope) {
        ShowInfoBox(kNoTopType);
        return false;
    }
    auto checks = std::make_shared<std::vector<TCheckData>>(MoneyRecordChecks(NumberingMode, *scope));
    // The rules are made anew for each save; an edited record is still compared with what it held
    // when the edit began, or it would find itself and be refused as a duplicate.
    if (SourceQuery->state() == DataSetState::Edit)
        for (TCheckData& rule : *checks)
            for (TCheckFieldsData& slot : rule.Fields)
                if (!slot.FieldName.isEmpty() && SourceQuery->fieldIndex(slot.FieldName) >= 0)
                    slot.OldValue = SourceQuery->fieldByName(slot.FieldName).oldString();
    SourceQuery->SetCheckData(checks);
    // The first rule is tied to the record number's control, the box its duplicate message
    // concerns. An empty rule list is left alone.
    if (const TCheckDataArray& checks = SourceQuery->CheckData(); checks && !checks->empty())
        checks->front().Control = RecordNumberControl();
    // Comes last, after the checks of the record's own content. An empty text means there is no
    // objection.
    if (const QString stale = StaleRecordRefusal(); !stale.isEmpty()) {
        ShowInfoBox(stale);
        return false;
    }
    return true;
}

void TEditIntoOutMoneyForm::button_OkClick()
{
    TRecordEditor::button_OkClick();
    RefreshStatus();
}

void TEditIntoOutMoneyForm::PickerFieldButtonClick(const QString& column)
{
    if (!SourceQuery->isEditing())
        return;
    // The records window's kept employee picker.
    TEmployeePicker* employees = EmployeePicker ? EmployeePicker->get() : nullptr;
    // Choosing an employee fills two fields, the name and the department, so the two agree. The
    // branch below sets the department alone and leaves the employee as it is.
    if (column == "MONEY_EMPLOYEE_NAME" && employees) {
        employees->DeptSelectMode = true;
        ForceFocus(employees);
        if (RunModal(*employees) != QDialog::Accepted)
            return;
        SourceQuery->fieldByName("MONEY_EMPLOYEE_NAME").setAsString(employees->ChosenEmployeeName());
        // A department without employees still names the department.
        const QString dept = employees->ChosenDeptName();
        SourceQuery->fieldByName("MONEY_DEPT_NAME").setAsString(dept.isEmpty() ? employees->ChosenDepartment() : dept);
    } else if (column == "MONEY_DEPT_NAME" && DeptPicker) {
        ForceFocus(DeptPicker);
        if (RunModal(*DeptPicker) != QDialog::Accepted)
            return;
        SourceQuery->fieldByName("MONEY_DEPT_NAME").setAsString(DeptPicker->SelectedName);
    }
}

void TEditIntoOutMoneyForm::button_deleteClick()
{
    TRecordEditor::button_deleteClick();
    // After a deletion another record, or none, is current, so both the type path and the status
    // may be out of date.
    RefreshHeader();
    RefreshStatus();
}

void TEditIntoOutMoneyForm::button_cancelClick()
{
    // Cancelling an insert goes back to an earlier record, whose type can differ from the one
    // shown for the discarded record.
    TRecordEditor::button_cancelClick();
    RefreshHeader();
    RefreshStatus();
}

void TEditIntoOutMoneyForm::button1_firstClick()
{
    // The base class moves first; the two refreshes read the current record and would otherwise
    // show the one just left. The other three moves keep the same order.
    TRecordEditor::button1_firstClick();
    RefreshHeader();
    RefreshStatus();
}

void TEditIntoOutMoneyForm::button1_priorClick()
{
    TRecordEditor::button1_priorClick();
    RefreshHeader();
    RefreshStatus();
}

void TEditIntoOutMoneyForm::button1_nextClick()
{
    TRecordEditor::button1_nextClick();
    RefreshHeader();
    RefreshStatus();
}

void TEditIntoOutMoneyForm::button1_lastClick()
{
    TRecordEditor::button1_lastClick();
    RefreshHeader();
    RefreshStatus();
}

void TEditIntoOutMoneyForm::Button_PrintClick()
{
    // Nothing is printed during an edit, so the slip can't carry values that were never saved.
    if (!RecordOpen() || SourceQuery->isEditing() || !Rights.Print)
        return;
    TPrintFieldsArray fields =
        BuildColumns(Kind, FieldQuery, ColumnVariant::Module, ReadRoomCaptions(), Kind.windows.value(0)).printFields;
    // The slip has one record and no detail list. All its fields are therefore master fields,
    // which matches the single data set M given below.
    for (TPrintFields& field : fields)
        field.Detail = false;
    TSelectPrintTableForm dialog(this);
    dialog.GPRINT_INDEX = kEditIntoOutMoneyFormPrintIndex;
    dialog.GPRINT_KIND = 1;
    dialog.GFIELDS_M = fields;
    dialog.DataSets = {{"M", SourceQuery}};
    dialog.Store = {"SYS_PRINT_MONEY_TABLE", {}};
    dialog.CanEditTemplates = Rights.Add;
    ForceFocus(&dialog);
    RunModal(dialog);
}
