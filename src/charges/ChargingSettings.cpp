/*
 * Keeps each charging option as a row of SYS_ID_TABLE, inserted or overwritten by its name. The
 * new values reach the globals after the commit, so a failed save leaves the running program on
 * the old ones.
 */
#include "charges/ChargingSettings.h"

#include "foundation/Dialect.h"
#include "foundation/Errors.h"
#include "foundation/SessionOptions.h"
#include "foundation/SqlHelpers.h"
#include "foundation/SysOptions.h"
#include "foundation/TextHelpers.h"
#include "foundation/UserStanding.h"

namespace {
constexpr int kValueWidth = 40;  // AUTO_ID, in GBK bytes

void store(const char* name, const QString& value)
{
    ExecBound(kMainDatabaseName,
              "INSERT INTO SYS_ID_TABLE (NAME_ID, AUTO_ID) VALUES (?, ?) "
              "ON CONFLICT (NAME_ID) DO UPDATE SET AUTO_ID = excluded.AUTO_ID",
              {QString::fromUtf8(name), value});
}

QString yesNo(bool on) { return on ? kYes : kNo; }
}  // namespace

bool SaveChargingSettings(const ChargingSettings& settings)
{
    // The limit counts GBK bytes, not characters: 20 Chinese characters take 40 bytes and fit, 21
    // do not.
    if (GbkByteLength(settings.lateFeeRate) > kValueWidth)
        return false;
    try {
        UserWriteTransaction transaction(kMainDatabaseName);
        store(SysOption::LateFeeRate, settings.lateFeeRate);
        store(SysOption::AutoLateFee, yesNo(settings.autoLateFee));
        store(SysOption::CarryJiao, yesNo(settings.carryJiao));
        store(SysOption::CarryFen, yesNo(settings.carryFen));
        transaction.commit();
    } catch (const ERefused&) {
        // A refusal goes on to the caller as an exception, while a database error becomes a plain
        // false.
        throw;
    } catch (const EDatabaseError&) {
        return false;
    }
    GLateFeeRate = LateFeeRateOf(settings.lateFeeRate);
    GAutoLateFee = settings.autoLateFee;
    GCarryJiao = settings.carryJiao;
    GCarryFen = settings.carryFen;
    return true;
}
