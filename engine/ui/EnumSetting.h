/*
 * Lets settings of the interface's enum types be read from JSON by member name. Each enum has an
 * EnumNames specialization holding a table of names and members; the NamedEnum concept detects
 * that table, and one shared SettingValue specialization then does the reading for all of them.
 * Supporting another enum takes only another table.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "engine/assets/SettingValue.h"
#include "engine/render/TextAnchor.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace mm {

// The names an interface enum is written with in templates: its members' own names.
template <class E>
struct EnumNames;

// Holds only for an enum whose EnumNames is specialized with Values. The primary template is
// declared but not defined, so other types fail the check quietly and don't select the reader
// below.
template <class E>
concept NamedEnum = requires {
    EnumNames<E>::Values;
};

template <NamedEnum E>
struct SettingValue<E> {
    static E Read(const nlohmann::json& value, ReadContext&) {
        if (value.is_string()) {
            // Names must match exactly, including case: "Sliced" gives Image::Type::Sliced, while
            // "sliced" falls through to the error.
            for (const auto& [name, member] : EnumNames<E>::Values) {
                if (value.get<std::string>() == name) {
                    return member;
                }
            }
        }
        // Reached for values that aren't strings as well as for unknown names, so a member's
        // number is refused too. For Image::Type the message reads: expected one of "Simple"
        // "Sliced".
        std::string expected = "expected one of";
        for (const auto& entry : EnumNames<E>::Values) {
            expected += std::string(" \"") + entry.first + "\"";
        }
        throw SettingError(expected);
    }
};

// N must equal the number of rows. Too small doesn't compile; too large leaves entries with a null
// name, which the reader would then compare and print.
template <class E, std::size_t N>
using EnumTable = std::array<std::pair<const char*, E>, N>;

template <>
struct EnumNames<Canvas::RenderMode> {
    static constexpr EnumTable<Canvas::RenderMode, 2> Values{{
        {"ScreenSpaceOverlay", Canvas::RenderMode::ScreenSpaceOverlay},
        {"ScreenSpaceCamera", Canvas::RenderMode::ScreenSpaceCamera},
    }};
};

template <>
struct EnumNames<CanvasScaler::ScaleMode> {
    static constexpr EnumTable<CanvasScaler::ScaleMode, 2> Values{{
        {"ConstantPixelSize", CanvasScaler::ScaleMode::ConstantPixelSize},
        {"ScaleWithScreenSize", CanvasScaler::ScaleMode::ScaleWithScreenSize},
    }};
};

template <>
struct EnumNames<Image::Type> {
    static constexpr EnumTable<Image::Type, 2> Values{{
        {"Simple", Image::Type::Simple},
        {"Sliced", Image::Type::Sliced},
    }};
};

template <>
struct EnumNames<Text::FontStyle> {
    // Each value names one member, so the combined style has its own name; "Bold" and "Italic"
    // can't be joined in one string.
    static constexpr EnumTable<Text::FontStyle, 4> Values{{
        {"Normal", Text::FontStyle::Normal},
        {"Bold", Text::FontStyle::Bold},
        {"Italic", Text::FontStyle::Italic},
        {"BoldAndItalic", Text::FontStyle::BoldAndItalic},
    }};
};

template <>
struct EnumNames<Text::HorizontalWrapMode> {
    static constexpr EnumTable<Text::HorizontalWrapMode, 2> Values{{
        {"Wrap", Text::HorizontalWrapMode::Wrap},
        {"Overflow", Text::HorizontalWrapMode::Overflow},
    }};
};

template <>
struct EnumNames<Text::VerticalWrapMode> {
    // "Overflow" is also a name in the horizontal table; the enum type being read decides which
    // table is searched.
    static constexpr EnumTable<Text::VerticalWrapMode, 2> Values{{
        {"Truncate", Text::VerticalWrapMode::Truncate},
        {"Overflow", Text::VerticalWrapMode::Overflow},
    }};
};

template <>
struct EnumNames<TextAnchor> {
    // Rows are found by name, so their order affects only the error message, not the member
    // returned.
    static constexpr EnumTable<TextAnchor, 9> Values{{
        {"UpperLeft", TextAnchor::UpperLeft},
        {"UpperCenter", TextAnchor::UpperCenter},
        {"UpperRight", TextAnchor::UpperRight},
        {"MiddleLeft", TextAnchor::MiddleLeft},
        {"MiddleCenter", TextAnchor::MiddleCenter},
        {"MiddleRight", TextAnchor::MiddleRight},
        {"LowerLeft", TextAnchor::LowerLeft},
        {"LowerCenter", TextAnchor::LowerCenter},
        {"LowerRight", TextAnchor::LowerRight},
    }};
};

template <>
struct EnumNames<Selectable::Transition> {
    // "None" has to be a string; a JSON null is rejected like any other non-string.
    static constexpr EnumTable<Selectable::Transition, 3> Values{{
        {"None", Selectable::Transition::None},
        {"ColorTint", Selectable::Transition::ColorTint},
        {"Animation", Selectable::Transition::Animation},
    }};
};

template <>
struct EnumNames<Slider::Direction> {
    static constexpr EnumTable<Slider::Direction, 4> Values{{
        {"LeftToRight", Slider::Direction::LeftToRight},
        {"RightToLeft", Slider::Direction::RightToLeft},
        {"BottomToTop", Slider::Direction::BottomToTop},
        {"TopToBottom", Slider::Direction::TopToBottom},
    }};
};

template <>
struct EnumNames<ContentSizeFitter::FitMode> {
    // A member added to the enum needs a row here as well, or templates that use its name get the
    // SettingError.
    static constexpr EnumTable<ContentSizeFitter::FitMode, 3> Values{{
        {"Unconstrained", ContentSizeFitter::FitMode::Unconstrained},
        {"MinSize", ContentSizeFitter::FitMode::MinSize},
        {"PreferredSize", ContentSizeFitter::FitMode::PreferredSize},
    }};
};

}  // namespace mm
