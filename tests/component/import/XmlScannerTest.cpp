// The workbook parts' XML reader: tokens, decoded texts and attributes, the same reading whatever
// the chunks the bytes come in, and refusal of what is not well formed.
#include "component/import/WorkbookReader.h"
#include "component/import/XmlScanner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace {

// The document's tokens as "<name a=value>", "</name>" and "'text'", fed `chunk` bytes at a time.
QStringList tokensOf(const std::string& document, qsizetype chunk, const char* attribute = "a")
{
    size_t at = 0;
    XmlScanner xml([&](char* buffer, qsizetype size) {
        const size_t n = std::min({static_cast<size_t>(size), static_cast<size_t>(chunk), document.size() - at});
        std::memcpy(buffer, document.data() + at, n);
        at += n;
        return static_cast<qsizetype>(n);
    });
    QStringList tokens;
    for (;;) {
        switch (xml.next()) {
        case XmlScanner::Token::StartElement: {
            QString name;
            for (const char* element : {"root", "c", "t", "v"})
                if (xml.isStart(element))
                    name = element;
            tokens << "<" + name + " " + attribute + "=" + xml.attribute(attribute) + ">";
            break;
        }
        case XmlScanner::Token::EndElement:
            tokens << "</>";
            break;
        case XmlScanner::Token::Characters: {
            QString text;
            xml.appendText(text);
            tokens << "'" + text + "'";
            break;
        }
        case XmlScanner::Token::EndDocument:
            return tokens;
        }
    }
}

TEST(XmlScannerTest, ReadsTheSameInChunksOfEverySize)
{
    const std::string document =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<!-- made by hand -->"
        "<x:root xmlns:x=\"urn:x\" x:a='一 &amp; &lt;二&gt;'><c a=\"&#x20000;&#65;\"/>"
        "<t a=\"\">A&quot;B&apos;&#10;\r\nC</t><v><![CDATA[<&amp;>]]></v>房</x:root>";
    const QStringList expected{"<root a=一 & <二>>", "<c a=\U00020000A>", "</>", "<t a=>", "'A\"B'\n\nC'",
                               "</>", "<v a=>", "'<&amp;>'", "</>", "'房'", "</>"};
    for (const qsizetype chunk : {qsizetype(1), qsizetype(2), qsizetype(7), qsizetype(64 * 1024)}) {
        SCOPED_TRACE(chunk);
        EXPECT_EQ(tokensOf(document, chunk), expected);
    }
}

TEST(XmlScannerTest, WhatIsNotWellFormedIsRefused)
{
    const std::string cases[] = {
        "",                                   // no document
        "<root><c></root>",                   // crossed elements
        "<root><c>",                          // cut short
        "<root a=\"1></root>",                // an open quote
        "<root a=1/>",                        // an unquoted value
        "<root>&nbsp;</root>",                // an unknown entity
        "<root>&#xD800;</root>",              // a surrogate
        "<root>&amp</root>",                  // an entity without its end
        "<!DOCTYPE root [<!ENTITY e \"x\">]><root>&e;</root>",  // a document type
        "<root/><root/>",                     // a second root
        "text<root/>",                        // text outside the root
        "<root><!-- open</root>",             // a comment without its end
    };
    for (const std::string& document : cases) {
        SCOPED_TRACE(document);
        try {
            tokensOf(document, 3);
            ADD_FAILURE() << "read";
        } catch (const EWorkbookError& e) {
            EXPECT_EQ(e.Reason, "Excel文件已损坏");
        }
    }
}

TEST(XmlScannerTest, NoTokenGrowsPastItsBoundWhateverLiesBetweenTwoElements)
{
    const size_t bound = XmlScanner::kMaxTokenBytes;
    // Just below the bound a text reads whole; at it the file is refused before more is held.
    const std::string fits = "<root>" + std::string(bound - 1, ' ') + "</root>";
    EXPECT_EQ(tokensOf(fits, 64 * 1024).size(), 3);
    const struct {
        std::string document;
        const char* reason;
    } cases[] = {
        {"<root>" + std::string(bound + 1, ' ') + "</root>", kWorkbookTextTooLong},
        {"<root>" + std::string(4 * bound, 'x') + "</root>", kWorkbookTextTooLong},
        {"<root><![CDATA[" + std::string(bound + 1, 'x') + "]]></root>", kWorkbookTextTooLong},
        {"<root a=\"" + std::string(bound + 1, 'x') + "\"/>", "Excel文件已损坏"},
        {"<root><!--" + std::string(bound + 1, '-') + " --></root>", "Excel文件已损坏"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.document.substr(0, 16));
        try {
            tokensOf(c.document, 64 * 1024);
            ADD_FAILURE() << "read";
        } catch (const EWorkbookError& e) {
            EXPECT_EQ(e.Reason, c.reason);
        }
    }
}

}  // namespace
