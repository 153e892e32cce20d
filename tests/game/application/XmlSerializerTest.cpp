/*
 * Tests XmlSerializer against recorded files and hand-written documents. Records are turned into
 * one line of text by describe, in the notation of the recorded results, so that reading can be
 * checked by comparing strings. Writing is checked byte for byte against the recorded files and by
 * round trips. The remaining tests pin down what is refused: reading reports bad input as
 * std::runtime_error, writing reports an impossible name as std::invalid_argument.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/application/XmlSerializer.h"
#include "tests/support/TestVectors.h"

namespace mm::game {
namespace {

// A record in the notation of the vectors' results file:
// Hs=12 C=1 S=[{Name="Forrest" Ls=[0,150]}, ...]
std::string describe(const UserDataDal& record) {
    // The result is compared character by character with lines of the results file, so the spacing
    // matters: stages are separated by a comma and a space, scores by a comma alone.
    std::ostringstream text;
    text << "Hs=" << record.Hs << " C=" << record.C << " S=[";
    for (std::size_t i = 0; i < record.S.size(); ++i) {
        const StageDal& stage = record.S[i];
        text << (i ? ", " : "") << "{Name=";
        // A missing name prints as null without quotes and so differs from a stage that is really
        // called "null".
        text << (stage.Name ? '"' + *stage.Name + '"' : std::string("null")) << " Ls=[";
        for (std::size_t j = 0; j < stage.Ls.size(); ++j) {
            text << (j ? "," : "") << stage.Ls[j];
        }
        text << "]}";
    }
    text << "]";
    return text.str();
}

StageDal stage(std::optional<std::string> name, std::vector<int> scores) {
    return {std::move(name), std::move(scores)};
}

// The scores include 0 and 2147483647, the largest 32-bit int, so a narrower type or a lost zero
// would show.
UserDataDal twoStages() {
    return {1234,
            2,
            {stage("Forrest", {0, 150, 2500, 65536, 1000000, 123456789, 2147483647, 0, 7}),
             stage("Cardboard", {150})}};
}

TEST(XmlSerializerTest, ReadsAndWritesTheFilesOfTheOriginalWriter) {
    const struct {
        const char* file;
        UserDataDal record;
        bool written;  // false: another platform's line breaks, read only
    } cases[] = {
        {"xml_fresh.xml", {0, 0, {}}, true},
        {"xml_two_stages.xml", twoStages(), true},
        {"xmlcrlf_two_stages.xml", twoStages(), false},
        {"xml_name_escape.xml",
         {1, 1, {stage("A&B <C> \"q\" 'x' \xc3\xa4\xc3\xb6\xc3\xbc \xe2\x82\xac", {3})}},
         true},
        {"xml_name_null.xml", {10, 1, {stage(std::nullopt, {5})}}, true},
    };
    for (const auto& c : cases) {
        const std::string file = test::ReadTestVector(c.file);
        EXPECT_EQ(describe(XmlSerializer::Deserialize<UserDataDal>(file)), describe(c.record))
            << c.file;
        // The file with the other line breaks must give the same record as xml_two_stages.xml. It
        // cannot also be the expected output, because one record is written in one way only.
        if (c.written) {
            EXPECT_EQ(XmlSerializer::Serialize(c.record), file) << c.file;
        }
    }
}

// xmlin_results.txt records, for each hand-made input, its size and either "OK" with the
// values the original reader made of it or "THROWS" with its error.
TEST(XmlSerializerTest, ReadsTheHandMadeInputsAsTheOriginalReaderDid) {
    std::istringstream results(test::ReadTestVector("xmlin_results.txt"));
    int checked = 0;
    std::string file;
    std::size_t size = 0;
    for (std::string line; std::getline(results, line);) {
        // A header line names the input and its size, and the indented lines after it belong to
        // that input. From a header such as "xmlin_a.xml (120 bytes)" the stream takes the name,
        // the parenthesis and 120.
        if (line.rfind("xmlin_", 0) == 0) {
            std::istringstream header(line);
            char parenthesis = 0;
            header >> file >> parenthesis >> size;
            continue;
        }
        const bool ok = line.rfind("  OK", 0) == 0;
        // Lines that are neither a header nor a result are skipped.
        if (!ok && line.rfind("  THROWS", 0) != 0) {
            continue;
        }
        const std::string input = test::ReadTestVector(file);
        // A changed size means the input is no longer the one the result was recorded for, for
        // instance after its line breaks were converted.
        EXPECT_EQ(input.size(), size) << file;
        if (ok) {
            // Whatever stands between "OK" and the values is cut off. If "Hs=" is missing, substr
            // throws and the test fails.
            const std::string expected = line.substr(line.find("Hs="));
            EXPECT_EQ(describe(XmlSerializer::Deserialize<UserDataDal>(input)), expected) << file;
        } else {
            EXPECT_THROW(static_cast<void>(XmlSerializer::Deserialize<UserDataDal>(input)),
                         std::runtime_error)
                << file;
        }
        ++checked;
    }
    // Without this count, a results file whose lines no longer match the prefixes above would pass
    // with nothing checked.
    EXPECT_EQ(checked, 14);
}

TEST(XmlSerializerTest, ReadsBackWhatItWrites) {
    // The smallest int is written as -2147483647 - 1 because 2147483648 does not fit an int
    // literal. The names cover an empty one next to a missing one, and names made of spaces. An
    // XML parser turns a plain carriage return into a line feed, so "\r" comes back only if it was
    // written as a character reference. The text "&amp;" must return as those five characters, not
    // as "&".
    const UserDataDal records[] = {
        {},
        twoStages(),
        {-2147483647 - 1, -1, {stage("", {}), stage(std::nullopt, {-5, 0})}},
        {7, 8, {stage("  spaced  ", {1}), stage(" ", {2}), stage("a\r\nb\tc\rd", {3})}},
        {0, 0, {stage("]]> &amp; <!-- -->", {4}), stage("\xf0\x9f\x90\xad \xef\xbf\xbd", {5})}},
    };
    for (const UserDataDal& record : records) {
        const std::string xml = XmlSerializer::Serialize(record);
        EXPECT_EQ(XmlSerializer::Deserialize<UserDataDal>(xml), record) << xml;
    }
}

TEST(XmlSerializerTest, RefusesToWriteNamesThatXmlCannotCarry) {
    // The first two names contain control characters that XML 1.0 forbids even as references. The
    // third ends in the middle of a UTF-8 sequence, and the fourth encodes a surrogate, which
    // valid UTF-8 cannot contain.
    for (const char* name : {"\x01", "a\x1f", "\xc3", "\xed\xa0\x80"}) {
        EXPECT_THROW(static_cast<void>(XmlSerializer::Serialize({0, 0, {stage(name, {0})}})),
                     std::invalid_argument)
            << name;
    }
}

TEST(XmlSerializerTest, ReadsNilsAsTheOriginalReaderDoes) {
    // The xsi prefix has to be bound in the document before xsi:nil means anything, so the root
    // element carries the declaration.
    const std::string root =
        R"(<UserDataDal xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">)";
    const UserDataDal record = XmlSerializer::Deserialize<UserDataDal>(
        root + R"(<S><StageDal><Name xsi:nil="true">x</Name><Ls xsi:nil="true"/>)" +
        R"(<Ls><int>4</int></Ls></StageDal></S></UserDataDal>)");
    // The nil name is null in spite of its text "x". The nil Ls adds no scores, and the second Ls
    // still supplies the 4. Hs and C are absent and stay 0.
    EXPECT_EQ(describe(record), "Hs=0 C=0 S=[{Name=null Ls=[4]}]");

    // The first document has a second element after its root. The others put nil on the root, a
    // stage, a number and a list entry, and there it is an error instead of being read as 0 or
    // left out.
    for (const std::string& refused : std::vector<std::string>{
             root + R"(</UserDataDal>)" + "<x/>",
             R"(<UserDataDal xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" )"
             R"(xsi:nil="true"/>)",
             root + R"(<S><StageDal xsi:nil="true"/></S></UserDataDal>)",
             root + R"(<Hs xsi:nil="true"/></UserDataDal>)",
             root + R"(<S><StageDal><Ls><int xsi:nil="true"/></Ls></StageDal></S></UserDataDal>)",
         }) {
        EXPECT_THROW(static_cast<void>(XmlSerializer::Deserialize<UserDataDal>(refused)),
                     std::runtime_error)
            << refused;
    }
}

TEST(XmlSerializerTest, RefusesOtherDocuments) {
    // These cover a root in a foreign namespace, by default and by prefix, an element inside a
    // number, broken UTF-8, a reference to a forbidden character, an entity declared in the
    // document, and a second root. The entity would expand to a valid 5, but the document is
    // refused all the same.
    for (const char* refused : {
             R"(<UserDataDal xmlns="urn:other"><Hs>5</Hs></UserDataDal>)",
             R"(<p:UserDataDal xmlns:p="urn:other"/>)",
             R"(<UserDataDal><Hs>5<b/></Hs></UserDataDal>)",
             "<UserDataDal><S><StageDal><Name>\xc3(</Name></StageDal></S></UserDataDal>",
             "<UserDataDal><S><StageDal><Name>&#1;</Name></StageDal></S></UserDataDal>",
             R"(<!DOCTYPE UserDataDal [<!ENTITY e "5">]><UserDataDal><Hs>&e;</Hs></UserDataDal>)",
             R"(<UserDataDal><C>1</C></UserDataDal><UserDataDal/>)",
         }) {
        EXPECT_THROW(static_cast<void>(XmlSerializer::Deserialize<UserDataDal>(refused)),
                     std::runtime_error)
            << refused;
    }
}

}  // namespace
}  // namespace mm::game
