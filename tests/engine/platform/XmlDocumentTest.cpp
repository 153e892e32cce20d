/*
 * Checks which byte strings are accepted as a single XML document and which make the constructor
 * throw runtime_error.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/platform/XmlDocument.h"

namespace mm {
namespace {

TEST(XmlDocumentTest, AcceptsWhatThePlatformReads) {
    // The length is explicit because the text contains zero bytes: a two-byte order mark and four
    // two-byte characters make 10.
    const std::string utf16Le("\xff\xfe<\0r\0/\0>\0", 10);
    for (const std::string& text :
         {std::string("<r/>"), std::string("\xef\xbb\xbf<?xml version=\"1.0\"?>\r\n<r/>"),
          std::string("<!-- before --><r/><!-- after --><?pi after?>\n\t "), utf16Le}) {
        EXPECT_NO_THROW(XmlDocument{text}) << text;
        EXPECT_TRUE(XmlDocument{text}.Root().Is("r")) << text;
    }
}

TEST(XmlDocumentTest, RefusesWhatIsNotOneDocument) {
    // The last case is well-formed XML, refused for its DOCTYPE with an entity.
    for (const char* text : {"", "  \n", "<r/>junk", "junk<r/>", "<r/><r/>", "<r/><![CDATA[x]]>",
                             "<r><a></r>", "<r>", "<!DOCTYPE r [<!ENTITY e \"x\">]><r>&e;</r>"}) {
        EXPECT_THROW(XmlDocument{text}, std::runtime_error) << text;
    }
}

}  // namespace
}  // namespace mm
