/*
 * Makes and checks password verifiers through libsodium, which must be initialised before either
 * step. Making one returns an empty text on any failure, and an empty text is no verifier, so it
 * matches no password. The two switches are plain globals read each time a verifier is made;
 * checking does not look at them.
 */
#include "foundation/PasswordVerifier.h"

#include <QByteArray>
#include <sodium.h>

namespace {

bool gMinimalCost = false;
bool gFailing = false;

bool sodiumReady()
{
    // Runs once per process; sodium_init gives 1 when the library was already initialised, so only
    // a negative result is a failure.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

constexpr const char* kPrefix = "$argon2id$";

}  // namespace

QString MakePasswordVerifier(const QString& password)
{
    if (!sodiumReady())
        return {};
    const QByteArray bytes = password.toUtf8();
    const unsigned long long ops = gMinimalCost ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
    size_t mem = gMinimalCost ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;
    if (gFailing)
        mem = crypto_pwhash_MEMLIMIT_MAX + 1;
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(out, bytes.constData(), static_cast<unsigned long long>(bytes.size()), ops, mem,
                              crypto_pwhash_ALG_ARGON2ID13) != 0)
        return {};
    return QString::fromLatin1(out);
}

bool IsPasswordVerifier(const QString& stored)
{
    // The library's size counts the closing zero byte, so a stored text must be shorter than it.
    return stored.startsWith(QLatin1String(kPrefix)) && stored.size() < crypto_pwhash_STRBYTES;
}

bool CheckPasswordVerifier(const QString& stored, const QString& password)
{
    if (!IsPasswordVerifier(stored) || !sodiumReady())
        return false;
    const QByteArray verifier = stored.toLatin1();
    const QByteArray bytes = password.toUtf8();
    return crypto_pwhash_str_verify(verifier.constData(), bytes.constData(),
                                    static_cast<unsigned long long>(bytes.size())) == 0;
}

void SetPasswordHashCostForTests(bool minimal) { gMinimalCost = minimal; }

void SetPasswordHashFailureForTests(bool failing) { gFailing = failing; }
