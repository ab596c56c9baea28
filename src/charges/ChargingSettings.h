#pragma once
// The office-wide charging options: the late-fee rate and the carrying of small change, kept in
// the option store and mirrored in the program's globals.

#include <QString>

struct ChargingSettings {
    QString lateFeeRate;  // as typed
    bool autoLateFee = false;
    bool carryJiao = false;
    bool carryFen = false;
};

// Stores all four in one transaction and then sets the globals; false, with nothing stored and
// the globals unchanged, when the store fails.
bool SaveChargingSettings(const ChargingSettings& settings);
