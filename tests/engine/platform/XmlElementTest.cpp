/*
 * Parses small literal XML strings and checks what the elements hand back: which children are
 * matched, how a nil attribute is read, and how text and whole numbers come out. ReadMembers
 * drives it, taking a list of name, list flag and callback, and calling the callback for children
 * that match. Results therefore arrive through captured variables rather than return values. Most
 * single-element checks go through withChildA, whose bool tells a callback that never ran from one
 * that read an empty value.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/XmlDocument.h"
#include "engine/platform/XmlElement.h"

namespace mm {
namespace {

// Calls `use` with the first child <a> of the root of `xml`; false when there is none.
bool withChildA(const std::string& xml, const std::function<void(const XmlElement&)>& use) {
    const XmlDocument document(xml);
    bool found = false;
    document.Root().ReadMembers({{"a", false, [&](const XmlElement& a) {
                                      found = true;
                                      use(a);
                                  }}});
    return found;
}

TEST(XmlElementTest, MatchesNamesInNoNamespaceOnly) {
    // Only 1 and 5 are in no namespace. 2 has a prefix, 3 and 4 are in urn:d through a default
    // declaration, and 5 cancels defaults with an empty one.
    const XmlDocument document(R"(<r xmlns:p="urn:p"><a>1</a><p:a>2</p:a><a xmlns="urn:d">3</a>)"
                               R"(<x xmlns="urn:d"><a>4</a></x><a xmlns="">5</a><b>6</b></r>)");
    std::vector<std::string> read;
    document.Root().ReadMembers(
        {{"a", true, [&](const XmlElement& a) { read.push_back(a.Text()); }}});
    EXPECT_EQ(read, (std::vector<std::string>{"1", "5"}));

    // A default declaration also covers the element that carries it, so this root is not a plain
    // r.
    EXPECT_FALSE(XmlDocument(R"(<r xmlns="urn:d"/>)").Root().Is("r"));
    // The prefix q is never declared. The callback is empty, so the error has to come from the
    // parsing or the matching.
    EXPECT_THROW(withChildA("<r><q:a/></r>", [](const XmlElement&) {}), std::runtime_error);
}

TEST(XmlElementTest, ReadsTheFirstOfAValueAndEveryItemOfAList) {
    // The 9 and the z sit one level down inside u, so they must not appear: only direct children
    // count.
    const XmlDocument document("<r><s>1</s><l>a</l><u><s>9</s><l>z</l></u><s>2</s><l>b</l></r>");
    std::vector<std::string> values;
    std::vector<std::string> items;
    document.Root().ReadMembers({
        {"s", false, [&](const XmlElement& s) { values.push_back(s.Text()); }},
        {"l", true, [&](const XmlElement& l) { items.push_back(l.Text()); }},
    });
    EXPECT_EQ(values, (std::vector<std::string>{"1"}));
    EXPECT_EQ(items, (std::vector<std::string>{"a", "b"}));
}

TEST(XmlElementTest, ReadsTheNilAttribute) {
    const std::string declarations =
        R"( xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:o="urn:o")";
    const struct {
        const char* attributes;
        bool nil;
    } cases[] = {
        {R"(xsi:nil="true")", true},
        {R"(xsi:nil="1")", true},
        {R"(i:nil="true" xmlns:i="http://www.w3.org/2001/XMLSchema-instance")", true},
        {R"(xsi:nil=" false ")", false},
        {"", false},
        {R"(nil="true")", false},
        {R"(o:nil="true")", false},
        {R"(xmlns:nil="urn:n")", false},
    };
    for (const auto& c : cases) {
        // Starts as the opposite of the expected answer, so a callback that sets nothing fails the
        // check below.
        bool nil = !c.nil;
        const std::string xml = "<r" + declarations + "><a " + c.attributes + "/></r>";
        ASSERT_TRUE(withChildA(xml, [&](const XmlElement& a) { nil = a.IsNil(); })) << xml;
        EXPECT_EQ(nil, c.nil) << xml;
    }
    // An XML Schema boolean is true, false, 1 or 0, so yes is an error rather than false.
    EXPECT_THROW(withChildA("<r" + declarations + R"(><a xsi:nil="yes"/></r>)",
                            [](const XmlElement& a) { static_cast<void>(a.IsNil()); }),
                 std::runtime_error);
}

TEST(XmlElementTest, ReadsTextAndNumbers) {
    const struct {
        const char* xml;
        const char* text;
    } cases[] = {
        {"<r><a>x<!--c-->y<![CDATA[<z>]]>&amp;</a></r>", "xy<z>&"},
        {"<r><a/></r>", ""},
        {"<r><a>  </a></r>", "  "},
        {"<r><a>  Forrest  </a></r>", "  Forrest  "},
    };
    for (const auto& c : cases) {
        // Differs from each expected text, the empty one included.
        std::string text = "unread";
        ASSERT_TRUE(withChildA(c.xml, [&](const XmlElement& a) { text = a.Text(); }));
        EXPECT_EQ(text, c.text) << c.xml;
    }
    // In turn: a child element within the text, a control character XML 1.0 forbids, and a lead
    // byte without its UTF-8 continuation.
    for (const char* xml : {"<r><a>1<b/></a></r>", "<r><a>&#1;</a></r>", "<r><a>\xc3(</a></r>"}) {
        EXPECT_THROW(withChildA(xml, [](const XmlElement& a) { static_cast<void>(a.Text()); }),
                     std::runtime_error)
            << xml;
    }

    std::int32_t number = 0;
    ASSERT_TRUE(
        withChildA("<r><a>\n 42 </a></r>", [&](const XmlElement& a) { number = a.ReadInt32(); }));
    EXPECT_EQ(number, 42);
    // Caught by hand because the message matters: it has to name the element.
    try {
        withChildA("<r><a>4 2</a></r>",
                   [](const XmlElement& a) { static_cast<void>(a.ReadInt32()); });
        FAIL() << "a malformed number was read";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("<a>"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace mm
