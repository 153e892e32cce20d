#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace mm {

// The text forms of values in a serialized record, with the rules of the platform's XML
// serializer: integers in the invariant culture with white space allowed around them, and text
// limited to the characters XML 1.0 can carry.
class XmlConvert {
public:
    XmlConvert() = delete;

    // Decimal digits with an optional sign and white space around them. Throws
    // std::runtime_error for anything else, an empty text or a value outside 32 bits.
    [[nodiscard]] static std::int32_t ToInt32(std::string_view text);
    // "true", "1", "false" or "0" with white space around them; throws std::runtime_error
    // otherwise.
    [[nodiscard]] static bool ToBoolean(std::string_view text);

    // Whether `text` is valid UTF-8 made only of characters an XML document may hold.
    [[nodiscard]] static bool IsValidText(std::string_view text);
    // Appends `text` as element content. "&", "<" and ">" become entities as the platform
    // writes them; a carriage return becomes a character reference, because a reader turns a
    // raw one into a line feed.
    static void AppendEscapedText(std::string& out, std::string_view text);
};

}  // namespace mm
