/*
 * Builds the modal grid of one owner's attachments wholly from its AttachmentSpec: SQL texts,
 * field descriptions, captions and insert rules. The constructor sets what is fixed for the kind;
 * FormShow adds rights, stamps and number rules, then loads the rows. The owner is read afresh
 * from OwnerDataSet's current row, so moving to another owner means stepping that data set and
 * loading again. Adding and editing happen in a second modal window that works on this list's
 * Query and shares m_pending with the body writer installed on it.
 */
#include "component/kind/AttachmentListForm.h"

#include "component/kind/AttachmentEditForm.h"
#include "component/grid/GridBinding.h"
#include "component/grid/KXNDBGrid.h"
#include "foundation/Dialect.h"
#include "foundation/SessionUser.h"
#include "foundation/MessageBoxes.h"
#include "foundation/SqlHelpers.h"
#include "foundation/schema/SchemaCatalogue.h"
#include "framework/FieldDescriptions.h"
#include "framework/KXDataSource.h"
#include "framework/KXQuery.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The moves StepOwner understands; it takes them as a plain int.
enum Step { First, Prior, Next, Last };

// FindKind stays empty unless given, as it does here for the order, title and key columns.
TFieldsData described(const QString& name, const QString& caption, const QString& type, bool required,
                      const QString& findKind = {})
{
    TFieldsData d = DescribedField(name, caption, type, required);
    d.FindKind = findKind;
    return d;
}

// A hidden field stays in the described list, so LoadAttachments still selects it. The key columns
// need this, because update and delete find their row by the values read.
TFieldsData hidden(TFieldsData d)
{
    d.Visible = false;
    return d;
}

// The caller fills in what the kind needs: a Value for "A", a Prefix and Length for "T", a Where
// clause for "C".
TInsertData inserted(const QString& field, const QString& kind)
{
    TInsertData d;
    d.FieldName = field;
    d.Kind = kind;
    return d;
}

}  // namespace

TAttachmentListForm::TAttachmentListForm(AttachmentSpec spec, std::function<QString(TDataSet&)> headerText,
                                         QWidget* owner)
    : TKXAppPopForm(owner), m_spec(std::move(spec)), m_headerText(std::move(headerText))
{
    setObjectName(m_spec.listFormName);
    setWindowTitle(m_spec.listCaption);

    Label24 = new QLabel(ClientArea);
    Label24->setObjectName("Label24");
    Label24->setAlignment(Qt::AlignCenter);
    // ClientArea's layout has to be a QVBoxLayout, as the cast does not test it. Index 0 puts the
    // heading above everything already there.
    static_cast<QVBoxLayout*>(ClientArea->layout())->insertWidget(0, Label24);

    // The parameter `spec` has been moved from, so from here on only the member may be read.
    const AttachmentSpec& s = m_spec;
    Query->SetTableName(s.headerTable);
    // Update and delete name the stored row by its owner and record id as they were read.
    const QString where = " WHERE " + s.ownerColumn + " = :OLD_" + s.ownerColumn + " AND " + s.idColumn + " = :OLD_" +
                          s.idColumn;
    QStringList columns = {s.ownerColumn, s.idColumn, s.titleColumn, s.orderColumn, "NOTE",
                           "EDIT_NAME", "EDIT_DATE", "CREATE_NAME", "CREATE_DATE"};
    // A kind may keep its attachments without an order of their own.
    columns.removeAll(QString());
    // One pass builds both lists, which keeps the insert's values in the order of its columns.
    // NOTE, for example, gives "NOTE = :NOTE" for the update and ":NOTE" for the insert.
    QStringList sets, values;
    for (const QString& c : columns) {
        sets << c + " = :" + c;
        values << ":" + c;
    }
    UpdateSQL1.insertSql = "INSERT INTO " + s.headerTable + " (" + columns.join(", ") + ") VALUES (" +
                           values.join(", ") + ")";
    // The SET list contains the two key columns as well, which is why the WHERE compares with
    // their :OLD_ values and not with the new ones.
    UpdateSQL1.modifySql = "UPDATE " + s.headerTable + " SET " + sets.join(", ") + where;
    UpdateSQL1.deleteSql = "DELETE FROM " + s.headerTable + where;
    // A document added under its record holds the record's row while header and body are written.
    UpdateSQL1.owners = {DeclaredOwnerHold(s.headerTable, s.ownerTable, s.ownerGoneText)};
    // The query deletes the body with its header in one transaction.
    Query->DetailTable = s.bodyTable;
    Query->KeyValue = s.idColumn;
    Query->DetailDError = s.deleteSubject;

    auto fields = std::make_shared<std::vector<TFieldsData>>(std::vector<TFieldsData>{
        described(s.titleColumn, s.titleCaption, "C", true),
        described("NOTE", "备注", "C", false, "T"), described("CREATE_NAME", "建档人员", "C", false, "T"),
        described("CREATE_DATE", "建档日期", "D", false, "D"), described("EDIT_NAME", "修改人员", "C", false, "T"),
        described("EDIT_DATE", "修改日期", "D", false, "D"), hidden(described(s.ownerColumn, s.ownerColumn, "C", true)),
        hidden(described(s.idColumn, "纪录编号", "C", true))});
    // A kind with an order column shows it first; the insert at the front also makes it the first
    // column selected.
    if (!s.orderColumn.isEmpty())
        fields->insert(fields->begin(), described(s.orderColumn, "序号", "N", true));
    // Query and grid are given the same list, so the selected columns and the shown ones follow
    // one description.
    Query->SetFieldsData(fields);
    DBGrid->SetFieldsData(fields);

    // Record ids are made from a time to the second, so two records added under one prefix within
    // the same second would get the same id; this rule reports the second one.
    const TCheckData rule = MustNotExistRule(s.headerTable, {s.idColumn}, "纪录编号重复");
    Query->SetCheckData(std::make_shared<std::vector<TCheckData>>(std::vector<TCheckData>{rule}));

    NameGridLayout(*DBGrid, s.listFormName, s.layoutTable);
    DBGrid->UseFieldOrder = true;
    RestoreLayoutOnRightClick(*DBGrid);
    // The edit window is handed this same m_pending, which links the file chosen there with the
    // write made through Query.
    InstallAttachmentBodyWriter(m_spec, *Query, m_pending);

    button_find->setText(s.browseButtonCaption);
    button1_first = AddButton("button1_first", "首条", 0, [this] { button1_firstClick(); });
    button1_prior = AddButton("button1_prior", "前条", 0, [this] { button1_priorClick(); });
    button1_next = AddButton("button1_next", "下条", 0, [this] { button1_nextClick(); });
    button1_last = AddButton("button1_last", "末条", 0, [this] { button1_lastClick(); });
    Button_Print->hide();
    button_Ok->hide();
    // The size the window always had, and never smaller than its heading and its buttons.
    resize(QSize(790, 450).expandedTo(sizeHint()));
}

// Only the construction belongs here. ShowEditWindow sets the query, rights, owner key and start
// mode on whatever is returned, so an override need not do so.
std::unique_ptr<TAttachmentEditForm> TAttachmentListForm::CreateEditWindow()
{
    return std::make_unique<TAttachmentEditForm>(m_spec, m_pending, this);
}

void TAttachmentListForm::FormCreate()
{
    TKXAppPopForm::FormCreate();
    DBGrid->UserId = GCurrentUserId;
}

void TAttachmentListForm::FormShow()
{
    // This list has no printing, whatever the creator granted; the constructor hides the button
    // too.
    Rights.Print = false;
    // Hiding the buttons is not enough: button_addClick tests the right itself, and the edit
    // window receives a copy of Rights, so the rights must be cleared as well.
    if (ReadOnly) {
        Rights.Add = Rights.Edit = Rights.Delete = false;
        for (QPushButton* button : {button_add, button_edit, button_delete, button_save, button_cancel})
            button->hide();
    }
    TKXAppPopForm::FormShow();
    // Stamps are the user and working date of the list's showing.
    m_insertData = std::make_shared<std::vector<TInsertData>>();
    TInsertData createName = inserted("CREATE_NAME", "A");
    createName.Value = GCurrentUserName;
    TInsertData createDate = inserted("CREATE_DATE", "A");
    createDate.Value = GServerDate;
    TInsertData id = inserted(m_spec.idColumn, "T");
    id.Prefix = m_spec.idPrefix;
    // The twelve characters of "yymmddhhnnss" that follow the prefix.
    id.Length = 12;
    *m_insertData = {createName, createDate, id};
    if (!m_spec.orderColumn.isEmpty()) {
        TInsertData order = inserted(m_spec.orderColumn, "C");
        order.Where = m_spec.ownerColumn + " = ?";
        // This entry must stay the last one, because ShowEditWindow fills in its "?" through
        // m_insertData->back().
        m_insertData->push_back(order);
    }
    Query->SetInsertData(m_insertData);
    Query->SetEditData(std::make_shared<std::vector<TEditData>>(std::vector<TEditData>{
        {"EDIT_NAME", {}, GCurrentUserName}, {"EDIT_DATE", {}, GServerDate}}));
    ShowTitle();
    LoadAttachments();
}

// An empty result means that there is no owner row: no data set, a closed one or one without rows.
// Adding is then refused.
QString TAttachmentListForm::OwnerKey() const
{
    if (!OwnerDataSet || !OwnerDataSet->isActive() || OwnerDataSet->isEmpty())
        return {};
    return OwnerDataSet->fieldByName(m_spec.ownerColumn).asString();
}

// The heading function is optional and is called only when there is a current owner row; otherwise
// the heading is blank.
void TAttachmentListForm::ShowTitle()
{
    const bool hasOwner = OwnerDataSet && OwnerDataSet->isActive() && !OwnerDataSet->isEmpty();
    Label24->setText(hasOwner && m_headerText ? m_headerText(*OwnerDataSet) : QString());
}

void TAttachmentListForm::LoadAttachments()
{
    Query->CloseData();
    // The grid shows the fields in the order they are selected, which is the described order; the
    // descriptions name every column the list writes.
    QStringList columns;
    // Described fields that the catalogue does not know for this table are left out of the SELECT.
    // If none remains, "*" is selected instead.
    if (const TFieldsDataArray& fields = Query->FieldsData())
        for (const TFieldsData& d : *fields)
            if (IsKnownColumn(m_spec.headerTable, d.FieldName))
                columns << d.FieldName;
    if (columns.isEmpty())
        columns << "*";
    const QString byTitle = SqlDialect::of(Query->connectionName).pinyinOrder(m_spec.titleColumn);
    // With order column FILE_ORDER the rows sort by FILE_ORDER and then by title, so equal numbers
    // still have a settled order. Without such a column, or with listedByTitle set, the title
    // alone decides.
    Query->setSql("SELECT " + columns.join(", ") + " FROM " + m_spec.headerTable + " WHERE " + m_spec.ownerColumn +
                  " = ? ORDER BY " +
                  (m_spec.orderColumn.isEmpty() || m_spec.listedByTitle ? byTitle : m_spec.orderColumn + "," + byTitle));
    Query->setPositionalParams({OwnerKey()});
    Query->OpenData();
}

// Serves both commands; `adding` only decides whether the window starts with a new row or on the
// current one. The call returns when the window has closed.
void TAttachmentListForm::ShowEditWindow(bool adding)
{
    // The next order number is counted among this owner's attachments.
    if (m_insertData && !m_spec.orderColumn.isEmpty())
        m_insertData->back().WhereValues = {OwnerKey()};
    std::unique_ptr<TAttachmentEditForm> editor = CreateEditWindow();
    editor->SourceQuery = Query;
    editor->Rights = Rights;
    editor->OwnerKey = OwnerKey();
    editor->TitleText = Label24->text();
    editor->AutoAdd = adding;
    editor->AutoEdit = !adding;
    editor->ShowModal();
    // A file chosen but not saved must not be written with the next record, so whatever is still
    // pending is dropped here.
    m_pending.drop();
}

void TAttachmentListForm::button_addClick()
{
    // The command checks its right itself, not only through its button.
    if (!Rights.Add || OwnerKey().isEmpty())
        return;
    ShowEditWindow(true);
}

void TAttachmentListForm::button_editClick()
{
    // A closed list is answered like an empty one.
    if (!Query->isActive() || Query->isEmpty()) {
        ShowInfoBox(m_spec.noRecordsText);
        return;
    }
    ShowEditWindow(false);
}

void TAttachmentListForm::button_findClick() { ViewOrExportAttachment(m_spec, *Query, m_spec.listChoice, this); }

void TAttachmentListForm::DBGridDblClick() { BrowseAttachment(m_spec, *Query); }

// Moves the creator's own data set, so its current row stays where the steps have left it when
// this window closes.
void TAttachmentListForm::StepOwner(int move)
{
    if (!OwnerDataSet || !OwnerDataSet->isActive() || OwnerDataSet->isEmpty())
        return;
    // Must be read before the move, since afterwards a step onto the last row looks the same as a
    // step that found no next row. Rows count from 0: with 5 owners, Next from 3 goes to 4
    // silently, while Next from 4 stays there and gives the message.
    const int before = OwnerDataSet->recNo();
    switch (move) {
    case First:
        OwnerDataSet->first();
        break;
    case Prior:
        OwnerDataSet->prior();
        break;
    case Next:
        OwnerDataSet->next();
        break;
    case Last:
        OwnerDataSet->last();
        break;
    }
    // Heading and rows are brought up to date before a message box can hold up the method.
    ShowTitle();
    LoadAttachments();
    if (move == Prior && before == 0)
        ShowInfoBox("已到第一个纪录");
    else if (move == Next && before == OwnerDataSet->recordCount() - 1)
        ShowInfoBox("已到最后一个纪录");
}

void TAttachmentListForm::button1_firstClick() { StepOwner(First); }
void TAttachmentListForm::button1_priorClick() { StepOwner(Prior); }
void TAttachmentListForm::button1_nextClick() { StepOwner(Next); }
void TAttachmentListForm::button1_lastClick() { StepOwner(Last); }
