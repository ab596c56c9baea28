/*
 * Keeps the program-wide ledger options in a function-local static, built on first use with all
 * five off, and overwrites them in place from the option store on each load.
 */
#include "receivables/LedgerOptions.h"

#include "foundation/SysOptions.h"

LedgerOptions& GLedgerOptions()
{
    static LedgerOptions options;
    return options;
}

void LoadLedgerOptions()
{
    LedgerOptions& options = GLedgerOptions();
    options.showReadings = IsSysOptionOn(SysOption::LedgerShowMeterReadings);
    options.showUsage = IsSysOptionOn(SysOption::LedgerShowMeterUsage);
    options.printReadings = IsSysOptionOn(SysOption::LedgerPrintMeterReadings);
    options.printUsage = IsSysOptionOn(SysOption::LedgerPrintMeterUsage);
    options.printAmount = IsSysOptionOn(SysOption::LedgerPrintMeterAmount);
}
