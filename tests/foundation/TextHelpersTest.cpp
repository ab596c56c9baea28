/*
 * Checks small text functions for splitting, padding, trimming, GBK byte counts and line wrapping,
 * and the filling of a combo box from a query. Most tests run a table of inputs and expected texts
 * through one function, with the edge cases as rows of their own. Only the combo box tests need a
 * database, so they alone have a fixture and run per engine.
 */
#include "foundation/TextHelpers.h"
#include "support/TestDatabase.h"

#include <QComboBox>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

TEST(TextHelpers, DelimitedParts)
{
    struct Case {
        const char* text;
        const char* delimiter;
        // Counts delimiters, not parts: 1 asks for the text between the first and second
        // delimiter, and -1 for the text after the last one. With 0, or a number past the end, the
        // result is empty, so the text before the first delimiter cannot be asked for by number.
        int n;
        const char* expected;
    };
    const Case cases[] = {
        {"C:\\a\\b.txt", "\\", -1, "b.txt"},
        {"C:\\a\\b.txt", "\\", 1, "a"},
        {"C:\\a\\b.txt", "\\", 2, "b.txt"},
        {"C:\\a\\b.txt", "\\", 3, ""},
        {"C:\\a\\b.txt", "\\", 0, ""},
        {"plain", "\\", -1, "plain"},
        {"plain", "\\", 1, ""},
        {"/home/用户/账单.txt", "/", -1, "账单.txt"},
        {"a::b::c", "::", 2, "c"},
        {"a,,b", ",", 1, ""},
        {"a,b,", ",", -1, ""},
        {"a,b", "", -1, "a,b"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetDelimitedPart(QString::fromUtf8(c.text), QString::fromUtf8(c.delimiter), c.n),
                  QString::fromUtf8(c.expected))
            << c.text << " / " << c.delimiter << " / " << c.n;
    }
}

TEST(TextHelpers, FolderParts)
{
    EXPECT_EQ(ExtractFolderPart("C:\\abc\\abc"), "C:\\abc\\");
    EXPECT_EQ(ExtractFolderPart("abc"), "");
    // A path that ends in a separator gives an empty text, not the path itself. Otherwise
    // everything up to and including the last separator is returned.
    EXPECT_EQ(ExtractFolderPart("C:\\abc\\"), "");
    EXPECT_EQ(ExtractFolderPart("/usr/lib/tenemo/tenemo"), "/usr/lib/tenemo/");
    EXPECT_EQ(ExtractFolderPart("/usr/lib/"), "");
    EXPECT_EQ(ExtractFolderPart("C:\\a/b\\c"), "C:\\a/b\\");
}

TEST(TextHelpers, ZeroPadding)
{
    EXPECT_EQ(ZeroPadLeft("12", 4), "0012");
    // A text longer than the width loses characters on the left, so the last three digits remain.
    EXPECT_EQ(ZeroPadLeft("12345", 3), "345");
    EXPECT_EQ(ZeroPadLeft("7", 15), "0000000007");  // no more than the nine zeros
    EXPECT_EQ(ZeroPadLeft("7", 0), "");
}

TEST(TextHelpers, TrimsCharactersBelowCode33AtBothEnds)
{
    EXPECT_EQ(TrimBlanks(QString(" \t\r\n a b\x01 ")), "a b");
    // The ideographic space has a code far above 33 and therefore stays, although it looks blank.
    EXPECT_EQ(TrimBlanks(QString::fromUtf8("\u3000管理员\u3000")), QString::fromUtf8("\u3000管理员\u3000"));
    EXPECT_EQ(TrimBlanks("   "), "");
    EXPECT_EQ(TrimBlanks(""), "");
}

TEST(TextHelpers, GbkBytes)
{
    EXPECT_EQ(GbkByteLength(QString::fromUtf8("中a")), 3);
    EXPECT_EQ(GbkByteLength(""), 0);
    EXPECT_EQ(FromGbk(ToGbk(QString::fromUtf8("物业管理abc"))), QString::fromUtf8("物业管理abc"));

    const QString mixed = QString::fromUtf8("a中b");  // bytes: a, lead, trail, b
    EXPECT_FALSE(IsDoubleByteLead(mixed, 0));
    EXPECT_FALSE(IsDoubleByteLead(mixed, 1));
    // Positions count bytes from 1: a is 1, the lead byte 2, the trail byte 3 and b 4. Positions
    // outside the text, such as 0 and 99, answer false.
    EXPECT_TRUE(IsDoubleByteLead(mixed, 2));
    EXPECT_FALSE(IsDoubleByteLead(mixed, 3));
    EXPECT_FALSE(IsDoubleByteLead(mixed, 99));
}

TEST(TextHelpers, WrapsByGbkBytesWithoutSplittingCharacters)
{
    struct Case {
        const char* text;
        // The width is in GBK bytes. In the row with width 2, the letter takes one byte and the
        // next character needs two, which would make 3, so the line breaks early. A line feed
        // already in the text stays and restarts the count, and width 0 turns wrapping off.
        int width;
        const char* expected;
    };
    const Case cases[] = {
        {"abcdefghij", 4, "abcd\r\nefgh\r\nij"},
        {"中文字符串", 4, "中文\r\n字符\r\n串"},
        {"ab中", 3, "ab\r\n中"},
        {"a中文", 2, "a\r\n中\r\n文"},
        {"中a", 1, "中\r\na"},  // a character wider than the line gets a line of its own
        {"ab\ncdef", 3, "ab\ncde\r\nf"},
        {"abcd", 4, "abcd"},
        {"", 4, ""},
        {"abc", 0, "abc"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WrapTextLines(QString::fromUtf8(c.text), c.width), QString::fromUtf8(c.expected)) << c.text;

    const QString longText = QString::fromUtf8("收费项目abc物业管理费2024年度，住户X栋101室应缴纳").repeated(5);
    // An odd width forces early breaks among two-byte characters, and joining the pieces again
    // shows that no character was lost or doubled.
    const QStringList lines = WrapTextLines(longText, 7).split("\r\n");
    for (const QString& line : lines)
        EXPECT_LE(GbkByteLength(line), 7) << line.toStdString();
    EXPECT_EQ(lines.join(QString()), longText);
}

TEST(TextHelpers, FieldTypeCodes)
{
    const std::pair<const char*, const char*> cases[] = {
        {"String", "C"}, {"Integer", "N"}, {"Float", "N"}, {"Date", "D"},
        {"Boolean", "C"}, {"string", "C"}, {"", "C"},
    };
    // C is also the answer for words that are not known, including an empty one.
    for (const auto& [word, code] : cases)
        EXPECT_EQ(FieldTypeToCode(word), code) << word;
}

class FillComboTest : public DatabaseTest {};

TEST_P(FillComboTest, ReplacesItemsWithTheColumnAndEndsAfterTheLastRow)
{
    exec("CREATE TABLE T (ID INT PRIMARY KEY, NAME VARCHAR(20))");
    // The third name is NULL and must still give an item, an empty one, so that items and rows
    // keep the same positions.
    exec("INSERT INTO T VALUES (1, ?), (2, ?), (3, ?)", {QString::fromUtf8("一号楼"), "B", QString()});
    QComboBox combo;
    combo.addItems({"old"});

    QSqlQuery query(db());
    ASSERT_TRUE(query.exec("SELECT ID, NAME FROM T ORDER BY ID"));
    query.next();
    query.next();  // not at the start: filling begins at the first row anyway
    FillComboItemsFromField(combo, query, "NAME");

    ASSERT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.itemText(0), QString::fromUtf8("一号楼"));
    EXPECT_EQ(combo.itemText(1), "B");
    EXPECT_EQ(combo.itemText(2), "");
    // Filling uses up the caller's query, so its position from before the call is not restored.
    EXPECT_EQ(query.at(), QSql::AfterLastRow);

    // A result without rows still clears the three items from the first filling.
    ASSERT_TRUE(query.exec("SELECT NAME FROM T WHERE ID = 99"));
    FillComboItemsFromField(combo, query, "NAME");
    EXPECT_EQ(combo.count(), 0);
}

TENEMO_ON_EVERY_ENGINE(FillComboTest);

}  // namespace
