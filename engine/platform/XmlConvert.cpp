/*
 * Converts between XML text and plain values. The two parsers trim the white space they allow,
 * check what remains strictly, and report failures through one helper that quotes the input. The
 * text functions work separately: escaping does not validate, so a caller that needs a well-formed
 * result has to check the text with IsValidText.
 */
#include "engine/platform/XmlConvert.h"

#include <limits>
#include <optional>
#include <stdexcept>

#include "engine/platform/Utf8Decoder.h"

namespace mm {

namespace {

// White space of the platform's number parsing.
bool isNumberSpace(char c) {
    // The range from tab to carriage return also takes in vertical tab and form feed, which
    // isXmlSpace does not accept.
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool isXmlSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

template <class IsSpace>
std::string_view trim(std::string_view text, IsSpace isSpace) {
    while (!text.empty() && isSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::runtime_error notA(std::string_view what, std::string_view text) {
    constexpr std::size_t shown = 40;
    // Long input is cut to 40 bytes, which keeps error messages short.
    const std::string quoted =
        text.size() > shown ? std::string(text.substr(0, shown)) + "..." : std::string(text);
    return std::runtime_error("'" + quoted + "' is not " + std::string(what));
}

bool isXmlChar(char32_t c) {
    // The gaps leave out most control characters, the surrogates, and U+FFFE and U+FFFF.
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
           (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

}  // namespace

std::int32_t XmlConvert::ToInt32(std::string_view text) {
    std::string_view digits = trim(text, isNumberSpace);
    const bool negative = !digits.empty() && digits.front() == '-';
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) {
        digits.remove_prefix(1);
    }
    if (digits.empty()) {
        throw notA("a 32-bit integer", text);
    }
    // The negative limit is one larger, 2147483648, so that "-2147483648" parses; 64 bits hold it
    // without overflow.
    const std::int64_t limit = negative ? -std::int64_t{std::numeric_limits<std::int32_t>::min()}
                                        : std::numeric_limits<std::int32_t>::max();
    std::int64_t magnitude = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') {
            throw notA("a 32-bit integer", text);
        }
        magnitude = magnitude * 10 + (c - '0');
        // Checking after every digit keeps the magnitude small, so even a very long run of digits
        // cannot overflow 64 bits.
        if (magnitude > limit) {
            throw notA("within the range of a 32-bit integer", text);
        }
    }
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

bool XmlConvert::ToBoolean(std::string_view text) {
    const std::string_view value = trim(text, isXmlSpace);
    if (value == "true" || value == "1") {
        return true;
    }
    if (value == "false" || value == "0") {
        return false;
    }
    throw notA("a boolean", text);
}

bool XmlConvert::IsValidText(std::string_view text) {
    // The loop has no step of its own because Next advances i; when Next fails i stays put, so the
    // loop has to return.
    for (std::size_t i = 0; i < text.size();) {
        const std::optional<char32_t> c = Utf8Decoder::Next(text, i);
        if (!c || !isXmlChar(*c)) {
            return false;
        }
    }
    return true;
}

void XmlConvert::AppendEscapedText(std::string& out, std::string_view text) {
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '\r':
                out += "&#xD;";
                break;
            default:
                // Bytes of multi-byte UTF-8 characters match no case above and pass through
                // unchanged.
                out += c;
        }
    }
}

}  // namespace mm
