#pragma once
// Log-on passwords are stored only as Argon2id verifiers in libsodium's text form
// ("$argon2id$v=19$m=...,t=...,p=...$salt$hash"), which carries its own salt and cost.

#include <QString>

// The verifier of the password at the interactive cost; empty when hashing fails (out of memory).
// Callers pass the password already trimmed.
QString MakePasswordVerifier(const QString& password);

// True only when `stored` is a verifier and the password matches it. A stored value of any other
// form (an old plain password, an empty text) never matches, whatever is typed.
bool CheckPasswordVerifier(const QString& stored, const QString& password);

bool IsPasswordVerifier(const QString& stored);

// Test switch: with `minimal` set, new verifiers use libsodium's lowest cost so that test runs that
// make many users stay fast. Checking reads the cost from the stored text, so verifiers of both
// costs keep verifying. The program itself never sets it.
void SetPasswordHashCostForTests(bool minimal);

// Test switch: with `failing` set, making a verifier fails as it does when memory runs out (the
// hash is asked for more memory than libsodium allows).
void SetPasswordHashFailureForTests(bool failing);
