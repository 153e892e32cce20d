/*
 * Turns a text into a float: a plain number as it stands, a bracketed text such as "[1,2]u[5,6]"
 * into a random value from one of its intervals. GetValidRandomValue splits the text and draws,
 * and ParseNumber checks the form before it converts; malformed input ends in an exception. The
 * helpers pass views into the caller's text, so the pieces are valid only as long as that text
 * lives.
 */
#include "game/labyrinth/RangeString.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/core/Random.h"

namespace mm::game {

namespace {

constexpr std::string_view WhiteSpace = " \t\n\v\f\r";

// Strips any run of the given characters from both ends, so "[1,2]" without "[]" is "1,2". A text
// made of nothing else gives an empty view.
std::string_view Trim(std::string_view text, std::string_view characters) {
    const auto first = text.find_first_not_of(characters);
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(characters);
    return text.substr(first, last - first + 1);
}

std::vector<std::string_view> SplitDroppingEmpty(std::string_view text,
                                                 std::string_view separators) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (start <= text.size()) {
        // The cap matters: without a further separator the search gives npos, and npos + 1 would
        // wrap to 0 and start the loop again.
        const auto end = std::min(text.find_first_of(separators, start), text.size());
        if (end > start) {
            pieces.push_back(text.substr(start, end - start));
        }
        start = end + 1;
    }
    return pieces;
}

// Returns the given position when no digit stands there, so callers get the number of digits by
// subtraction.
std::size_t SkipDigits(std::string_view text, std::size_t at) {
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
        ++at;
    }
    return at;
}

// True for [sign] (digits [. [digits]] | . digits) [(e|E) [sign] digits]: no names such as
// "Infinity" or "NaN", no hexadecimal, no separators.
bool IsDecimal(std::string_view text) {
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        ++at;
    }
    const std::size_t integerEnd = SkipDigits(text, at);
    std::size_t digits = integerEnd - at;
    at = integerEnd;
    if (at < text.size() && text[at] == '.') {
        const std::size_t fractionEnd = SkipDigits(text, at + 1);
        // Digits on both sides of the point are counted together: "5." and ".5" have one each and
        // pass, a lone "." has none and is refused.
        digits += fractionEnd - at - 1;
        at = fractionEnd;
    }
    if (digits == 0) {
        return false;
    }
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
            ++at;
        }
        const std::size_t exponentEnd = SkipDigits(text, at);
        // An exponent mark needs at least one digit after it: "1e" and "1e+" are refused.
        if (exponentEnd == at) {
            return false;
        }
        at = exponentEnd;
    }
    // Anything left over, as in "1.5x" or "1 2", makes the text invalid.
    return at == text.size();
}

[[noreturn]] void ThrowMalformed(std::string_view text) {
    throw std::invalid_argument("Input string was not in a correct format: '" + std::string(text) +
                                "'");
}

}  // namespace

float RangeString::GetValidRandomValue(const std::string& value) {
    if (value.empty()) {
        throw std::invalid_argument("Value cannot be null. (Parameter 'value')");
    }
    // Only a bracket as the very first character marks a range; with a blank before it the text is
    // parsed as a number and refused.
    if (value.front() != '[') {
        return ParseNumber(value);
    }
    // The text begins with "[", so there is at least one piece.
    const auto intervals = SplitDroppingEmpty(value, "uU");
    // Each interval has the same chance whatever its width: "[0,1]u[2,10]" takes either one half
    // of the time. The draw is made even for a single interval, so it always moves the generator
    // on.
    const auto chosen = intervals[Random::Range(0, static_cast<int>(intervals.size()))];
    const auto bounds = SplitDroppingEmpty(Trim(chosen, "[]"), ",");
    // "[3]" has one bound and "[1,2,3]" has three, so both are refused.
    if (bounds.size() != 2) {
        throw std::out_of_range("rangeValues: " + value);
    }
    const float lower = ParseNumber(Trim(bounds[0], WhiteSpace));
    const float upper = ParseNumber(Trim(bounds[1], WhiteSpace));
    return Random::Range(lower, upper);
}

float RangeString::ParseNumber(std::string_view text) {
    std::string_view number = Trim(text, WhiteSpace);
    // The form is checked first because from_chars would also accept "inf" and "nan" and would
    // stop quietly at trailing characters. It ignores the locale, so the decimal mark is always a
    // point.
    if (!IsDecimal(number)) {
        ThrowMalformed(text);
    }
    // from_chars takes no leading "+".
    if (number.front() == '+') {
        number.remove_prefix(1);
    }
    const char* first = number.data();
    const char* last = number.data() + number.size();
    float result = 0.0f;
    if (std::from_chars(first, last, result).ec == std::errc{}) {
        return result;
    }
    // Out of the float range: a value too small to tell from zero becomes zero (or a denormal),
    // one too large is refused.
    double wide = 0.0;
    // 1e-50 does not fit a float but fits a double and becomes 0; 1e50 fits a double too, but is
    // not below 1 and is refused.
    if (std::from_chars(first, last, wide).ec == std::errc{} && std::abs(wide) < 1.0) {
        return static_cast<float>(wide);
    }
    ThrowMalformed(text);
}

}  // namespace mm::game
