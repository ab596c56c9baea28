#pragma once
// The bill's records: its head and lines, their write statements and checks, the stored status
// every write starts from, the head's total kept from the stored lines, and the deletes. A bill is
// changed only while its stored status is "未审核"; each write re-reads it in its own transaction.

#include "foundation/Decimal.h"
#include "foundation/UserStanding.h"
#include "payments/BillKey.h"
#include "framework/KXQueryTypes.h"
#include "framework/dataset/UpdateSql.h"

#include <QString>
#include <optional>
#include <vector>

class SqlTransaction;

inline constexpr const char* kBillHeadTable = "KX_CLIENT_PAY_MASTER_TABLE";
inline constexpr const char* kBillLineTable = "KX_CLIENT_PAY_DETAIL_TABLE";
inline constexpr const char* kBillUnaudited = "未审核";
inline constexpr const char* kBillAwaiting = "待收款";
inline constexpr const char* kBillPaid = "已付款";
inline constexpr const char* kBillReconciled = "已对账";
// A new head's room deleted by another workstation; "%1" names the room.
inline constexpr const char* kBillRoomGoneMessage = "物业 %1 已被其它用户删除，不能保存收费单据";

// The head's writes, keyed by id and room on the shown status. The amounts are never written
// through them: they follow the stored lines (UpdateBillTotal) and the cash desk.
const TUpdateSql& BillHeadStatements();
// The line's writes, keyed by bill and line number.
const TUpdateSql& BillLineStatements();

// A typed bill number once ("单据编号重复"), the key once.
std::vector<TCheckData> BillHeadChecks();
// The same item twice on a bill is asked about; the line number once.
std::vector<TCheckData> BillLineChecks();

// Inside a line's transaction: holds the receivable the line collects (FOR UPDATE, so that its
// audit withdrawal and delete wait for the line, and then find it). The refusal naming the
// receivable by `name` when it is gone or no longer audited; empty when held.
QString HoldLineReceivable(const QString& connectionName, const QString& chargeOughtId, const QString& name);

// The named lock every write of the bill takes first.
QString BillLockName(const BillKey& bill);

// The stored status of the bill; empty when it is gone.
QString StoredBillStatus(const QString& connectionName, const BillKey& bill);

// The refusal of a change to a bill stored with `stored` since it was shown ("" when deleted).
QString StaleBillStatusText(const QString& stored);

// Takes the bill's lock in the transaction and requires the stored status "未审核"; otherwise gives
// the refusal "该单据的状态已经被其他用户修改成 " + the stored status + `tail` (or that the bill was
// deleted), for the caller to show once its transaction has rolled back. Empty when unaudited.
QString LockUnauditedBill(SqlTransaction& transaction, const QString& connectionName, const BillKey& bill,
                          const QString& tail);

// The sum of the stored lines' CHARGE_REAL_MONEY (a null counts 0).
Decimal StoredLinesTotal(const QString& connectionName, const QString& payRecordId);

// The refusal of a bill total that 交费金额 would not keep exactly (more integer digits than the
// column, more than 15 significant digits); empty when it fits.
QString BillTotalRefusal(const Decimal& total);
// The same for the total the stored lines would have with one line holding `lineMoney` as its
// 实际应交: the stored line `replacedLine` when one is edited, a new one otherwise. For the check
// before the line is written, inside the line's transaction.
QString BillTotalRefusalWithLine(const QString& connectionName, const QString& payRecordId,
                                 const std::optional<int>& replacedLine, const Decimal& lineMoney);

// Stores the lines' total as the head's 交费金额, with 应交金额 and 实交金额 equal to it and no
// carried balance, while the bill is stored with `status` (an unsettled one). Returns the total;
// throws ERefused when no such bill is stored or the total is refused (BillTotalRefusal), so the
// caller's transaction rolls back.
Decimal UpdateBillTotal(const QString& connectionName, const BillKey& bill, const QString& status = kBillUnaudited);

// Deletes the bill and its lines in one transaction while its stored status is "未审核"; false
// after the refusal was shown.
bool DeleteBill(const QString& connectionName, const BillKey& bill);
// The same for a batch, which says its refusals once at its end: the refusal, after the rollback,
// empty when deleted. A user who no longer stands or lacks `needed` is refused by EUserRefused,
// which holds for every bill left.
QString DeleteBillRefusal(const QString& connectionName, const BillKey& bill, const UserRight& needed = {});

// Deletes one line and stores the head's new total, while the stored status is "未审核".
bool DeleteBillLine(const QString& connectionName, const BillKey& bill, int detailRecordId);
