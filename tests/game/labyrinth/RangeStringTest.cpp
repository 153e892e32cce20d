/*
 * Pins down how a text becomes a number: a plain number is parsed as it stands, while intervals in
 * brackets, joined by U, give a random value. Seeded tests replay the draws by hand, an integer
 * for the piece and then a float inside it, and compare exactly. Tests over many draws check the
 * bounds and the even choice between pieces. The last table fixes the exception type and message
 * for each bad text.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Random.h"
#include "game/labyrinth/RangeString.h"

namespace mm::game {
namespace {

TEST(RangeStringTest, PlainNumbersParseInTheInvariantForm) {
    struct Case {
        const char* text;
        float value;
    };
    // Spaces and tabs around the number, a plus sign, an exponent and a missing digit on one side
    // of the point are accepted. 1e-50 is too small for a float and becomes 0 rather than an
    // error.
    const std::vector<Case> cases = {
        {"0", 0.0f},      {"0.1", 0.1f}, {"-0.75", -0.75f}, {"88.1", 88.1f},
        {" 1.1\t", 1.1f}, {"+2", 2.0f},  {"1e2", 100.0f},   {"-2.5E-1", -0.25f},
        {".5", 0.5f},     {"5.", 5.0f},  {"1e-50", 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RangeString::GetValidRandomValue(c.text), c.value) << c.text;
    }
}

TEST(RangeStringTest, PlainNumberDrawsNothing) {
    Random::InitState(11);
    // This is the first value after seeding. Getting it again after the parse shows that the
    // generator did not move.
    const float expected = Random::Value();
    Random::InitState(11);
    RangeString::GetValidRandomValue("0.5");
    EXPECT_EQ(Random::Value(), expected);
}

// The piece must be drawn before the float, since the same seed in the other order would give
// other values.
TEST(RangeStringTest, IntervalDrawsItsChoiceThenAFloatWithBothBoundsIncluded) {
    for (std::uint32_t seed = 0; seed < 50; ++seed) {
        Random::InitState(seed);
        const int piece = Random::Range(0, 2);
        const float expected = piece == 0 ? Random::Range(-0.7f, -0.1f) : Random::Range(0.1f, 0.7f);
        Random::InitState(seed);
        EXPECT_EQ(RangeString::GetValidRandomValue("[-0.7, -0.1]U[0.1, 0.7]"), expected);
    }
    // Equal bounds are a valid interval and can give just that one number.
    EXPECT_EQ(RangeString::GetValidRandomValue("[0.75,0.75]"), 0.75f);
}

TEST(RangeStringTest, IntervalsStayInsideTheirBounds) {
    Random::InitState(5);
    for (int i = 0; i < 500; ++i) {
        const float single = RangeString::GetValidRandomValue("[-0.2, 0.3]");
        EXPECT_GE(single, -0.2f);
        EXPECT_LE(single, 0.3f);
        const float gap = RangeString::GetValidRandomValue("[-0.7, -0.1]U[0.1, 0.7]");
        // The open gap between -0.1 and 0.1 belongs to neither piece, so a value there would mean
        // the two were treated as one range.
        EXPECT_FALSE(gap > -0.1f && gap < 0.1f) << gap;
        EXPECT_LE(std::abs(gap), 0.7f);
    }
}

TEST(RangeStringTest, IntervalsAreChosenEquallyWhateverTheirWidth) {
    Random::InitState(9);
    int narrow = 0;
    for (int i = 0; i < 2000; ++i) {
        // The pieces are 0.01 and 90 wide. A choice weighted by width would pick the narrow one
        // about 0.2 times in 2000 draws, while an equal choice picks it about 1000 times.
        narrow += RangeString::GetValidRandomValue("[0, 0.01]U[10, 100]") <= 0.01f ? 1 : 0;
    }
    // The standard deviation of the count is about 22, so a margin of 100 leaves room for chance
    // yet still catches a skewed choice.
    EXPECT_NEAR(narrow, 1000, 100);
}

TEST(RangeStringTest, SeparatorsOfEitherCaseAndEmptyPieces) {
    Random::InitState(2);
    bool low = false;
    bool high = false;
    for (int i = 0; i < 100; ++i) {
        const float lowerCase = RangeString::GetValidRandomValue("[1, 2]u[5, 6]");
        low |= lowerCase <= 2.0f;
        high |= lowerCase >= 5.0f;
        // The trailing U leaves an empty piece behind it. That piece must not be chosen, or some
        // of these draws would throw or fall outside 1 to 2.
        const float trailing = RangeString::GetValidRandomValue("[1, 2]U");
        EXPECT_GE(trailing, 1.0f);
        EXPECT_LE(trailing, 2.0f);
    }
    // Both flags are needed: if the lower case u did not separate, or one piece were always
    // picked, one of them would stay false.
    EXPECT_TRUE(low && high);
}

// Texts that data could hold by mistake: each throws its kind with its message, and none crashes
// or yields a value.
TEST(RangeStringTest, BadTextsThrowTheirMessages) {
    struct Case {
        std::string text;
        // Held by reference because std::type_info cannot be copied. The objects that typeid
        // refers to live until the program ends.
        const std::type_info& kind;
        std::string message;
    };
    // Builds the message for text that is not a number. It quotes the part that failed, which in
    // an interval may be just one bound.
    const auto malformed = [](const std::string& part) {
        return "Input string was not in a correct format: '" + part + "'";
    };
    // A wrong number of bounds is out_of_range and quotes the whole text, so "[3]U[4]" gives the
    // same message whichever piece is drawn. A bound that does not parse is invalid_argument and
    // quotes that bound. With a leading space the text does not count as an interval and is parsed
    // whole as a number. Values too large for a float, such as 1e39, are errors, unlike those too
    // small.
    const std::vector<Case> cases = {
        {"", typeid(std::invalid_argument), "Value cannot be null. (Parameter 'value')"},
        {"[1]", typeid(std::out_of_range), "rangeValues: [1]"},
        {"[1, 2, 3]", typeid(std::out_of_range), "rangeValues: [1, 2, 3]"},
        {"[3]U[4]", typeid(std::out_of_range), "rangeValues: [3]U[4]"},
        {"[,]", typeid(std::out_of_range), "rangeValues: [,]"},
        {"[]", typeid(std::out_of_range), "rangeValues: []"},
        {"[", typeid(std::out_of_range), "rangeValues: ["},
        {"[1, ,2]", typeid(std::out_of_range), "rangeValues: [1, ,2]"},
        {" [-0.2, 0.3]", typeid(std::invalid_argument), malformed(" [-0.2, 0.3]")},
        {"[a, 1]", typeid(std::invalid_argument), malformed("a")},
        {"[1, 2]x", typeid(std::invalid_argument), malformed("2]x")},
        {"[1;2, 3]", typeid(std::invalid_argument), malformed("1;2")},
        {"abc", typeid(std::invalid_argument), malformed("abc")},
        {"1,5", typeid(std::invalid_argument), malformed("1,5")},
        {"1 000", typeid(std::invalid_argument), malformed("1 000")},
        {"0x10", typeid(std::invalid_argument), malformed("0x10")},
        {"Infinity", typeid(std::invalid_argument), malformed("Infinity")},
        {"NaN", typeid(std::invalid_argument), malformed("NaN")},
        {"1e99", typeid(std::invalid_argument), malformed("1e99")},
        {"[0, 1e39]", typeid(std::invalid_argument), malformed("1e39")},
        {"--1", typeid(std::invalid_argument), malformed("--1")},
        {"1e", typeid(std::invalid_argument), malformed("1e")},
        {".", typeid(std::invalid_argument), malformed(".")},
        {"-", typeid(std::invalid_argument), malformed("-")},
        {" ", typeid(std::invalid_argument), malformed(" ")},
        {"1\x01", typeid(std::invalid_argument), malformed("1\x01")},
    };
    for (const Case& c : cases) {
        try {
            const float value = RangeString::GetValidRandomValue(c.text);
            ADD_FAILURE() << "'" << c.text << "' gave " << value;
        } catch (const std::exception& e) {
            // The catch is by base class, but typeid gives the type actually thrown, so a class
            // derived from the expected one would not pass.
            EXPECT_EQ(typeid(e), c.kind) << c.text;
            EXPECT_EQ(e.what(), c.message) << c.text;
        }
    }
}

}  // namespace
}  // namespace mm::game
