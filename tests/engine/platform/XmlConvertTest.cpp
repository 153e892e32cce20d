/*
 * Converts between XML text and values: strict parsing of 32-bit integers and booleans, a check
 * for text that XML can carry, and escaping. The parsers skip white space around a value and throw
 * runtime_error for what they cannot read.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/platform/XmlConvert.h"

namespace mm {
namespace {

TEST(XmlConvertTest, ReadsIntegersAsThePlatformDoes) {
    const struct {
        std::string text;
        std::int32_t value;
    } accepted[] = {
        {"0", 0},
        {" 12 ", 12},
        {"\n\t3\n", 3},
        {"\v\f7\r", 7},
        {"+5", 5},
        {"-0", 0},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
    };
    for (const auto& c : accepted) {
        EXPECT_EQ(XmlConvert::ToInt32(c.text), c.value) << "'" << c.text << "'";
    }
    // Includes the first value beyond each end of the range, and two cases outside ASCII: a
    // full-width digit one and a no-break space after the 5.
    for (const char* text :
         {"", "  ", "+", "-", "2147483648", "-2147483649", "99999999999999999999", "1 2", "- 5",
          "+-5", "0x10", "1e3", "1.0", "\xef\xbc\x91", "5\xc2\xa0"}) {
        EXPECT_THROW(static_cast<void>(XmlConvert::ToInt32(text)), std::runtime_error)
            << "'" << text << "'";
    }
}

TEST(XmlConvertTest, ReadsBooleansAsThePlatformDoes) {
    EXPECT_TRUE(XmlConvert::ToBoolean("true"));
    EXPECT_TRUE(XmlConvert::ToBoolean(" 1\n"));
    EXPECT_FALSE(XmlConvert::ToBoolean("false"));
    EXPECT_FALSE(XmlConvert::ToBoolean("0"));
    for (const char* text : {"", "True", "yes", "2", "t"}) {
        EXPECT_THROW(static_cast<void>(XmlConvert::ToBoolean(text)), std::runtime_error) << text;
    }
}

TEST(XmlConvertTest, TellsTextThatXmlCanCarry) {
    for (const char* text : {"", "Forrest", "a\tb\nc\rd", "\xc3\xa4\xe2\x82\xac",
                             "\xf0\x9f\x90\xad", "\xef\xbf\xbd"}) {
        EXPECT_TRUE(XmlConvert::IsValidText(text)) << text;
    }
    // The explicit length keeps the zero byte inside; as a plain C string the text would end after
    // the a and be valid.
    const std::string withNul("a\0b", 3);
    EXPECT_FALSE(XmlConvert::IsValidText(withNul));
    // After two control characters come malformed UTF-8, an overlong form, a surrogate, U+FFFE and
    // a value above U+10FFFF. U+FFFD, accepted above, is just one below U+FFFE.
    for (const char* text : {"\x01", "\x1f", "\xc3", "\xc3\x28", "\xc0\xaf", "\xed\xa0\x80",
                             "\xef\xbf\xbe", "\xf4\x90\x80\x80", "\xff"}) {
        EXPECT_FALSE(XmlConvert::IsValidText(text)) << text;
    }
}

TEST(XmlConvertTest, EscapesTextAsThePlatformWritesIt) {
    // The bracket already there must stay unescaped, which shows that only the appended text is
    // changed.
    std::string out = "<";
    // XML readers turn a raw carriage return into a line feed, so only its escaped form survives
    // being read back.
    XmlConvert::AppendEscapedText(out, "A&B <C> \"q\" 'x' \xc3\xa4 \r\n\t");
    EXPECT_EQ(out, "<A&amp;B &lt;C&gt; \"q\" 'x' \xc3\xa4 &#xD;\n\t");
}

}  // namespace
}  // namespace mm
