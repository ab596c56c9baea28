/*
 * Binds one month row of the caller's SourceQuery to input boxes and saves it through the same
 * query. Adding a row, choosing its month or choosing its type leads to ProposeFromMonth, which
 * fills the dates and opening amount; typing an amount leads to RecomputeClosing. The last
 * proposal is kept in m_proposedOpening until the save, which compares it with the database again.
 * Saving runs CheckBeforeSave first, then the base save with CheckUnderLedgerLock hooked in, so
 * the tests that depend on other rows run while the type's locks are held.
 */
#include "cashbook/EditIntoOutMoneyAccountForm.h"

#include "cashbook/MoneyLedgerAudit.h"
#include "cashbook/MoneyLedgerRows.h"
#include "cashbook/SelectMoneyMonthForm.h"
#include "component/dialog/DateForm.h"
#include "component/edit/GbkByteLimit.h"
#include "component/edit/KXDBComboEdit.h"
#include "component/edit/KXDBEdit.h"
#include "component/pick/SelectMoneyTypeRootForm.h"
#include "foundation/DateHelpers.h"
#include "foundation/Decimal.h"
#include "foundation/Dialect.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ModalRunner.h"
#include "foundation/Money.h"
#include "foundation/MoneyLedger.h"
#include "foundation/Refusal.h"
#include "foundation/SessionOptions.h"
#include "foundation/SessionUser.h"
#include "foundation/SqlHelpers.h"
#include "foundation/SysOptions.h"
#include "framework/KXDataSource.h"
#include "framework/KXQuery.h"

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

namespace {

// Fixed-width year-month-day text sorts in date order, so two results can be compared as strings,
// and the time of day in a stored value plays no part.
QString dayText(const QVariant& value) { return StoredDate(value).toString("yyyy-MM-dd"); }

}  // namespace

TEditIntoOutMoneyAccountForm::TEditIntoOutMoneyAccountForm(QWidget* owner) : TKXBasePopEditShowForm(owner)
{
    setObjectName("EditIntoOutMoneyAccountForm");
    setWindowTitle("单位收支台帐录入编辑窗口");
    Button_Print->hide();
    button_Ok->setText("审核[F3]");
    Label24 = new QLabel(ClientArea);
    Label24->setObjectName("Label24");
    Label24->setAlignment(Qt::AlignCenter);
    auto* fields = new QFormLayout;
    // Builds one bound box, adds its captioned row to the form layout and returns it for the
    // member pointer. The calls further down therefore also set the order of the rows on screen.
    const auto combo = [&](const char* name, const char* field, const char* caption, bool readOnly) {
        auto* box = new TKXDBComboEdit(ClientArea);
        box->setObjectName(name);
        box->SetDataField(field);
        box->SetDataSource(DS);
        box->SetReadOnly(readOnly);
        fields->addRow(caption, box);
        return box;
    };
    const auto edit = [&](const char* name, const char* field, const char* caption, bool readOnly) {
        auto* box = new TKXDBEdit(ClientArea);
        box->setObjectName(name);
        box->SetDataField(field);
        box->SetDataSource(DS);
        box->SetReadOnly(readOnly);
        // The comparison with a QString is by content, not by pointer. NOTE takes up to 160, the
        // amount boxes up to 12.
        LimitTypedLength(box, field == QStringLiteral("NOTE") ? 160 : 12);
        fields->addRow(caption, box);
        return box;
    };
    // Month and type are read-only for typing because their pickers fill them. The type picker
    // also writes MONEY_TYPE_ID, which a typed name would leave pointing at the former type.
    KXDBComboEdit8 = combo("KXDBComboEdit8", "MONEY_MONTH", "台帐年月", true);
    KXDBComboEdit9 = combo("KXDBComboEdit9", "MONEY_TYPE_NAME", "帐款类别", true);
    KXDBComboEdit1 = combo("KXDBComboEdit1", "MONEY_START_DATE", "起始日期", false);
    KXDBComboEdit2 = combo("KXDBComboEdit2", "MONEY_END_DATE", "终止日期", false);
    KXDBEdit3 = edit("KXDBEdit3", "PRIOR_MONEY", "前月结转", false);
    KXDBEdit10 = edit("KXDBEdit10", "INTO_MONEY", "本月收入", false);
    KXDBEdit1 = edit("KXDBEdit1", "OUT_MONEY", "本月支出", false);
    // Read-only because RecomputeClosing derives it from the three amounts; a typed figure would
    // be overwritten at the next keystroke in one of them.
    KXDBEdit2 = edit("KXDBEdit2", "TODAY_MONEY", "本月结存", true);
    KXDBEdit15 = edit("KXDBEdit15", "NOTE", "备注", false);
    auto* hint = new QLabel("起始日期和终止日期是指收入、支出记录的帐款日期的起始和终止日期范围", ClientArea);
    hint->setStyleSheet("color: red");
    auto* layout = new QVBoxLayout(ClientArea);
    layout->addWidget(Label24);
    layout->addLayout(fields);
    layout->addWidget(hint);
    connect(KXDBComboEdit8, &TKXCustomComboEdit::ButtonClick, this,
            [this] { RunGuarded([this] { KXDBComboEdit8ButtonClick(); }); });
    connect(KXDBComboEdit9, &TKXCustomComboEdit::ButtonClick, this,
            [this] { RunGuarded([this] { KXDBComboEdit9ButtonClick(); }); });
    // Both date boxes get the same wiring. The lambdas copy box and field, so they stay usable
    // after the loop; field points to a string literal, which lives as long as the program.
    for (const auto& [box, field] : {std::pair{KXDBComboEdit1, "MONEY_START_DATE"}, {KXDBComboEdit2, "MONEY_END_DATE"}}) {
        connect(box, &TKXCustomComboEdit::ButtonClick, this,
                [this, box, field] { RunGuarded([this, box, field] { PickDateInto(field, box); }); });
        // Enter in an empty date opens the picker; a cancelled picker keeps the focus in the box.
        box->OnSelect = [this, box, field](bool& stay) {
            // Set before the guarded call, so the caller gets a defined answer even when that call
            // ends before its assignment.
            stay = false;
            RunGuarded([this, box, field, &stay] {
                stay = SourceQuery->isEditing() && box->text().trimmed().isEmpty() && !PickDateInto(field, box);
            });
        };
    }
    // textEdited fires for the user's typing and not for setText, so values written by code don't
    // come through here. ProposeFromMonth therefore calls RecomputeClosing itself.
    for (TKXDBEdit* amount : {KXDBEdit3, KXDBEdit10, KXDBEdit1})
        connect(amount, &QLineEdit::textEdited, this, [this] { RecomputeClosing(); });
}

void TEditIntoOutMoneyAccountForm::FormShow()
{
    TKXBasePopEditShowForm::FormShow();
    // Moving into or out of editing can change which status is to be shown, so the label follows
    // each state change of the data source.
    DS->OnStateChange = [this](QObject*) { ShowStatus(); };
    // When opened for adding, the window goes straight into a new row, by the same route as the
    // add button.
    if (AddOnShow)
        RunGuarded([this] { Button_addClick(); });
    ShowStatus();
}

void TEditIntoOutMoneyAccountForm::ShowStatus()
{
    // A row being inserted into an empty list counts as a row too, hence the test of isEditing
    // beside isEmpty. With no row the label is blanked, not left with the last status.
    const bool row = SourceQuery && SourceQuery->GetActive() && (!SourceQuery->isEmpty() || SourceQuery->isEditing());
    Label24->setText(row ? SourceQuery->fieldByName("STATUS").asString() : QString());
}

void TEditIntoOutMoneyAccountForm::Button_addClick()
{
    // Read before the base class starts the insert, because afterwards the current record is the
    // new, blank one. The new row thus starts in the month of the row the user was on.
    const QString month =
        SourceQuery->GetActive() && !SourceQuery->isEmpty() ? SourceQuery->fieldByName("MONEY_MONTH").asString() : QString();
    TKXBasePopEditShowForm::Button_addClick();
    // The base add may end without an insert; writing the defaults then would change an existing
    // row.
    if (SourceQuery->state() != DataSetState::Insert)
        return;
    SourceQuery->fieldByName("MONEY_MONTH").setAsString(month);
    // The type last picked in this window is offered again. Before the first pick it is empty, and
    // ProposeFromMonth then fills the dates but no opening amount.
    SourceQuery->fieldByName("MONEY_TYPE_ID").setAsString(m_lastTypeId);
    SourceQuery->fieldByName("MONEY_TYPE_NAME").setAsString(m_lastTypeName);
    ProposeFromMonth();
    KXDBComboEdit8->setFocus();
    ShowStatus();
}

void TEditIntoOutMoneyAccountForm::KXDBComboEdit8ButtonClick()
{
    if (!SourceQuery->isEditing() || !MonthPicker)
        return;
    // The picker opens on the row's present month, and the field changes only after it is
    // accepted.
    MonthPicker->MonthText = SourceQuery->fieldByName("MONEY_MONTH").asString();
    ForceFocus(MonthPicker);
    if (RunModal(*MonthPicker) != QDialog::Accepted)
        return;
    SourceQuery->fieldByName("MONEY_MONTH").setAsString(MonthPicker->ChosenMonth());
    // A new month means another date range and another preceding month, so both proposals are made
    // again. On an existing row this call does nothing.
    ProposeFromMonth();
    KXDBComboEdit9->setFocus();
}

void TEditIntoOutMoneyAccountForm::KXDBComboEdit9ButtonClick()
{
    if (!SourceQuery->isEditing() || !TypePicker)
        return;
    ForceFocus(TypePicker);
    if (RunModal(*TypePicker) != QDialog::Accepted)
        return;
    // Remembered for the next added row as well, even if the present row is later cancelled.
    m_lastTypeId = TypePicker->SelectedTypeId;
    m_lastTypeName = TypePicker->SelectedTypeName;
    SourceQuery->fieldByName("MONEY_TYPE_ID").setAsString(m_lastTypeId);
    SourceQuery->fieldByName("MONEY_TYPE_NAME").setAsString(m_lastTypeName);
    // The opening amount belongs to the type, so a new row needs the balance of the newly chosen
    // one.
    ProposeFromMonth();
}

bool TEditIntoOutMoneyAccountForm::PickDateInto(const char* field, TKXDBComboEdit* box)
{
    if (!SourceQuery->isEditing())
        return false;
    // The picker gets the box's text and the server's date. An empty result leaves the field as it
    // was and is reported as false, which keeps the focus in an empty box.
    const QString date = PickDate(box->text(), GServerDate);
    if (date.isEmpty())
        return false;
    SourceQuery->fieldByName(field).setAsString(date);
    return true;
}

void TEditIntoOutMoneyAccountForm::RecomputeClosing()
{
    if (!SourceQuery || !SourceQuery->isEditing())
        return;
    // From the fields, which hold the typed amounts at their column's scale, as they are saved.
    const auto amount = [this](const char* field) { return SourceQuery->fieldByName(field).asDecimal(); };
    // Closing is opening plus income less expense, rounded to two places: 1000.00 + 250.50 -
    // 300.25 gives 950.25.
    const Decimal closing =
        RoundedByMode(2, QString(), amount("PRIOR_MONEY") + amount("INTO_MONEY") - amount("OUT_MONEY"));
    const QString text = QString::fromStdString(closing.toFixed(2));
    SourceQuery->fieldByName("TODAY_MONEY").setAsString(text);
    // Shown with its cents while it is being typed.
    KXDBEdit2->setText(text);
}

// Finds the type's latest month before the given one, not strictly the calendar month before: with
// January and March stored, April takes March, and March takes January. Months are compared as
// text, which follows the calendar because year and month have fixed widths. With no earlier month
// the inner MAX is NULL and no row matches.
QString TEditIntoOutMoneyAccountForm::PreviousClosing(const QString& typeId, const QString& month) const
{
    // Read as text so that no engine hands it over through a binary number.
    return SelectFirstValue(SourceQuery->connectionName,
                            "SELECT CAST(TODAY_MONEY AS TEXT) FROM KX_MONEY_MONTH_TABLE WHERE MONEY_TYPE_ID = ? AND "
                            "MONEY_MONTH = (SELECT MAX(MONEY_MONTH) FROM KX_MONEY_MONTH_TABLE "
                            "WHERE MONEY_TYPE_ID = ? AND MONEY_MONTH < ?)",
                            {typeId, typeId, month})
        .toString();
}

void TEditIntoOutMoneyAccountForm::ProposeFromMonth()
{
    // Only a new row gets proposals. On an existing row they would overwrite the saved dates and
    // opening amount.
    if (SourceQuery->state() != DataSetState::Insert)
        return;
    const QString month = SourceQuery->fieldByName("MONEY_MONTH").asString();
    // The month text has eight characters: four for the year, one skipped, two for the month and
    // one more. Text that isn't a number becomes 0, which makes the date invalid, so nothing is
    // proposed.
    const QDate first(month.left(4).toInt(), month.mid(5, 2).toInt(), 1);
    if (month.size() != 8 || !first.isValid())
        return;
    // The closing day is stored as text and rounded to a whole number before its range is tested.
    const int closingDay = qRound(MoneyTextToFloat(ReadSysOption(SysOption::AccountDay)));
    // A closing day from 1 to 30 is cut to the length of the month: 30 in February 2023 gives the
    // 28th, where the plain day would be no valid date. Outside that range, for instance 0 or 31,
    // the first of the month is used.
    const QDate inMonth = closingDay >= 1 && closingDay <= 30
                              ? QDate(first.year(), first.month(), std::min(closingDay, first.daysInMonth()))
                              : first;
    const LedgerMonth range = LedgerMonthFor(inMonth, closingDay);
    SourceQuery->fieldByName("MONEY_START_DATE").setAsString(range.start.toString("yyyy-MM-dd"));
    SourceQuery->fieldByName("MONEY_END_DATE").setAsString(range.end.toString("yyyy-MM-dd"));
    const QString typeId = SourceQuery->fieldByName("MONEY_TYPE_ID").asString();
    // The dates depend on the month alone and are already set; the opening amount needs a type.
    if (typeId.isEmpty())
        return;
    // The opening balance is the closing balance of the type's latest earlier month.
    const Decimal opening = RoundedByMode(2, QString(), MoneyTextToDecimal(PreviousClosing(typeId, month)));
    // Type and month are kept with the amount, so that the save can tell whether this proposal
    // still belongs to the row being saved.
    m_proposedOpening = {typeId, month, QString::fromStdString(opening.toFixed(2))};
    SourceQuery->fieldByName("PRIOR_MONEY").setAsString(m_proposedOpening.opening);
    RecomputeClosing();
}

bool TEditIntoOutMoneyAccountForm::CheckBeforeSave()
{
    const QString start = SourceQuery->fieldByName("MONEY_START_DATE").asString().trimmed();
    const QString end = SourceQuery->fieldByName("MONEY_END_DATE").asString().trimmed();
    // The order is tested only when both dates are filled in. Equal dates pass, so a range of a
    // single day is allowed.
    if (!start.isEmpty() && !end.isEmpty() &&
        dayText(SourceQuery->fieldByName("MONEY_START_DATE").value()) >
            dayText(SourceQuery->fieldByName("MONEY_END_DATE").value())) {
        ShowInfoBox("终止日期必须大于或等于起始日期");
        KXDBComboEdit2->setFocus();
        return false;
    }
    // Asked only for an existing row, since a new one has no stored status yet. This keeps an edit
    // begun on an unaudited row from being saved over a row audited in the meantime.
    if (SourceQuery->state() == DataSetState::Edit && StoredLedgerStatus(*SourceQuery) == "已审核") {
        ShowInfoBox("该记录的状态已经被其他用户修改成 已审核，不能保存您修改后的数据");
        return false;
    }
    return true;
}

void TEditIntoOutMoneyAccountForm::CheckUnderLedgerLock()
{
    const QString connection = SourceQuery->connectionName;
    const QString typeId = SourceQuery->fieldByName("MONEY_TYPE_ID").asString();
    const QString month = SourceQuery->fieldByName("MONEY_MONTH").asString();
    const bool adding = SourceQuery->state() == DataSetState::Insert;
    {
        // The types' ledger locks, in one order: the audits posting into a type's months take the
        // same, so the type's other rows stand still from these checks to the write.
        QStringList types{typeId};
        // An edit may move the row to another type, which touches the months of both, so the type
        // as read is locked too. Changing 02 to 01 locks 01 and then 02; an unchanged type is
        // locked once.
        if (!adding)
            types << SourceQuery->fieldByName("MONEY_TYPE_ID").oldValue().toString();
        types.removeDuplicates();
        types.sort();
        SqlTransaction locks(connection);
        for (const QString& type : types)
            locks.lockName(MoneyLedgerLockName(type));
        locks.commit();
    }
    const QString start = SourceQuery->fieldByName("MONEY_START_DATE").asString().trimmed();
    const QString end = SourceQuery->fieldByName("MONEY_END_DATE").asString().trimmed();
    if (!start.isEmpty() && !end.isEmpty()) {
        // The type's other months: a row of the same month is the duplicate check's, and an edited
        // row is found by its key as read (a new row is none yet).
        const SqlDialect dialect = SqlDialect::of(connection);
        // Two ranges overlap when each starts no later than the other ends. A stored 2024-02-26 to
        // 2024-03-25 against a new 2024-03-25 to 2024-04-24 is refused, because they share one
        // day. The parameters follow the order of the marks: the new end comes before the new
        // start.
        QString sql = "SELECT MONEY_MONTH FROM KX_MONEY_MONTH_TABLE WHERE MONEY_TYPE_ID = ? AND MONEY_MONTH <> ? AND " +
                      dialect.dateOnly("MONEY_START_DATE") + " <= " + dialect.dateOnly("?") + " AND " +
                      dialect.dateOnly("MONEY_END_DATE") + " >= " + dialect.dateOnly("?");
        SqlParams params{typeId, month, dayText(SourceQuery->fieldByName("MONEY_END_DATE").value()),
                         dayText(SourceQuery->fieldByName("MONEY_START_DATE").value())};
        // Without this an edited row could collide with itself: moved from March to April, its
        // stored March row passes the month test above and still covers the same dates.
        if (!adding) {
            sql += " AND NOT (MONEY_TYPE_ID = ? AND MONEY_MONTH = ?)";
            params << SourceQuery->fieldByName("MONEY_TYPE_ID").oldValue()
                   << SourceQuery->fieldByName("MONEY_MONTH").oldValue();
        }
        if (SelectRowExists(connection, sql, params))
            Refuse(connection, "该台账的日期范围与该收支类别的其他台账记录的日期范围重叠",
                   [this] { KXDBComboEdit1->setFocus(); });
    }
    // An opening balance still as proposed was computed from the month before, which must still
    // close at it; one the clerk typed is the clerk's own.
    const ProposedOpening& proposed = m_proposedOpening;
    // The proposal counts only for a new row with the same type, month and amount. If the clerk
    // has typed another opening amount, the comparison with the earlier month is left out.
    if (adding && proposed.typeId == typeId && proposed.month == month &&
        SourceQuery->fieldByName("PRIOR_MONEY").asDecimal() == MoneyTextToDecimal(proposed.opening)) {
        // Read and rounded exactly as in ProposeFromMonth, so both sides are two-place text. A
        // proposal of 500.00 is refused if the earlier month now closes at 480.00.
        const QString now = QString::fromStdString(
            RoundedByMode(2, QString(), MoneyTextToDecimal(PreviousClosing(typeId, month))).toFixed(2));
        if (now != proposed.opening)
            Refuse(connection, "前月结转已经被其他用户修改成 " + now + "，不能保存您修改后的数据",
                   [this] { KXDBEdit3->setFocus(); });
    }
}

void TEditIntoOutMoneyAccountForm::button_saveClick()
{
    if (!SourceQuery->isEditing() || !CheckBeforeSave())
        return;
    // Taken before the save, so the question about later months below is asked for the row just
    // saved, whatever the save does to the current record.
    const QString typeId = SourceQuery->fieldByName("MONEY_TYPE_ID").asString();
    const QString month = SourceQuery->fieldByName("MONEY_MONTH").asString();
    {
        // The list's query outlives this window: its save takes these checks only while this
        // window saves through it.
        struct Holds {
            TKXQuery& rows;
            std::function<void(TKXQuery&)> before;
            // Puts the former hook back when the block ends, also by an exception. Otherwise the
            // query would keep a lambda that points to this window after it has been destroyed.
            ~Holds() { rows.beforeSaveHolds = std::move(before); }
        } holds{*SourceQuery, std::exchange(SourceQuery->beforeSaveHolds, [this](TKXQuery&) { CheckUnderLedgerLock(); })};
        TKXBasePopEditShowForm::button_saveClick();
    }
    // Still editing means the save did not go through, so the notice about later months would be
    // out of place.
    if (SourceQuery->isEditing())
        return;
    // A hand change touches its own row only.
    if (SelectRowExists(SourceQuery->connectionName,
                        "SELECT MONEY_MONTH FROM KX_MONEY_MONTH_TABLE WHERE MONEY_TYPE_ID = ? AND MONEY_MONTH > ?",
                        {typeId, month}))
        ShowInfoBox("以后各月的台账记录的前月结转和本月结存不会随之修改，请核对以后各月的台账记录");
    ShowStatus();
}

void TEditIntoOutMoneyAccountForm::button_deleteClick()
{
    // Deleting goes by the add right, and not while a row is being edited. The status is read
    // again afterwards because another row, or none, may now be current.
    if (!Rights.Add || !SourceQuery || SourceQuery->isEditing())
        return;
    DeleteListedLedgerRow(*SourceQuery);
    ShowStatus();
}

void TEditIntoOutMoneyAccountForm::button_OkClick()
{
    // The status may have changed on the current row, so the label is refreshed once the audit
    // returns.
    AuditLedgerRow(*SourceQuery, Rights.Verify);
    ShowStatus();
}
