#pragma once
// A write made for the logged-on user stands on him: another workstation may have deleted or
// stopped him since his window opened. The check runs inside the write's transaction, so no
// polling is needed, and holds his row there, so that his delete or stop waits for the write.

#include "foundation/Dialect.h"
#include "foundation/Errors.h"

#include <QString>
#include <QStringList>
#include <utility>

// Whether writes check the logged-on user: once he was found in the user table (no log-on yet, no
// check).
bool SessionUserIsChecked();

// What a write may need besides the user himself: `right`, a column of SYS_RIGHT_TABLE ("EDIT_RIGHT"),
// granted for the program named `program` of the group named `group`; or, where `orRights` names
// more columns, any one of them.
struct UserRight {
    UserRight() = default;
    UserRight(QString right, QString group, QString program, QStringList orRights = {})
        : right(std::move(right)), group(std::move(group)), program(std::move(program)), orRights(std::move(orRights))
    {
    }
    QString right;
    QString group;
    QString program;
    QStringList orRights;
};

// Any one of `rights` for the program.
inline UserRight AnyOfRights(const QStringList& rights, const QString& group, const QString& program)
{
    return {rights.value(0), group, program, rights.mid(1)};
}

// The refusal of a write for the logged-on user: that he is deleted or stopped, or that he lacks
// `needed`; empty when he stands (or is not checked). His row and his right are read in one
// round trip.
// Inside an open transaction on `connection` his row is held until it ends (PostgreSQL FOR SHARE;
// SQLite's write lock holds it anyway), and with `lockName` the transaction's named lock
// (SqlTransaction::lockName) is taken in the same round trip.
QString SessionUserRefusal(const QString& connection, const UserRight& needed = {}, const QString& lockName = {});

// The same, said as a refusal (foundation/Refusal.h): thrown as ERefused inside a transaction.
void RequireSessionUserStands(const QString& connection, const UserRight& needed = {});

// The refusal of a write for a user who no longer stands or lacks its right: it holds for every
// write after it, so a batch ends at it.
class EUserRefused : public ERefused {
public:
    using ERefused::ERefused;
};

// The transaction of a write made for the logged-on user: begun, it holds his row and refuses the
// write (EUserRefused, so the rollback comes before the refusal is said) when he no longer stands
// or lacks `needed`. Writers use it in place of a plain SqlTransaction.
class UserWriteTransaction : public SqlTransaction {
public:
    explicit UserWriteTransaction(const QString& connection, const UserRight& needed = {});
};
