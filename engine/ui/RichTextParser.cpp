/*
 * Turns UTF-8 text with inline tags into a flat list of elements, one for each character or quad,
 * carrying the style in force at that point. Parse scans the decoded text and hands what lies
 * between '<' and the next '>' to Reader. Reader keeps a separate stack for each kind of style: an
 * opening tag pushes, its closing tag pops, and new elements copy the tops. Tags may therefore
 * close in any order, and one left open holds to the end of the text. What Reader refuses stays in
 * the output as ordinary characters.
 */
#include "engine/ui/RichTextParser.h"

#include <array>
#include <charconv>
#include <string>
#include <utility>

#include "engine/render/Utf8.h"

namespace mm {

namespace {

// The open tags, innermost last. For bold and italic only the depth counts: after two opening
// tags, one closing tag still leaves the text bold.
struct Style {
    std::vector<bool> Bold;
    std::vector<bool> Italic;
    std::vector<Color> Colours;
    std::vector<float> Sizes;
};

// Drops quotes at both ends and a trailing percent sign without scaling, so "50%" gives 50.
std::optional<float> ParseNumber(std::string_view text) {
    while (!text.empty() && (text.front() == '"' || text.front() == '\'')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == '"' || text.back() == '\'' || text.back() == '%')) {
        text.remove_suffix(1);
    }
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text: "12px" and an empty value both give nothing.
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// The value of `name=value` inside a quad tag's attributes.
std::optional<float> Attribute(std::string_view attributes, std::string_view name) {
    const std::string key = std::string(name) + "=";
    std::size_t at = attributes.find(key);
    // A match counts only at the start or after a space, so looking for "size=" passes over
    // "fontsize=".
    while (at != std::string_view::npos && at > 0 && attributes[at - 1] != ' ') {
        at = attributes.find(key, at + 1);
    }
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    std::string_view value = attributes.substr(at + key.size());
    // The value ends at the first space or slash, so "size=20 width=2" gives 20 for size.
    value = value.substr(0, value.find_first_of(" /"));
    return ParseNumber(value);
}

class Reader {
public:
    explicit Reader(std::vector<TextElement>& out) : _out(out) {}

    // Applies the tag in `tag` (between '<' and '>'); false when it is no tag.
    bool Apply(std::string_view tag) {
        if (tag.empty()) {
            return false;
        }
        const bool closing = tag.front() == '/';
        if (closing) {
            return Close(tag.substr(1));
        }
        const std::size_t equals = tag.find('=');
        // The name ends at whichever comes first: '=' in "color=red", the space in "quad size=20".
        // With neither, it is the whole tag.
        const std::string_view name = tag.substr(0, std::min(equals, tag.find(' ')));
        const std::string_view value =
            equals == std::string_view::npos ? std::string_view{} : tag.substr(equals + 1);
        if (name == "b" && equals == std::string_view::npos) {
            _style.Bold.push_back(true);
        } else if (name == "i" && equals == std::string_view::npos) {
            _style.Italic.push_back(true);
        } else if (name == "color" && equals != std::string_view::npos) {
            const auto colour = RichTextParser::ParseColour(value);
            // An unreadable colour repeats the current one instead of pushing nothing, so that its
            // closing tag does not pop the colour of an outer tag.
            _style.Colours.push_back(colour.value_or(CurrentColour()));
            // Pushed and popped together with the colour. An unreadable colour counts as set only
            // if the text around it already had one.
            _colourSet.push_back(colour.has_value() || HasColour());
        } else if (name == "size" && equals != std::string_view::npos) {
            _style.Sizes.push_back(ParseNumber(value).value_or(CurrentSize()));
        } else if (name == "material" && equals != std::string_view::npos) {
            // Accepted so that the tag vanishes from the text, but it changes no style; Close has
            // nothing to pop for it either.
            return true;
        } else if (name == "quad") {
            // A quad adds its element at once and opens nothing, so there is no closing form:
            // "</quad>" stays as text.
            TextElement placeholder = Current(U'?');
            placeholder.Placeholder = true;
            placeholder.Size = Attribute(tag, "size").value_or(CurrentSize());
            placeholder.PlaceholderWidth = Attribute(tag, "width").value_or(1.0f);
            _out.push_back(placeholder);
        } else {
            return false;
        }
        return true;
    }

    TextElement Current(char32_t code) const {
        TextElement element;
        element.Code = code;
        element.Bold = !_style.Bold.empty();
        element.Italic = !_style.Italic.empty();
        element.HasColour = HasColour();
        element.Colour = CurrentColour();
        element.Size = CurrentSize();
        return element;
    }

private:
    // A known name is accepted even with nothing open, so a stray closing tag disappears from the
    // text and changes no style.
    bool Close(std::string_view name) {
        if (name == "b") {
            Pop(_style.Bold);
        } else if (name == "i") {
            Pop(_style.Italic);
        } else if (name == "color") {
            Pop(_style.Colours);
            Pop(_colourSet);
        } else if (name == "size") {
            Pop(_style.Sizes);
        } else if (name != "material") {
            return false;
        }
        return true;
    }

    template <class T>
    static void Pop(std::vector<T>& stack) {
        if (!stack.empty()) {
            stack.pop_back();
        }
    }

    bool HasColour() const { return !_colourSet.empty() && _colourSet.back(); }
    Color CurrentColour() const {
        return _style.Colours.empty() ? Color::white() : _style.Colours.back();
    }
    // Size 0 means that no size tag is in force.
    float CurrentSize() const { return _style.Sizes.empty() ? 0.0f : _style.Sizes.back(); }

    std::vector<TextElement>& _out;
    Style _style;
    std::vector<bool> _colourSet;
};

}  // namespace

std::optional<Color> RichTextParser::ParseColour(std::string_view text) {
    // Quotes are removed only as a matching pair. Names must then match exactly in lower case,
    // while hex digits may be of either case.
    if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'') &&
        text.back() == text.front()) {
        text = text.substr(1, text.size() - 2);
    }
    // "green" is the half-bright one; Color::green() goes by "lime".
    static const std::array<std::pair<std::string_view, Color>, 14> s_names{{
        {"white", Color::white()},
        {"black", Color::black()},
        {"red", Color::red()},
        {"green", {0.0f, 0.5f, 0.0f}},
        {"lime", Color::green()},
        {"blue", Color::blue()},
        {"yellow", {1.0f, 1.0f, 0.0f}},
        {"cyan", Color::cyan()},
        {"aqua", Color::cyan()},
        {"magenta", Color::magenta()},
        {"grey", {0.5f, 0.5f, 0.5f}},
        {"gray", {0.5f, 0.5f, 0.5f}},
        {"orange", {1.0f, 0.647f, 0.0f}},
        {"purple", {0.5f, 0.0f, 0.5f}},
    }};
    for (const auto& [name, colour] : s_names) {
        if (text == name) {
            return colour;
        }
    }
    if (text.empty() || text.front() != '#') {
        return std::nullopt;
    }
    const std::string_view hex = text.substr(1);
    // Three or four digits give one per channel, six or eight give two; any other length is no
    // colour.
    const bool shortForm = hex.size() == 3 || hex.size() == 4;
    if (!shortForm && hex.size() != 6 && hex.size() != 8) {
        return std::nullopt;
    }
    const std::size_t digits = shortForm ? 1 : 2;
    // Alpha starts at 1 and stays so when the text gives three channels.
    std::array<float, 4> channels{0, 0, 0, 1};
    for (std::size_t c = 0; c * digits < hex.size(); ++c) {
        int value = 0;
        for (std::size_t d = 0; d < digits; ++d) {
            const int digit = HexDigit(hex[c * digits + d]);
            if (digit < 0) {
                return std::nullopt;
            }
            value = value * 16 + digit;
        }
        // Multiplying by 17 doubles the digit: the 8 in "#f80" becomes 136, the same as "88", and
        // gives about 0.53.
        channels[c] = shortForm ? static_cast<float>(value * 17) / 255.0f
                                : static_cast<float>(value) / 255.0f;
    }
    return Color(channels[0], channels[1], channels[2], channels[3]);
}

std::vector<TextElement> RichTextParser::Parse(std::string_view utf8, bool richText) {
    const std::u32string codes = Utf8::Decode(utf8);
    std::vector<TextElement> elements;
    // Each step of the loop adds at most one element, so the decoded length is enough.
    elements.reserve(codes.size());
    // Reader writes quads into this same list, which keeps them in order with the characters added
    // below.
    Reader reader(elements);
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (richText && codes[i] == U'<') {
            const std::size_t close = codes.find(U'>', i + 1);
            if (close != std::u32string::npos) {
                std::string tag;
                for (std::size_t k = i + 1; k < close; ++k) {
                    // Tag names are ASCII. Any other character becomes a byte that no name
                    // contains, so it cannot pass for one.
                    tag.push_back(codes[k] < 128 ? static_cast<char>(codes[k]) : '\x01');
                }
                // Takes off a self-closing slash and the spaces before it: "quad size=20 /" is
                // read as "quad size=20".
                if (!tag.empty() && tag.back() == '/') {
                    tag.pop_back();
                    while (!tag.empty() && tag.back() == ' ') {
                        tag.pop_back();
                    }
                }
                if (reader.Apply(tag)) {
                    i = close;
                    continue;
                }
            }
        }
        // After a refused tag only its '<' is added and the scan goes on right behind it, so in "a
        // < b <i>c" the italic tag is still found.
        elements.push_back(reader.Current(codes[i]));
    }
    return elements;
}

}  // namespace mm
