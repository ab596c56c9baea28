#pragma once
// The five display and print options of the ledgers, kept in the option store and held
// program-wide: the settings dialog changes them for every open ledger.

#include "receivables/LedgerPlan.h"

struct LedgerOptions {
    bool showReadings = false;
    bool showUsage = false;
    bool printReadings = false;
    bool printUsage = false;
    bool printAmount = false;

    LedgerDisplay display() const { return {showReadings, showUsage}; }
    bool operator==(const LedgerOptions&) const = default;
};

LedgerOptions& GLedgerOptions();
// Reads the five options from the option store into GLedgerOptions (a missing one is off).
void LoadLedgerOptions();
