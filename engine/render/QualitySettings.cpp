/*
 * Keeps a fixed table of levels and stores the chosen one as an index in the state of the running
 * engine, so the choice belongs to that engine and not to the process. Names are resolved to
 * indices by Find, and the setter checks the range before it stores anything.
 */
#include "engine/render/QualitySettings.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>
#include <string>

#include "engine/loop/Engine.h"

namespace mm {

namespace {

constexpr std::array<QualityLevel, 3> s_levels{{
    {"Low", false, 0.5f},
    {"Medium", false, 1.0f},
    {"High", true, 1.0f},
}};

// The cast to unsigned char is needed because std::tolower is undefined for negative char values.
bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

struct QualityState {
    int Level = QualitySettings::DefaultLevel;
};

}  // namespace

std::span<const QualityLevel> QualitySettings::Levels() {
    return s_levels;
}

void QualitySettings::SetQualityLevel(int index) {
    if (index < 0 || index >= static_cast<int>(s_levels.size())) {
        throw std::out_of_range("QualitySettings::SetQualityLevel: there is no level " +
                                std::to_string(index));
    }
    // Checked above, so a stored index can be used on the table directly, as Current does.
    Engine::Current().Local<QualityState>().Level = index;
}

int QualitySettings::GetQualityLevel() {
    return Engine::ReadLocal<QualityState>().Level;
}

std::optional<int> QualitySettings::Find(std::string_view name) {
    for (std::size_t i = 0; i < s_levels.size(); ++i) {
        if (EqualIgnoringCase(s_levels[i].Name, name)) {
            return static_cast<int>(i);
        }
    }
    return std::nullopt;
}

}  // namespace mm
