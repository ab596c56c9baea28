/*
 * Splits a stream of XML bytes into start tags, end tags and pieces of text, one for each call of
 * next(), reading more from the feed only when a token needs it. The bytes sit in one buffer, with
 * m_pos at the first one not yet consumed, and names, attributes and text are handed out as views
 * that last until the following next(). Open elements are kept on a stack, so wrongly nested or
 * unfinished documents are refused. Token length and nesting depth are bounded, and entities are
 * decoded only when a caller asks for the text.
 */
#include "component/import/XmlScanner.h"

#include "component/import/WorkbookReader.h"

namespace {

constexpr qsizetype kChunk = 64 * 1024;
// Consumed bytes are dropped from the buffer's front once there are this many.
constexpr size_t kCompactAt = 256 * 1024;

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// Expects a code point already checked by referenced(). U+20AC, for example, takes three bytes: E2
// 82 AC.
void appendUtf8(std::string& out, char32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The code point a character reference names; 0 when it names none.
char32_t referenced(std::string_view digits)
{
    const bool hex = !digits.empty() && (digits.front() == 'x' || digits.front() == 'X');
    if (hex)
        digits.remove_prefix(1);
    // Eight digits, even hexadecimal ones, fit into 32 bits, so the sum below cannot overflow.
    // "x41" gives 4 * 16 + 1 = 65, the letter A.
    if (digits.empty() || digits.size() > 8)
        return 0;
    char32_t code = 0;
    for (const char c : digits) {
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (hex && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (hex && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        if (digit < 0)
            return 0;
        code = code * (hex ? 16 : 10) + static_cast<char32_t>(digit);
    }
    // Halves of a surrogate pair are no characters by themselves, and nothing lies above 10FFFF.
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return code;
}

[[noreturn]] void refuse() { throw EWorkbookError("Excel文件已损坏"); }

// Entities and line ends as XML reads them.
void decodeInto(std::string_view text, QString& into)
{
    // Most text has neither an entity nor a carriage return and is converted directly, without the
    // copy in between.
    if (text.find_first_of("&\r") == std::string_view::npos) {
        into += QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
        return;
    }
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A carriage return, with or without a line feed after it, becomes one line feed. One
        // written as "&#13;" stays, because it is decoded further down.
        if (c == '\r') {
            out += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            continue;
        }
        if (c != '&') {
            out += c;
            continue;
        }
        const size_t semicolon = text.find(';', i + 1);
        // The longest reference that referenced() takes, "&#x" with eight digits, has its
        // semicolon 11 places after the ampersand, so a greater distance than 12 is no reference.
        if (semicolon == std::string_view::npos || semicolon - i > 12)
            refuse();
        const std::string_view name = text.substr(i + 1, semicolon - i - 1);
        // Only the five names built into XML are known. No others can be declared, since next()
        // refuses "<!" declarations.
        if (name == "lt")
            out += '<';
        else if (name == "gt")
            out += '>';
        else if (name == "amp")
            out += '&';
        else if (name == "quot")
            out += '"';
        else if (name == "apos")
            out += '\'';
        else if (const char32_t code = name.starts_with('#') ? referenced(name.substr(1)) : 0)
            appendUtf8(out, code);
        else
            refuse();
        i = semicolon;
    }
    into += QString::fromUtf8(out.data(), static_cast<qsizetype>(out.size()));
}

}  // namespace

XmlScanner::XmlScanner(Feed feed) : m_feed(std::move(feed)) {}

void XmlScanner::damaged() { refuse(); }

std::string_view XmlScanner::localPart(std::string_view name)
{
    const size_t colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// Appends the next chunk and tells whether any bytes came. It only appends, so offsets into the
// buffer stay right, but the buffer may move, so views into it must be taken afterwards.
bool XmlScanner::fill()
{
    if (m_atEnd)
        return false;
    // The buffer holds the current token from m_pos on: it may not grow past the bound.
    if (m_buffer.size() - m_pos > kMaxTokenBytes)
        tooLong();
    // The buffer is grown by a full chunk for the feed to write into, then cut back to what was
    // really read.
    const size_t old = m_buffer.size();
    m_buffer.resize(old + static_cast<size_t>(kChunk));
    const qsizetype read = m_feed(m_buffer.data() + old, kChunk);
    m_buffer.resize(old + static_cast<size_t>(std::max<qsizetype>(read, 0)));
    // Remembered, so that the feed is not called again after its end.
    if (read <= 0)
        m_atEnd = true;
    return read > 0;
}

// Does not return. m_inText, set by next() around its search for the end of a text, decides
// whether the user is told of a long text or of a damaged file.
void XmlScanner::tooLong() const
{
    if (m_inText)
        throw EWorkbookError(kWorkbookTextTooLong);
    damaged();
}

size_t XmlScanner::find(std::string_view what, size_t from)
{
    for (;;) {
        const size_t at = m_buffer.find(what, from);
        if (at != std::string::npos) {
            // fill() checks only before it reads, so a token may have passed the bound within the
            // last chunk.
            if (at - m_pos > kMaxTokenBytes)
                tooLong();
            return at;
        }
        // A match may start in the last bytes already read.
        from = std::max(from, m_buffer.size() >= what.size() ? m_buffer.size() - what.size() + 1 : 0);
        if (!fill())
            return std::string::npos;
    }
}

XmlScanner::Token XmlScanner::next()
{
    m_attributes.clear();
    m_text = {};
    m_rawText = false;
    // An empty element such as "<row/>" gives two tokens; the end was left over by startTag() and
    // uses up no bytes.
    if (m_closeNext) {
        m_closeNext = false;
        // The name moves to a member because m_name is a view into it and has to outlive the stack
        // entry.
        m_closed = std::move(m_open.back());
        m_open.pop_back();
        m_name = localPart(m_closed);
        return m_token = Token::EndElement;
    }
    // Done only here, when the previous token's views are no longer valid. Waiting for many
    // consumed bytes avoids moving the rest of the buffer for every token.
    if (m_pos >= kCompactAt) {
        m_buffer.erase(0, m_pos);
        m_pos = 0;
    }
    for (;;) {
        if (m_pos >= m_buffer.size() && !fill()) {
            // The input may end only after a root element was seen and everything opened has been
            // closed.
            if (!m_open.empty() || !m_sawRoot)
                damaged();
            return m_token = Token::EndDocument;
        }
        if (m_buffer[m_pos] != '<') {
            m_inText = true;
            const size_t lt = find("<", m_pos);
            m_inText = false;
            const size_t end = lt == std::string::npos ? m_buffer.size() : lt;
            const std::string_view text(m_buffer.data() + m_pos, end - m_pos);
            m_pos = end;
            // Outside the root element only white space may stand, and it gives no token.
            if (m_open.empty()) {
                if (!trimmed(text).empty())
                    damaged();
                continue;
            }
            m_text = text;
            return m_token = Token::Characters;
        }
        // Nine bytes are the length of "<![CDATA[", the longest opening told apart below. Near the
        // end of the input there may be fewer.
        while (m_buffer.size() - m_pos < 9 && fill()) {
        }
        const std::string_view head(m_buffer.data() + m_pos, std::min<size_t>(9, m_buffer.size() - m_pos));
        if (head.starts_with("<?")) {
            // The XML declaration is passed over here as well; text is decoded as UTF-8 whatever
            // it says.
            const size_t end = find("?>", m_pos + 2);
            if (end == std::string::npos)
                damaged();
            m_pos = end + 2;
            continue;
        }
        if (head.starts_with("<!--")) {
            // The search starts after the opening, so that its own dashes cannot serve as the end
            // in "<!-->". A comment splits the text around it into two tokens, which callers have
            // to join.
            const size_t end = find("-->", m_pos + 4);
            if (end == std::string::npos)
                damaged();
            m_pos = end + 3;
            continue;
        }
        if (head.starts_with("<![CDATA[")) {
            m_inText = true;
            const size_t end = find("]]>", m_pos + 9);
            m_inText = false;
            if (end == std::string::npos || m_open.empty())
                damaged();
            m_text = std::string_view(m_buffer.data() + m_pos + 9, end - m_pos - 9);
            // Marks the text as literal, so that appendText() leaves an ampersand in it alone.
            m_rawText = true;
            m_pos = end + 3;
            return m_token = Token::Characters;
        }
        // Has to come after comments and CDATA, which begin the same way. What is left are
        // declarations such as a document type.
        if (head.starts_with("<!"))
            damaged();
        if (head.starts_with("</")) {
            const size_t end = find(">", m_pos + 2);
            if (end == std::string::npos)
                damaged();
            const std::string_view name = trimmed(std::string_view(m_buffer.data() + m_pos + 2, end - m_pos - 2));
            // Names are compared as written, with their prefix; only m_name is shortened to the
            // local part.
            if (m_open.empty() || m_open.back() != name)
                damaged();
            m_closed = std::move(m_open.back());
            m_open.pop_back();
            m_name = localPart(m_closed);
            m_pos = end + 1;
            return m_token = Token::EndElement;
        }
        startTag();
        return m_token = Token::StartElement;
    }
}

void XmlScanner::startTag()
{
    // The tag ends at the first '>' outside a quoted value.
    size_t end = m_pos + 1;
    // The quote character that is open, or 0. A '>' inside a value, as in a="1>0", must not end
    // the tag.
    char quote = 0;
    for (;; ++end) {
        if (end >= m_buffer.size() && !fill())
            damaged();
        const char c = m_buffer[end];
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            break;
        } else if (c == '<') {
            damaged();
        }
    }
    if (end - m_pos > kMaxTokenBytes)
        tooLong();
    // Taken only now that the whole tag is in the buffer, as filling it could have moved the
    // bytes.
    std::string_view tag(m_buffer.data() + m_pos + 1, end - m_pos - 1);
    m_pos = end + 1;
    // The slash is cut off before the name is read, or "<c/>" would give the name "c/".
    const bool empty = tag.ends_with('/');
    if (empty)
        tag.remove_suffix(1);
    size_t i = 0;
    while (i < tag.size() && !isSpace(tag[i]))
        ++i;
    const std::string_view name = tag.substr(0, i);
    // A start tag with nothing open after a root was seen would be a second root.
    if (name.empty() || (m_sawRoot && m_open.empty()))
        damaged();
    for (;;) {
        while (i < tag.size() && isSpace(tag[i]))
            ++i;
        if (i >= tag.size())
            break;
        const size_t nameStart = i;
        while (i < tag.size() && tag[i] != '=' && !isSpace(tag[i]))
            ++i;
        const std::string_view attribute = tag.substr(nameStart, i - nameStart);
        while (i < tag.size() && isSpace(tag[i]))
            ++i;
        if (attribute.empty() || i >= tag.size() || tag[i] != '=')
            damaged();
        ++i;
        while (i < tag.size() && isSpace(tag[i]))
            ++i;
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\''))
            damaged();
        // A value ends at the same kind of quote that began it, so the other kind may stand
        // inside.
        const size_t close = tag.find(tag[i], i + 1);
        if (close == std::string_view::npos)
            damaged();
        // Values are kept undecoded, so attributes nobody asks for cost no conversion.
        m_attributes.push_back({localPart(attribute), tag.substr(i + 1, close - i - 1)});
        i = close + 1;
    }
    m_sawRoot = true;
    // Bounds the stack of open names for a file that only ever opens elements.
    if (m_open.size() >= kMaxDepth)
        throw EWorkbookError(QString("Excel文件里的元素嵌套超过%1层，不能读取").arg(kMaxDepth));
    m_open.emplace_back(name);
    m_name = localPart(name);
    // Leaves the end tag of an empty element for the following next().
    m_closeNext = empty;
}

// Gives the value as written, valid until the following next(). A missing attribute and an empty
// one look the same, and of two with the same local name the first is taken.
std::string_view XmlScanner::rawAttribute(std::string_view localName) const
{
    for (const Attribute& a : m_attributes)
        if (a.name == localName)
            return a.value;
    return {};
}

// Decodes into a string of its own, which outlives the token: "A&amp;B" gives "A&B".
QString XmlScanner::attribute(std::string_view localName) const
{
    QString value;
    decodeInto(rawAttribute(localName), value);
    return value;
}

// Adds to what is already there, so that a text cut up by CDATA, comments or nested elements can
// be gathered token by token.
void XmlScanner::appendText(QString& into) const
{
    if (m_rawText)
        into += QString::fromUtf8(m_text.data(), static_cast<qsizetype>(m_text.size()));
    else
        decodeInto(m_text, into);
}
