/*
 * Prepares a list's query for adding and saving records of a kind, and opens the kind's editor on
 * it. The stamping step turns the description into insert entries (key, numbers, creator) and edit
 * entries (last change) and hands both to the query; the checking step hands over the duplicate
 * rules. Running the editor renews the stamps first, but not the checks, so a list gives those to
 * its query itself. The numbering option is read anew at each stamping, so a switched option takes
 * effect with the next editor.
 */
#include "component/kind/KindListSetup.h"

#include "component/kind/RecordEditor.h"
#include "foundation/DateHelpers.h"
#include "foundation/MessageBoxes.h"
#include "foundation/SessionUser.h"
#include "foundation/SessionWorkstation.h"
#include "foundation/SysOptions.h"
#include "framework/FieldDescriptions.h"
#include "framework/KXQuery.h"

// A kind that names no option has no drawn numbers, and the option lookup is skipped for it.
bool KindNumbersDrawn(const KindSpec& kind)
{
    return !kind.numbering.option.isEmpty() && IsSysOptionOn(kind.numbering.option);
}

QString KindKeyPrefix(const KindSpec& kind, const QString& numberedLetter)
{
    // The list's letter counts only while numbers are drawn. Example: kind letter "D", numbering
    // letter "E", list letter "F", workstation "07": numbering off gives "D07", on gives "F07", on
    // without a list letter "E07". Without keyWithWorkstation the "07" falls away.
    const QString numbered = numberedLetter.isEmpty() ? kind.numbering.keyPrefix : numberedLetter;
    const QString letter = KindNumbersDrawn(kind) ? numbered : kind.keyPrefix;
    return kind.keyWithWorkstation ? letter + GComputerId : letter;
}

void GiveKindStamps(const KindSpec& kind, TKXQuery& records, const QString& numberedLetter)
{
    // Comes before the entries are built, because GServerDate is copied into CREATE_DATE and
    // EDIT_DATE further down.
    GetServerDate();
    // The yearly number counts in the working year as it is now.
    records.FillWorkingPeriods();
    TInsertData key;
    key.FieldName = key.Caption = kind.generatedKey;
    key.Kind = "T";
    key.Length = 12;
    key.Prefix = KindKeyPrefix(kind, numberedLetter);
    std::vector<TInsertData> entries{key};
    if (KindNumbersDrawn(kind)) {
        records.FillWorkingPeriods();
        for (const FixedSlot& f : kind.fixedSlots) {
            if (f.role != FixedRole::NumberBox)
                continue;
            // The working year and a counter within it.
            TInsertData number;
            number.FieldName = number.Caption = f.column;
            number.Kind = "Y";
            number.Length = kind.numbering.length;
            entries.push_back(number);
        }
    }
    if (!kind.ownerNumber.isNull()) {
        // Its prefix and the owner it counts within are given when the record gets its owner.
        TInsertData number;
        number.FieldName = number.Caption = kind.ownerNumber.column;
        number.Kind = "C";
        number.Length = kind.ownerNumber.digits;
        entries.push_back(number);
    }
    // Not every record table has the creation columns; a stamp whose column is not among the
    // query's fields is passed over, so the query's fields must be known by now.
    for (const auto& [stamp, value] : {std::pair{"CREATE_NAME", GCurrentUserName}, {"CREATE_DATE", GServerDate}}) {
        if (records.fieldIndex(stamp) < 0)
            continue;
        TInsertData entry;
        entry.FieldName = entry.Caption = stamp;
        entry.Kind = "A";
        entry.Value = value;
        entries.push_back(entry);
    }
    // The query receives shared copies, as the local vector ends with this call; a later stamping
    // replaces them whole.
    records.SetInsertData(std::make_shared<std::vector<TInsertData>>(entries));
    records.SetEditData(std::make_shared<std::vector<TEditData>>(std::vector<TEditData>{
        {QStringLiteral("EDIT_NAME"), {}, GCurrentUserName}, {QStringLiteral("EDIT_DATE"), {}, GServerDate}}));
}

// Builds the rules in the order number, name within owner, key. The first two need the design's
// duplicate message and are left out without it.
void GiveKindChecks(const KindSpec& kind, const ColumnSet& columns, TKXQuery& records)
{
    std::vector<TCheckData> checks;
    if (!columns.duplicateNumberMessage.isEmpty()) {
        for (const FixedSlot& f : kind.fixedSlots) {
            if (f.role == FixedRole::NumberBox)
                checks.push_back(MustNotExistRule(kind.recordTable, {f.column}, columns.duplicateNumberMessage));
        }
    }
    // A name unique within its owner leads, so that its refusal leads the user to the name box.
    if (!kind.uniqueInOwner.isEmpty() && !columns.duplicateNumberMessage.isEmpty())
        checks.push_back(
            MustNotExistRule(kind.recordTable, {kind.uniqueInOwner, kind.owner.column}, columns.duplicateNumberMessage));
    // Added whatever the design says, so the rule list is not empty for any kind.
    checks.push_back(MustNotExistRule(kind.recordTable, {kind.generatedKey}, kind.messages.duplicateKey));
    records.SetCheckData(std::make_shared<std::vector<TCheckData>>(checks));
}

void RunKindEditor(const KindSpec& kind, TKXQuery& records, const TRightsRecord& rights,
                   const QList<UserFieldDefinition>& definitions, bool add,
                   const QList<std::pair<QString, QVariant>>& owner, bool allProjects,
                   const KindEditorExtras& extras)
{
    // Must precede the editor: an add started on show takes its key, number and dates from these
    // entries.
    GiveKindStamps(kind, records, extras.numberedKeyPrefix);
    TRecordEditor editor(kind);
    // The editor only points at the list's query, which therefore has to outlive the modal run;
    // changes made in the editor go through the list's own query.
    editor.SourceQuery = &records;
    editor.Rights = rights;
    editor.FieldQuery = definitions;
    editor.AddOnShow = add;
    editor.PresetOwner = owner;
    editor.OwnerAllProjects = allProjects;
    editor.StartOwner = extras.startOwner;
    editor.EmployeePicker = extras.employeePicker;
    ForceFocus(&editor);
    editor.ShowModal();
}
