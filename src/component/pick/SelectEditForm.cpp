/*
 * Runs a modal window over a one-column value list in which the user picks a value or maintains
 * the list itself. SetupCodeTable and MayEdit have to be set before the window is shown, because
 * the first show opens the query and hands out the rights. Button and key actions go to Query; its
 * scrolling refreshes the search box, and the state changes of DS switch between the search box
 * and the bound edit. Leaving with OK needs a current row and no open edit, and cancelling is
 * refused while an edit is open. PickCodeValue ties these steps together for callers.
 */
#include "component/pick/SelectEditForm.h"

#include "component/edit/ApplyImeToForm.h"
#include "component/edit/KXDBEdit.h"
#include "component/edit/KXEdit.h"
#include "component/grid/KXNDBGrid.h"
#include "component/grid/GridTableView.h"
#include "component/dialog/WindowKeyFilter.h"
#include "foundation/CatalogueNames.h"
#include "foundation/Dialect.h"
#include "foundation/Errors.h"
#include "foundation/SessionAppearance.h"
#include "foundation/SessionUser.h"
#include "foundation/SessionWorkstation.h"
#include "foundation/LikePattern.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ModalRunner.h"
#include "foundation/SqlHelpers.h"
#include "foundation/schema/SchemaCatalogue.h"
#include "framework/FieldDescriptions.h"
#include "framework/ErrorReport.h"
#include "framework/FormControls.h"
#include "framework/KXDataSource.h"
#include "framework/KXQuery.h"

#include <QCloseEvent>
#include <QDate>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Auto-default is switched off because Return in a QDialog would otherwise click one of these
// buttons, while here Return in KXEdit1 has to run the search.
QPushButton* namedButton(QWidget* parent, const char* name, const char* caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

}  // namespace

TSelectEditForm::TSelectEditForm(QWidget* parent) : QDialog(parent)
{
    setObjectName("SelectEditForm");
    setFont(QFont("宋体", 9));

    Query = new TKXQuery(this);
    Query->setObjectName("Query");
    DS = new TKXDataSource(this);
    DS->setObjectName("DS");
    DS->AutoEdit = false;

    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    m_editStack = new QStackedWidget(this);
    KXDBEdit1 = new TKXDBEdit(m_editStack);
    KXDBEdit1->setObjectName("KXDBEdit1");
    KXEdit1 = new TKXEdit(m_editStack);
    KXEdit1->setObjectName("KXEdit1");
    KXEdit1->setProperty("tag", 4);
    m_editStack->addWidget(KXEdit1);
    m_editStack->addWidget(KXDBEdit1);
    DBGrid = new TKXNDBGrid(this);
    DBGrid->setObjectName("DBGrid");
    EmptyHint = new QLabel(this);
    EmptyHint->setObjectName("EmptyHint");
    EmptyHint->setWordWrap(true);
    EmptyHint->hide();
    DBGrid->view()->setSelectionBehavior(QAbstractItemView::SelectRows);

    button_add = namedButton(this, "button_add", "增加[F5]");
    button_edit = namedButton(this, "button_edit", "编辑[F6]");
    button_delete = namedButton(this, "button_delete", "删除[F7]");
    button_save = namedButton(this, "button_save", "保存[F8]");
    button_cancel = namedButton(this, "button_cancel", "取消[F9]");
    button_All = namedButton(this, "button_All", "全部数据");
    button_Ok = namedButton(this, "button_Ok", "确定[F3]");
    button_close = namedButton(this, "button_close", "关闭[F12]");

    auto* top = new QHBoxLayout;
    top->addWidget(Label1);
    top->addWidget(m_editStack, 1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {button_add, button_edit, button_delete, button_save, button_cancel, button_All, button_Ok,
                           button_close})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(DBGrid, 1);
    layout->addWidget(EmptyHint);
    layout->addLayout(buttons);
    resize(640, 420);

    // The value column's description is filled in by SetupCodeTable.
    m_fields = std::make_shared<std::vector<TFieldsData>>(std::vector<TFieldsData>{
        DescribedField({}, {}, "C"), DescribedField("CREATE_NAME", "建档人员", "C"), DescribedField("CREATE_DATE", "建档日期", "D"),
        DescribedField("EDIT_NAME", "修改人员", "C"), DescribedField("EDIT_DATE", "修改日期", "D")});
    (*m_fields)[0].Required = true;
    // Entry 0 stands for the value column; SetupCodeTable later fills in its name and caption in
    // this same shared vector, so its position must not change.
    Query->SetFieldsData(m_fields);
    DBGrid->SetFieldsData(m_fields);
    DBGrid->FillRows = true;

    KXDBEdit1->setControlColours(ColourFromTColor(GBrowseColor), ColourFromTColor(GBrowseColor));
    KXDBEdit1->SetColorOnFocus(ColourFromTColor(GFocusColor));
    DBGrid->SetColorOnFocus(GBrowseColor);

    Query->connectionName = kMainDatabaseName;
    Query->SqlType = GSqlType;
    Query->SaveBySelect = true;
    Query->cachedUpdates = true;
    // Query keeps a pointer to the UpdateSQL1 member, whose three statements stay empty until
    // SetupCodeTable writes them.
    Query->updateObject = &UpdateSQL1;
    Query->SetActiveControl("KXDBEdit1");
    Query->DBNGride = DBGrid;
    Query->KXDS = DS;
    Query->afterScroll = [this](TDataSet&) { QueryAfterScroll(); };
    DBGrid->SetDataSet(Query);
    DS->SetDataSet(Query);
    KXDBEdit1->SetDataSource(DS);

    DS->Button_Add = button_add;
    DS->Button_Edit = button_edit;
    DS->Button_Delete = button_delete;
    DS->Button_Save = button_save;
    DS->Button_Cancel = button_cancel;
    DS->Button_Find = button_All;
    DS->Button_Close = button_close;
    DS->OnStateChange = [this](QObject*) { DSStateChange(); };

    ConnectButton(button_add, [this] { button_addClick(); });
    ConnectButton(button_edit, [this] { button_editClick(); });
    ConnectButton(button_delete, [this] { button_deleteClick(); });
    ConnectButton(button_save, [this] { button_saveClick(); });
    ConnectButton(button_cancel, [this] { button_cancelClick(); });
    ConnectButton(button_All, [this] { button_AllClick(); });
    ConnectButton(button_Ok, [this] { button_OkClick(); });
    // The call is virtual, so this button goes through the overridden reject() and its check for
    // an open edit.
    connect(button_close, &QPushButton::clicked, this, &QDialog::reject);
    connect(DBGrid->view(), &QAbstractItemView::doubleClicked, this, [this] { DBGridDblClick(); });
    // Connected without ConnectButton, so KXEdit1KeyDown has to catch its own exceptions.
    connect(KXEdit1, &QLineEdit::returnPressed, this, [this] { KXEdit1KeyDown(Qt::Key_Return); });
    new WindowKeyFilter(this, [this](QKeyEvent* event) { return FormKeyDown(event->key()); });

    ApplyImeToForm(this, GImeName);
}

// Detaches and closes while everything still exists: UpdateSQL1, which Query points to, is
// destroyed right after this body, and the child objects only after the members.
TSelectEditForm::~TSelectEditForm()
{
    DS->SetDataSet(nullptr);
    Query->close();
}

// Binds the window to one table and column, and builds from the two names the select, the three
// update statements, the captions and the duplicate rule. It throws before changing anything, so a
// refused name leaves the window as it was.
void TSelectEditForm::SetupCodeTable(const QString& fieldName, const QString& caption, const QString& tableName)
{
    // The names enter the statements as identifiers, so only catalogue names may.
    if (!IsPlainIdentifier(tableName) || !IsPlainIdentifier(fieldName) || !IsKnownTable(tableName)
        || !IsKnownColumn(tableName, fieldName))
        throw EInvalidOperation("未知的数据表或字段：" + tableName + "." + fieldName);
    m_fieldName = fieldName.toUpper();
    m_caption = caption;
    m_tableName = tableName.toUpper();
    // valueOrder() reads m_fieldName, so the field name has to be assigned before this line.
    m_selectAll = "SELECT *  FROM " + m_tableName + " ORDER BY " + valueOrder();
    Query->SetTableName(m_tableName);
    Query->setSql(m_selectAll);

    KXDBEdit1->SetDataField(m_fieldName);
    (*m_fields)[0].FieldName = m_fieldName;
    (*m_fields)[0].Caption = caption;
    // The grid was given the descriptions in the constructor, when the value column had neither
    // name nor caption, so it gets them again.
    DBGrid->SetFieldsData(m_fields);

    const QString& f = m_fieldName;
    // The value is its own key, so the WHERE clause must use the value as it was read. Renaming A
    // to B sets the column to B where it equals A; with the new value in the condition the
    // statement would find no row.
    UpdateSQL1.modifySql = QStringList{"UPDATE " + m_tableName, "SET", "  " + f + " = :" + f + ",",
                                       "  EDIT_NAME = :EDIT_NAME,", "  EDIT_DATE = :EDIT_DATE,",
                                       "  CREATE_NAME = :CREATE_NAME,", "  CREATE_DATE = :CREATE_DATE", "WHERE",
                                       "  " + f + " = :OLD_" + f}
                               .join('\n');
    UpdateSQL1.insertSql = QStringList{"INSERT INTO " + m_tableName,
                                       "  (" + f + ", EDIT_NAME, EDIT_DATE, CREATE_NAME, CREATE_DATE)", "VALUES",
                                       "  (:" + f + ", :EDIT_NAME, :EDIT_DATE, :CREATE_NAME, :CREATE_DATE)"}
                               .join('\n');
    UpdateSQL1.deleteSql = QStringList{"DELETE FROM " + m_tableName, "WHERE", "  " + f + " = :OLD_" + f}.join('\n');

    Label1->setText(caption);
    setWindowTitle(caption + "数据选择编辑窗口");

    // Refuses a value that the table already holds. Since UPDATE and DELETE find their row by the
    // value alone, two equal values would both be changed or deleted at once.
    TCheckData rule;
    rule.Fields[0] = {m_fieldName, m_fieldName, {}, {}, "C"};
    rule.Message = caption + "重复";
    rule.KeyField = m_fieldName;
    rule.SqlHead = "SELECT " + m_fieldName + " FROM " + m_tableName + " WHERE ";
    rule.MustNotExist = true;
    Query->SetCheckData(std::make_shared<std::vector<TCheckData>>(std::vector<TCheckData>{rule}));
}

// Gives an empty string when the list is closed or has no rows, so callers that must tell the
// cases apart ask HoldsValue() first.
QString TSelectEditForm::ChosenValue() const
{
    return HoldsValue() ? Query->fieldByName(m_fieldName).asString() : QString();
}

bool TSelectEditForm::HoldsValue() const { return Query->isActive() && !Query->isEmpty(); }

// Wraps each handler so that a failure, such as a rejected save, is reported over this window.
// Exceptions must not travel out of a slot into Qt's event loop.
void TSelectEditForm::ConnectButton(QPushButton* button, std::function<void()> handler)
{
    connect(button, &QPushButton::clicked, this, [this, handler = std::move(handler)] {
        try {
            handler();
        } catch (...) {
            ReportException(this, std::current_exception());
        }
    });
}

// Loads the data on the first show only, so a later show keeps the current search and row. The
// flag is set before FormShow, which means a failed load is reported once and not repeated.
void TSelectEditForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        try {
            FormShow();
        } catch (...) {
            ReportException(this, std::current_exception());
        }
    }
}

// Passes the session's user, dates and colours to Query and DS before opening the list. MayEdit is
// read here, so changing it later no longer reaches the rights held by DS.
void TSelectEditForm::FormShow()
{
    Query->SetAuditStamps();

    // Skips the separator at position 4: 2024-03-15 gives 202403.
    Query->YearMonth = GServerDate.left(4) + GServerDate.mid(5, 2);
    Query->DayValue = QDate::currentDate().toString("yyyyMMdd");
    Query->UserName = GCurrentUserName;
    Query->WorkDate = GServerDate;
    Query->ColorOnFocus = GFocusColor;
    DS->HookStateChange();
    DS->RightAdd = DS->RightEdit = DS->RightDelete = MayEdit;
    DS->EditColor = GEditColor;
    DS->BrowseColor = GBrowseColor;
    DS->ColorOnFocus = GFocusColor;
    DS->ActiveColor = true;

    KXDBEdit1->Focus().ImeName = GImeName;
    Query->OpenData();
    if (Query->fieldCount() > 0)
        Query->fieldDisplay(0).displayWidth = 60;
    DS->UpdateControls();
    // Called directly so that label, edit stack and OK button match the opening state even if no
    // state change was signalled.
    DSStateChange();
}


// Maps the function keys to button clicks, so keys and mouse share the same handlers and enabled
// states. It returns true for its own keys even when the button is disabled and nothing happens.
bool TSelectEditForm::FormKeyDown(int key)
{
    QPushButton* button = nullptr;
    switch (key) {
    case Qt::Key_F5: button = button_add; break;
    case Qt::Key_F6: button = button_edit; break;
    case Qt::Key_F7: button = button_delete; break;
    case Qt::Key_F8: button = button_save; break;
    case Qt::Key_F9: button = button_cancel; break;
    case Qt::Key_F3: button = Query->isEditing() ? nullptr : button_Ok; break;
    case Qt::Key_F12: button = button_close; break;
    default: return false;
    }
    if (button && button->isEnabled())
        button->click();
    return true;
}

void TSelectEditForm::button_addClick()
{
    if (MayEdit)
        Query->AddRecord();
}

// Editing needs a current row as well as the right; without one the click does nothing. Deleting
// follows the same rule.
void TSelectEditForm::button_editClick()
{
    if (MayEdit && HoldsValue())
        Query->EditRecord();
}

void TSelectEditForm::button_deleteClick()
{
    if (MayEdit && HoldsValue())
        Query->DeleteRecord();
}

void TSelectEditForm::button_saveClick()
{
    if (Query->isEditing()) {
        // F8 clicks the button without moving the focus, so the typed text is put into the field
        // here and does not depend on the edit being left first.
        Query->fieldByName(m_fieldName).setAsString(KXDBEdit1->text());
        Query->SaveRecord();
        KXEdit1->setText(ChosenValue());
    }
    // Not reached when SaveRecord throws: the focus then stays where it was and ConnectButton
    // reports the error.
    DBGrid->view()->setFocus();
}

void TSelectEditForm::button_cancelClick()
{
    Query->CancelRecord();
    DBGrid->view()->setFocus();
}

// Drops a search by going back to the unfiltered select, which has no parameters.
void TSelectEditForm::button_AllClick() { Reopen(m_selectAll, {}); }

// Replaces the statement and its values together. The old parameters are cleared before the new
// text is set, so none are carried over from a previous search. Exceptions pass to the caller, and
// the hint is then not refreshed.
void TSelectEditForm::Reopen(const QString& sql, const SqlParams& values)
{
    Query->CloseData();
    Query->clearParams();
    Query->setSql(sql);
    Query->setPositionalParams(values);
    Query->OpenData();
    ShowEmptyHint();
}

// accept() does not ask FormCloseQuery, so the ways in keep an open edit out themselves: the
// button is disabled, F3 is ignored and a double click is checked.
void TSelectEditForm::button_OkClick()
{
    if (!HoldsValue()) {
        ShowInfoBox("必须选择一个记录");
        return;
    }
    accept();
}

void TSelectEditForm::DBGridDblClick()
{
    if (HoldsValue() && !Query->isEditing())
        button_OkClick();
}

// While browsing, the top field is the search box; while adding or editing, it is the edit bound
// to the value column. The label changes with it.
void TSelectEditForm::DSStateChange()
{
    const bool editing = DS->Editing();
    Label1->setText(editing ? m_caption : QString("按回车键进行查找"));
    m_editStack->setCurrentWidget(editing ? static_cast<QWidget*>(KXDBEdit1) : KXEdit1);
    // Picking needs no right to change the list, only a list that is not being changed.
    button_Ok->setEnabled(!editing);
    KXDBEdit1->SetReadOnly(!editing);
    ShowEmptyHint();
}

// The search box has to be blank too, because no rows under a search text may only mean that
// nothing matched.
void TSelectEditForm::ShowEmptyHint()
{
    // A list nobody has filled yet says where its values come from: this very window.
    const bool empty = Query->isActive() && Query->isEmpty() && !DS->Editing() && KXEdit1->text().trimmed().isEmpty();
    EmptyHint->setText(MayEdit ? "还没有" + m_caption + "，请按[增加F5]输入一个" + m_caption + "，再按[保存F8]保存"
                               : "还没有" + m_caption + "，请由有编辑权限的人员在本窗口按[增加F5]添加");
    EmptyHint->setVisible(empty);
}

// Depends on the connection's SQL dialect, so connectionName must be set first; the constructor
// does that.
QString TSelectEditForm::valueOrder() const { return SqlDialect::of(Query->connectionName).pinyinOrder(m_fieldName); }

// Lets the search box follow the current row, replacing whatever was typed there. Setting the text
// does not emit returnPressed, so no new search starts.
void TSelectEditForm::QueryAfterScroll() { KXEdit1->setText(ChosenValue()); }

// Searches for the text anywhere in the value. Wildcards typed by the user are escaped, so 5%
// finds values containing those two characters and not every value with a 5. A blank text becomes
// the pattern %% and lists every value that is not null.
void TSelectEditForm::KXEdit1KeyDown(int)
{
    const QString text = KXEdit1->text().trimmed();
    try {
        Reopen("SELECT * FROM " + m_tableName + " WHERE " + m_fieldName + " LIKE ?" + LikeEscapeClause() +
                   " ORDER BY " + valueOrder(),
               {"%" + EscapeLikeValue(text) + "%"});
    } catch (...) {
        ReportException(this, std::current_exception());
    }
    // Reached after a failure as well, so the user can correct the text and search again.
    KXEdit1->setFocus();
}

// The single test for leaving without OK: false, with a message, while a record is being added or
// edited.
bool TSelectEditForm::FormCloseQuery()
{
    if (Query->isEditing()) {
        ShowInfoBox("必须保存或取消新增、修改的数据");
        return false;
    }
    return true;
}

// QDialog::closeEvent calls reject(), which asks FormCloseQuery again; returning here keeps an
// open edit from bringing up the message twice.
void TSelectEditForm::closeEvent(QCloseEvent* event)
{
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

// Covers Esc as well as the close button, since QDialog turns that key into reject().
void TSelectEditForm::reject()
{
    if (FormCloseQuery())
        QDialog::reject();
}

// Leaves `value` untouched unless the user confirms. The choice is read while the form still
// exists, because its destructor closes the query.
bool PickCodeValue(const QString& fieldName, const QString& caption, const QString& tableName, QString& value,
                   bool mayEdit)
{
    TSelectEditForm form;
    form.SetupCodeTable(fieldName, caption, tableName);
    form.MayEdit = mayEdit;
    ForceFocus(&form);
    if (RunModal(form) != QDialog::Accepted)
        return false;
    value = form.ChosenValue();
    return true;
}
