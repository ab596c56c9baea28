#pragma once
// A small pull reader for the XML parts of a workbook, over bytes fed in chunks. It knows what
// spreadsheet parts hold: elements, attributes, text, CDATA, comments and processing instructions;
// names are matched by their local part. A document type is refused (no entity may expand), as is
// anything not well formed, with EWorkbookError. Texts are decoded only when asked for. No token
// (a text run, a tag, a comment) may be longer than kMaxTokenBytes, so memory stays bounded
// whatever a hostile file holds between two elements; nor may elements nest deeper than
// kMaxDepth, so neither does the list of open ones.

#include <QString>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class XmlScanner {
public:
    // Fills the buffer; returns the bytes given, 0 at the end of the document.
    using Feed = std::function<qsizetype(char* buffer, qsizetype size)>;
    enum class Token { StartElement, EndElement, Characters, EndDocument };

    explicit XmlScanner(Feed feed);

    // Room for a text of a cell's largest length written wholly as character references.
    static constexpr size_t kMaxTokenBytes = 512 * 1024;
    // Far more than any spreadsheet part nests.
    static constexpr size_t kMaxDepth = 256;

    Token next();

    bool isStart(std::string_view localName) const { return m_token == Token::StartElement && m_name == localName; }
    bool isEnd(std::string_view localName) const { return m_token == Token::EndElement && m_name == localName; }
    bool isCharacters() const { return m_token == Token::Characters; }

    // An attribute of the current start element by its local name; empty when it has none.
    QString attribute(std::string_view localName) const;
    // The same undecoded, for values that hold no entities (references, numbers, codes).
    std::string_view rawAttribute(std::string_view localName) const;
    // Adds the current text to the string.
    void appendText(QString& into) const;

private:
    struct Attribute {
        std::string_view name;
        std::string_view value;
    };

    bool fill();
    // Index of `what` at or after `from` in the buffer, reading more as needed; npos at the end.
    size_t find(std::string_view what, size_t from);
    void startTag();
    [[noreturn]] static void damaged();
    // The current token is longer than kMaxTokenBytes.
    [[noreturn]] void tooLong() const;
    static std::string_view localPart(std::string_view name);

    Feed m_feed;
    std::string m_buffer;
    size_t m_pos = 0;
    bool m_atEnd = false;
    bool m_inText = false;  // the token being read is character data
    Token m_token = Token::EndDocument;
    std::string_view m_name;
    std::string_view m_text;
    bool m_rawText = false;  // CDATA: no entities
    bool m_closeNext = false;
    bool m_sawRoot = false;
    std::string m_closed;  // the name of the element just ended
    std::vector<Attribute> m_attributes;
    std::vector<std::string> m_open;
};
