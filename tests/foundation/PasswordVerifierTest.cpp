/*
 * Checks how passwords become stored verifier texts and how a typed password is compared with one.
 * Most tests switch the hash cost to its test setting, which is shared state that outlives a test,
 * so the fixture switches it back after each one.
 */
#include "foundation/PasswordVerifier.h"

#include <gtest/gtest.h>

namespace {

class PasswordVerifierTest : public ::testing::Test {
protected:
    // Without this the first test could meet the test cost, and its check of the m=65536,t=2
    // prefix would depend on the order of the tests.
    void TearDown() override { SetPasswordHashCostForTests(false); }
};

TEST_F(PasswordVerifierTest, InteractiveVerifierIsArgon2idAndFitsTheColumn)
{
    const QString verifier = MakePasswordVerifier(QString::fromUtf8("口令 1"));
    EXPECT_TRUE(verifier.startsWith("$argon2id$v=19$m=65536,t=2,p=1$")) << verifier.toStdString();
    EXPECT_LT(verifier.size(), 128);  // USE_PASSWORD is VARCHAR(128)
    EXPECT_TRUE(CheckPasswordVerifier(verifier, QString::fromUtf8("口令 1")));
    // The space is part of the password: nothing is trimmed or folded before hashing.
    EXPECT_FALSE(CheckPasswordVerifier(verifier, QString::fromUtf8("口令1")));
}

TEST_F(PasswordVerifierTest, RightAndWrongPasswords)
{
    SetPasswordHashCostForTests(true);
    const QString verifier = MakePasswordVerifier("secret");
    ASSERT_TRUE(IsPasswordVerifier(verifier));
    EXPECT_TRUE(CheckPasswordVerifier(verifier, "secret"));
    for (const char* wrong : {"Secret", "secret ", "", "secre"})
        EXPECT_FALSE(CheckPasswordVerifier(verifier, wrong)) << wrong;

    // Salted: the same password never gives the same text twice.
    const QString again = MakePasswordVerifier("secret");
    EXPECT_NE(again, verifier);
    EXPECT_TRUE(CheckPasswordVerifier(again, "secret"));

    // An empty password is a password like the others: it gets a verifier that the empty text
    // matches and a single space does not.
    const QString empty = MakePasswordVerifier("");
    EXPECT_TRUE(CheckPasswordVerifier(empty, ""));
    EXPECT_FALSE(CheckPasswordVerifier(empty, " "));
}

TEST_F(PasswordVerifierTest, StoredValuesThatAreNoVerifierNeverMatch)
{
    SetPasswordHashCostForTests(true);
    const QString verifier = MakePasswordVerifier("secret");
    // "$argon2id$" is ten characters long, so mid(10) puts the unchanged remainder behind another
    // variant's name. The other values are plain text, an empty value, a bare prefix, a cut
    // verifier and one with a character too many.
    for (const QString& stored : {QString("secret"), QString(""), QString("$argon2id$"), verifier.left(40),
                                  QString("$argon2i$") + verifier.mid(10), verifier + "x"}) {
        EXPECT_FALSE(CheckPasswordVerifier(stored, "secret")) << stored.toStdString();
        // A stored value offered as its own password must fail too; a fallback to comparing plain
        // text would let it through.
        EXPECT_FALSE(CheckPasswordVerifier(stored, stored)) << stored.toStdString();
    }
    EXPECT_FALSE(IsPasswordVerifier("secret"));
}

}  // namespace
