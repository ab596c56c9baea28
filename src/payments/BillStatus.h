#pragma once
// The bill's status workflow: which statuses a user may choose for a bill, the change of one bill
// (re-reading the stored status, keeping the total equal to the stored lines, and handing a move
// to or from "已付款" to the cash desk), and the batch move of one listed bill.

#include "payments/BillRecords.h"
#include "foundation/UserStanding.h"
#include "payments/BillSettlementHooks.h"

#include <QStringList>

// The statuses offered for a bill shown with `shown`, in order; or, when the rights allow no
// change, the message that says so.
struct BillStatusChoices {
    QStringList statuses;
    QString refusal;
};
BillStatusChoices ChoicesForBill(const QString& shown, const TRightsRecord& rights);

// The head's total checked against the stored lines (unsettled bills only): on a difference the
// lines' total is stored and the message that says so returned, for the caller to show once its
// transaction ended; empty when the totals agree.
QString KeepTotalOfStoredLines(const QString& connectionName, const BillKey& bill);

// The program whose rights the bills' status changes use, wherever they are made from.
inline const QString kBillRightsGroup = QStringLiteral("物业收费管理");
inline const QString kBillRightsProgram = QStringLiteral("物业收费单据录入编辑");

// The rights the change of one bill from `shown` to `chosen` stands on, each any of its columns
// and all of them needed: the status button's own (verify or collection) and what the choices
// (ChoicesForBill) ask beyond it for that move.
QList<UserRight> StatusChangeRights(const QString& shown, const QString& chosen);

// Changes the status of the head query's current bill after asking for it; the user's rights for
// the move are checked again inside its write. True when a status was stored (by this change or
// by the cash desk).
bool ChangeBillStatus(BillSettlementRequest& request);

// The right a batch move of a bill needs in the program, checked inside its write: any of the
// management, verify and collection rights; for a settled bill the first two only.
UserRight BatchMoveRight(const QString& shown, const QString& chosen, const QString& group, const QString& program);

// One listed bill of a batch audit: moves it from `shown` to `chosen` only within "未审核" and
// "待收款" or within "已付款" and "已对账", and only while it is stored as shown. True when moved;
// a user deleted, stopped or without the move's right in `program` (its group and program)
// meanwhile is refused by ERefused (EUserRefused), after the rollback.
bool MoveListedBill(const QString& connectionName, const BillKey& bill, const QString& shown, const QString& chosen,
                    const UserRight& program);
// Whether a batch audit moves a bill shown with `shown` to `chosen` (the rule above).
bool BatchMovesBill(const QString& shown, const QString& chosen);

// The statuses a batch audit offers to a user with these rights; empty for none.
QStringList BatchStatusChoices(const TRightsRecord& rights);

// Reads the stored amounts, status and stamps into the head query's current bill, without writing;
// while the head is edited only its amounts, which no edit of the head writes.
void ShowStoredHead(TKXQuery& head);
