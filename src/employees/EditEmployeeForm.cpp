/*
 * Puts a department banner and an order number box around the record editor's fields and works
 * directly on the query handed in by the creator. Showing the form first presets the department
 * for new records, then runs the base class, and only then sets the banner and starts an edit if
 * one was asked for. From there on the banner follows the record: the navigation buttons and a
 * started add rewrite it.
 */
#include "employees/EditEmployeeForm.h"

#include "component/edit/GbkByteLimit.h"
#include "component/edit/KX3DLabel.h"
#include "component/edit/KXDBEdit.h"
#include "component/edit/KXPanel.h"
#include "component/kind/KindAudit.h"
#include "employees/EmployeeKind.h"
#include "foundation/CodedTree.h"
#include "foundation/MessageBoxes.h"
#include "foundation/SessionCaptions.h"
#include "framework/KXChild.h"
#include "framework/KXDataSource.h"
#include "framework/KXQuery.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kBannerWidth = 777;
// Top of the order number row. The field panel's minimum height is reckoned from it, 134 + 24 =
// 158, which holds the 20 high box with 4 to spare.
constexpr int kOrderRowTop = 134;

// A null control, or one that is no line edit, gives an empty text, so the save check treats a
// missing box like one left blank.
QString trimmedText(QWidget* control)
{
    auto* edit = qobject_cast<QLineEdit*>(control);
    return edit ? edit->text().trimmed() : QString();
}

}  // namespace

TEditEmployeeForm::TEditEmployeeForm(QWidget* owner) : TRecordEditor(EmployeeKind(), owner)
{
    setObjectName("EditEmployeeForm");
    resize(807, 250);
    Button_Print->hide();
    button_Ok->hide();

    auto* content = new QVBoxLayout(ClientArea);
    content->setContentsMargins(0, 0, 0, 0);
    content->setSpacing(0);
    TitleBar = new TKXPanel(ClientArea);
    TitleBar->setObjectName("TitleBar");
    TitleBar->setFixedHeight(32);
    Label24 = new TKX3DLabel(TitleBar);
    Label24->setObjectName("Label24");
    Label24->SetAutoSize(false);
    Label24->setGeometry(0, 6, kBannerWidth, 20);
    Label24->SetAlignment(Qt::AlignCenter);
    content->addWidget(TitleBar);

    FieldPanel = new QWidget(ClientArea);
    FieldPanel->setObjectName("FieldPanel");
    FieldPanel->setMinimumSize(807, kOrderRowTop + 24);
    content->addWidget(FieldPanel, 1);
    Label22 = new QLabel("排列序号", FieldPanel);
    Label22->setObjectName("Label22");
    Label22->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label22->setGeometry(0, kOrderRowTop, 61, 20);
    KXDBEdit1 = new TKXDBEdit(FieldPanel);
    KXDBEdit1->setObjectName("KXDBEdit1");
    KXDBEdit1->setGeometry(63, kOrderRowTop, 135, 20);
    LimitTypedLength(KXDBEdit1, 8);
    KXDBEdit1->SetDataSource(DS);
    KXDBEdit1->SetDataField("EMPLOYEE_ORDER_ID");
}

void TEditEmployeeForm::FormCreate()
{
    TRecordEditor::FormCreate();
    if (KXChild)
        KXChild->RestoreTop = 160;
}

void TEditEmployeeForm::ShowBanner(const QString& text) { Label24->SetCaption(text); }

// Stays empty when no record is open or the record names no department. What then appears is up to
// the caller: FormShow falls back to the list's department, Step clears the banner.
QString TEditEmployeeForm::OwnDeptPath() const
{
    QString path;
    if (RecordOpen()) {
        const QString own = SourceQuery->fieldByName("COMPANY_ID").asString();
        if (!own.isEmpty())
            CompanyNamePath(own, path);
    }
    return path;
}

void TEditEmployeeForm::FormShow()
{
    // Set ahead of the base class's FormShow, so that a record added while that runs already finds
    // its department's id and name.
    PresetOwner = {{"COMPANY_ID", DeptId}, {kEmployeeDeptColumn, DeptName}};
    TRecordEditor::FormShow();
    const QString path = OwnDeptPath();
    ShowBanner(path.isEmpty() ? DeptName : path);
    // When both flags are set the add wins; an edit on top of it would find the query already in
    // insert.
    if (EditOnShow && !AddOnShow)
        RunGuarded([this] { button_editClick(); });
    if (SourceQuery && SourceQuery->isEditing())
        FocusRecordNumber();
}

void TEditEmployeeForm::Button_addClick()
{
    TRecordEditor::Button_addClick();
    // The banner changes only if the add really began. Otherwise the form still shows the former
    // record, whose own department must stay above it.
    if (SourceQuery->state() == DataSetState::Insert)
        ShowBanner(DeptName);
}

void TEditEmployeeForm::button_deleteClick()
{
    // Deleting goes by the right to add, and that is asked before the record is looked at.
    RequireAddRight();
    if (!RecordOpen())
        return;
    DeleteCurrentRecord(Kind, *SourceQuery);
}

// The box is found through the kind's slot 2, not held as a member, and may be null; callers have
// to allow for that.
QWidget* TEditEmployeeForm::NameControl() const { return FieldControl(Kind.fixedSlot(2)->control); }

QString TEditEmployeeForm::RecordNumberCaption() const { return GEmployeeIdCaption; }

// The number is asked for before the name, and the base class's checks run last, once both are
// filled. Blanks alone count as missing because the texts are trimmed. With no query in edit or
// insert there is nothing to save, and the answer is false without a message.
bool TEditEmployeeForm::CheckBeforeSave()
{
    if (!SourceQuery || !SourceQuery->isEditing())
        return false;
    if (trimmedText(RecordNumberControl()).isEmpty()) {
        ShowInfoBox("必须输入" + GEmployeeIdCaption);
        FocusRecordNumber();
        return false;
    }
    if (trimmedText(NameControl()).isEmpty()) {
        ShowInfoBox("必须输入" + GEmployeeNameCaption);
        if (QWidget* name = NameControl())
            name->setFocus();
        return false;
    }
    return TRecordEditor::CheckBeforeSave();
}

void TEditEmployeeForm::Step(TNavMove move)
{
    NavigateRecord(SourceQuery, move, false);
    // The department of the record reached, with no fall-back to the list's.
    ShowBanner(OwnDeptPath());
}

void TEditEmployeeForm::button1_firstClick() { Step(TNavMove::First); }
void TEditEmployeeForm::button1_priorClick() { Step(TNavMove::Prior); }
void TEditEmployeeForm::button1_nextClick() { Step(TNavMove::Next); }
void TEditEmployeeForm::button1_lastClick() { Step(TNavMove::Last); }
