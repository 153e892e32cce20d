#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace mm {

namespace detail {

template <class T>
constexpr const char* PrettyFunction() {
    return __PRETTY_FUNCTION__;
}

// g++: "constexpr const char* mm::detail::PrettyFunction() [with T = mm::Foo]"
// clang: "const char *mm::detail::PrettyFunction() [T = mm::Foo]"
constexpr std::string_view QualifiedName(std::string_view pretty) {
    constexpr std::string_view Marker = "T = ";
    const std::size_t start = pretty.find(Marker) + Marker.size();
    return pretty.substr(start, pretty.rfind(']') - start);
}

template <std::size_t N>
struct ShortName {
    std::array<char, N + 1> chars{};
    std::size_t length = 0;
};

// Drops every qualifier: each "::" cuts the name back to where the current name began, which is
// the start of the text, or just after "<", "(", "," or " " at the same nesting depth. So
// "a::Outer<b::C>::Inner" gives "Inner" and "std::pair<a::B, c::D>" gives "pair<B, D>".
template <std::size_t N>
constexpr ShortName<N> Shorten(std::string_view qualified) {
    ShortName<N> result;
    std::array<std::size_t, 32> nameStarts{};
    std::size_t depth = 0;
    for (std::size_t i = 0; i < qualified.size(); ++i) {
        const char c = qualified[i];
        if (c == ':' && i + 1 < qualified.size() && qualified[i + 1] == ':') {
            result.length = nameStarts[depth];
            ++i;
            continue;
        }
        if (c == ' ' && i + 1 < qualified.size() && qualified[i + 1] == '>') {
            continue;  // g++ writes "A<B<C> >", clang "A<B<C>>"
        }
        result.chars[result.length++] = c;
        if ((c == '<' || c == '(') && depth + 1 < nameStarts.size()) {
            nameStarts[++depth] = result.length;
        } else if ((c == '>' || c == ')') && depth > 0) {
            --depth;
        } else if (c == ',' || c == ' ') {
            nameStarts[depth] = result.length;
        }
    }
    return result;
}

template <class T>
struct TypeNameOf {
    static constexpr std::size_t QualifiedLength = QualifiedName(PrettyFunction<T>()).size();
    static constexpr ShortName<QualifiedLength> Value =
        Shorten<QualifiedLength>(QualifiedName(PrettyFunction<T>()));
};

}  // namespace detail

// The name of T without namespaces or enclosing classes, also inside template arguments:
// "AudioController" for mm::game::AudioController, "Ref<Mouse>" for mm::Ref<mm::game::Mouse>.
// Computed at compile time.
template <class T>
constexpr std::string_view TypeName() {
    constexpr const auto& name = detail::TypeNameOf<T>::Value;
    return std::string_view(name.chars.data(), name.length);
}

}  // namespace mm
