/*
 * Shows and edits one text note per owner, stored in a table row found by the owner's key.
 * LoadNote keeps the bytes it read in m_stored, and saving or deleting repeats them in the WHERE
 * clause, so a note changed by someone else in between is refused rather than overwritten. An
 * absent m_stored makes the save an insert instead of an update. setEditing switches between
 * reading and writing, and stepping or closing has to wait until the writing ends. The opener sets
 * OwnerDataSet and Rights before showing the dialog, since the show event loads the first note.
 */
#include "component/kind/OwnerNoteForm.h"

#include "foundation/Dialect.h"
#include "foundation/Errors.h"
#include "foundation/MessageBoxes.h"
#include "foundation/OwnerHold.h"
#include "foundation/SqlHelpers.h"
#include "foundation/ValueCheck.h"
#include "foundation/ProgramTermination.h"
#include "foundation/UserStanding.h"
#include "framework/ErrorReport.h"
#include "framework/dataset/DataSet.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSqlQuery>
#include <QVBoxLayout>

namespace {

QPushButton* button(QWidget* parent, const char* name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter could then press one
    // of them.
    b->setAutoDefault(false);
    return b;
}

// Zero rows written: another user changed or removed the note since it was read.
void requireWritten(const QSqlQuery& query)
{
    // The statements checked here name the owner's key, so one row is the expected count. Qt
    // reports -1 when the count is unknown, and that is refused too.
    if (query.numRowsAffected() != 1)
        throw EDatabaseError(kRowChangedCode, "the note was changed by another user");
}

}  // namespace

TOwnerNoteForm::TOwnerNoteForm(OwnerNoteSpec spec, std::function<QString(TDataSet&)> heading, QWidget* parent)
    : QDialog(parent), m_spec(std::move(spec)), m_heading(std::move(heading))
{
    setObjectName(m_spec.formName);
    setWindowTitle(m_spec.caption);
    Label24 = new QLabel(this);
    Label24->setObjectName("Label24");
    Label24->setAlignment(Qt::AlignCenter);
    Label24->setStyleSheet("background-color: #46C2FF; padding: 6px");
    KXDBMemo1 = new QPlainTextEdit(this);
    KXDBMemo1->setObjectName("KXDBMemo1");
    button_edit = button(this, "button_edit", "编辑[F6]");
    button_delete = button(this, "button_delete", "删除[F7]");
    button_save = button(this, "button_save", "保存[F8]");
    button_cancel = button(this, "button_cancel", "取消[F9]");
    button_close = button(this, "button_close", "关闭[F12]");
    button1_first = button(this, "button1_first", "首条");
    button1_prior = button(this, "button1_prior", "前条");
    button1_next = button(this, "button1_next", "下条");
    button1_last = button(this, "button1_last", "末条");
    const std::pair<QPushButton*, void (TOwnerNoteForm::*)()> commands[] = {
        {button_edit, &TOwnerNoteForm::button_editClick},     {button_delete, &TOwnerNoteForm::button_deleteClick},
        {button_save, &TOwnerNoteForm::button_saveClick},     {button_cancel, &TOwnerNoteForm::button_cancelClick},
        {button1_first, &TOwnerNoteForm::button1_firstClick}, {button1_prior, &TOwnerNoteForm::button1_priorClick},
        {button1_next, &TOwnerNoteForm::button1_nextClick},   {button1_last, &TOwnerNoteForm::button1_lastClick}};
    // All the listed commands share one error path: EAbort ends a command silently and anything
    // else is reported. Letting an exception through would carry it into Qt's event loop. The
    // command is copied into the capture by name because C++17 lambdas cannot capture a structured
    // binding directly.
    for (const auto& [b, command] : commands)
        connect(b, &QPushButton::clicked, this, [this, command = command] {
            try {
                (this->*command)();
            } catch (const EAbort&) {
            } catch (...) {
                ReportException(this, std::current_exception());
            }
        });
    // Closing goes through reject, as Escape does in a QDialog, so the check for an unfinished
    // note covers both.
    connect(button_close, &QPushButton::clicked, this, &TOwnerNoteForm::reject);
    const std::pair<Qt::Key, QPushButton*> keys[] = {
        {Qt::Key_F6, button_edit}, {Qt::Key_F7, button_delete}, {Qt::Key_F8, button_save},
        {Qt::Key_F9, button_cancel}, {Qt::Key_F12, button_close}};
    // A key acts only when its button could be clicked, so F8 does nothing until editing has
    // begun.
    for (const auto& [key, b] : keys)
        connect(new QShortcut(QKeySequence(key), this), &QShortcut::activated, b, [b = b] {
            if (b->isEnabled() && b->isVisible())
                b->click();
        });

    auto* tools = new QHBoxLayout;
    for (QPushButton* b : {button_edit, button_delete, button_save, button_cancel, button_close})
        tools->addWidget(b);
    tools->addStretch();
    auto* steps = new QHBoxLayout;
    for (QPushButton* b : {button1_first, button1_prior, button1_next, button1_last})
        steps->addWidget(b);
    steps->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label24);
    layout->addWidget(KXDBMemo1, 1);
    layout->addLayout(tools);
    layout->addLayout(steps);
    resize(759, 409);
}

// Heading and note are filled in before the base class handles the event, so OwnerDataSet must
// already stand on the owner.
void TOwnerNoteForm::showEvent(QShowEvent* event)
{
    showTitle();
    LoadNote();
    QDialog::showEvent(event);
}

QString TOwnerNoteForm::ownerKey() const
{
    return OwnerDataSet && !OwnerDataSet->isEmpty() ? OwnerDataSet->fieldByName(m_spec.keyColumn).asString() : QString();
}

// Without an owner or a heading function the label keeps its present text.
void TOwnerNoteForm::showTitle()
{
    if (!OwnerDataSet || OwnerDataSet->isEmpty() || !m_heading)
        return;
    Label24->setText(m_heading(*OwnerDataSet));
}

// Leaves m_stored in one of three states: absent when there is no row, a null array when the
// column is null, otherwise the exact bytes read. The memo looks empty in the first two cases, but
// saving treats them differently. Loading also ends editing, which is how cancelling drops the
// typed text.
void TOwnerNoteForm::LoadNote()
{
    m_stored.reset();
    QSqlQuery note = ExecBound(kMainDatabaseName,
                               "SELECT " + m_spec.noteColumn + " FROM " + m_spec.table + " WHERE " + m_spec.keyColumn + " = ?",
                               {ownerKey()});
    if (note.next())
        m_stored = note.value(0).toByteArray();
    KXDBMemo1->setPlainText(QString::fromUtf8(m_stored.value_or(QByteArray())));
    setEditing(false);
}

// Stepping is locked during editing because it would load another owner's note over the typed
// text. Editing and deleting both depend on the add right.
void TOwnerNoteForm::setEditing(bool editing)
{
    m_editing = editing;
    KXDBMemo1->setReadOnly(!editing);
    for (QPushButton* b : {button_edit, button_delete})
        b->setEnabled(!editing && Rights.Add);
    for (QPushButton* b : {button_close, button1_first, button1_prior, button1_next, button1_last})
        b->setEnabled(!editing);
    button_save->setEnabled(editing);
    button_cancel->setEnabled(editing);
}

void TOwnerNoteForm::button_editClick()
{
    // An empty key would save a note that belongs to no owner, so editing does not start without
    // one.
    if (!Rights.Add || m_editing || ownerKey().isEmpty())
        return;
    setEditing(true);
    KXDBMemo1->setFocus();
}

void TOwnerNoteForm::button_saveClick()
{
    if (!m_editing)
        return;
    const QString typed = KXDBMemo1->toPlainText();
    // Encoded into the note's bytes, a lone surrogate would become a replacement character unsaid.
    if (const QString refusal = TextRefusal(typed, 0, "说明"); !refusal.isEmpty()) {
        ShowInfoBox(refusal);
        KXDBMemo1->setFocus();
        return;
    }
    // An emptied note is stored as empty text, never as null.
    QByteArray text = typed.toUtf8();
    // A null array would be written as null, and m_stored would then steer the next save to the IS
    // NULL test.
    if (text.isNull())
        text = QByteArray("");
    // The clerk it is written for is held from his check to the write.
    UserWriteTransaction transaction(kMainDatabaseName);
    // A row that was read is updated, even if its note was null; otherwise a new row is inserted.
    // If any step throws, m_stored and the editing state stay as they were and the typed text
    // remains in the memo.
    if (m_stored) {
        QVariantList values{text, ownerKey()};
        requireWritten(ExecBound(kMainDatabaseName,
                                 "UPDATE " + m_spec.table + " SET " + m_spec.noteColumn + " = ? WHERE " + m_spec.keyColumn +
                                     " = ?" + stillStored(values),
                                 values));
    } else {
        // A note another user made meanwhile is refused by the key.
        const OwnerHoldSpec& owner = m_spec.owner;
        // Specs that name no owner table skip the hold.
        if (!owner.table.isEmpty())
            HoldOwner(kMainDatabaseName, owner.table, owner.keyColumn, ownerKey(), owner.goneMessage, owner.strength);
        ExecBound(kMainDatabaseName,
                  "INSERT INTO " + m_spec.table + " (" + m_spec.keyColumn + ", " + m_spec.noteColumn + ") VALUES (?, ?)",
                  {ownerKey(), text});
    }
    transaction.commit();
    // The new bytes become the basis of the next comparison. After saving "a" and then "b", the
    // second update looks for "a". This must follow the commit, since a failed write leaves the
    // old note stored.
    m_stored = text;
    setEditing(false);
}

void TOwnerNoteForm::button_cancelClick()
{
    // The note is read from the database again, so a change made by another user meanwhile appears
    // here.
    if (m_editing)
        LoadNote();
}

void TOwnerNoteForm::button_deleteClick()
{
    if (!Rights.Add || m_editing || !m_stored)
        return;
    // The question comes before the transaction, so none is left open while the user decides. A
    // change made during that wait is caught by the comparison in the statement.
    if (!AskYesNo("请确认是否删除"))
        return;
    QVariantList values{ownerKey()};
    UserWriteTransaction transaction(kMainDatabaseName);
    requireWritten(ExecBound(kMainDatabaseName,
                             "DELETE FROM " + m_spec.table + " WHERE " + m_spec.keyColumn + " = ?" + stillStored(values),
                             values));
    transaction.commit();
    // Reading again finds no row and clears m_stored, so a note written next is inserted.
    LoadNote();
}

// Builds the condition that the note is unchanged and, for a note that is not null, appends its
// bytes to the given values. Its question mark must therefore be the last in the statement. Both
// callers make sure m_stored is present, as it is dereferenced without a test. Null needs its own
// form because "= NULL" matches no row in SQL.
QString TOwnerNoteForm::stillStored(QVariantList& values) const
{
    // A note stored as null (older data) matches only while it is still null.
    if (m_stored->isNull())
        return " AND " + m_spec.noteColumn + " IS NULL";
    values << *m_stored;
    return " AND " + m_spec.noteColumn + " = ?";
}

void TOwnerNoteForm::step(int move)
{
    if (!OwnerDataSet || OwnerDataSet->isEmpty())
        return;
    // The ends are told when the step could not move.
    const bool atFirst = OwnerDataSet->recNo() <= 0;
    const bool atLast = OwnerDataSet->recNo() >= OwnerDataSet->recordCount() - 1;
    switch (move) {
    case 0:
        OwnerDataSet->first();
        break;
    case 1:
        OwnerDataSet->prior();
        break;
    case 2:
        OwnerDataSet->next();
        break;
    default:
        OwnerDataSet->last();
    }
    // The data set is the opener's, so its current row has moved as well. Heading and note must
    // both follow it.
    showTitle();
    LoadNote();
    if (move == 1 && atFirst)
        ShowInfoBox("已到第一个纪录");
    if (move == 2 && atLast)
        ShowInfoBox("已到最后一个纪录");
}

void TOwnerNoteForm::button1_firstClick() { step(0); }
void TOwnerNoteForm::button1_priorClick() { step(1); }
void TOwnerNoteForm::button1_nextClick() { step(2); }
void TOwnerNoteForm::button1_lastClick() { step(3); }

void TOwnerNoteForm::reject()
{
    // A note being written is saved or cancelled first.
    if (m_editing && !TerminationRequested()) {
        ShowInfoBox("必须先保存或取消新增的数据或修改后的数据");
        return;
    }
    QDialog::reject();
}
