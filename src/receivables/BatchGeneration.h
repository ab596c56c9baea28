#pragma once
// Batch generation of one period's receivables for one charge item over every room of a project
// that has it among its fixed charge items. The total meter's loss is shared first (loss code 201);
// the sharing and every receivable of the run are written in one transaction, so a failure leaves
// neither. A receivable of the room, period and item that exists is rewritten unless audited; a
// new one gets a key of the server's second and a counter.

#include "charges/ChargePricing.h"
#include "foundation/UserStanding.h"
#include "foundation/ValueCheck.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// The run's parameters, as the batch window's edits hold them; an override given as an empty text
// does not override, "0" does.
struct BatchParameters {
    QString month;
    QString chargeItemName;
    QString startDate;  // "yyyy-MM-dd"
    QString endDate;
    QString count;      // 0 or empty counts as 1
    QString limitDate;  // may be empty
    QString price;
    QString explain;
    QString modulus;
    QString loss;
    bool operator==(const BatchParameters&) const = default;
};

struct BatchOutcome {
    int written = 0;   // added or rewritten
    int skipped = 0;   // audited receivables, and rows another workstation audited or paid meanwhile
    // Rooms whose area item had no area: no amount was charged.
    QStringList unpricedRooms;
};

// The period and the item without outer blanks, as receivables and the parameter row keep them.
BatchParameters TrimmedBatchKeys(BatchParameters parameters);

// The message of the first failed check, empty when the parameters may run: the required values,
// then BatchValueProblem.
QString BatchParameterProblem(const BatchParameters& parameters);
// The same for the values given, as they are kept for the next run: real dates, numbers their
// columns keep, and texts that fit where they are written.
QString BatchValueProblem(const BatchParameters& parameters);
// A typed number of the parameters as those checks read it and the parameter row keeps it: whole
// (ReadTypedNumber), rounded to the scale of its `column`; 0 when empty. Only for a text the
// checks accepted.
Decimal BatchNumber(const QString& typed, const char* column);
// The shape of a text of the run: it is kept with the parameters and written into every
// receivable, so it fits the narrower of the two columns.
ValueColumn BatchTextColumn(const QString& column);

// Nullopt when the run was refused with a message shown: the parameters' own problem, the sharing's, no fixed item of the name
// in the project, or a receivable of the room, period and item another workstation stored
// meanwhile. The project's rooms are held from the run's read of them, so their deletes wait. Questions come before the run's transaction; a refusal found inside it is
// shown after the rollback, and a database error throws after it. `progress` is told each row's
// 1-based index and the row count, inside the transaction. The run stands on the logged-on user
// and the right `needed`, checked inside its transaction.
std::optional<BatchOutcome> GenerateBatchReceivables(const BatchParameters& parameters, const QString& projectId,
                                                     const QString& projectName, const MoneyRounding& rounding,
                                                     const QString& connectionName,
                                                     const std::function<void(int row, int rows)>& progress = {},
                                                     const UserRight& needed = {});
