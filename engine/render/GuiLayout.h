#pragma once

#include <vector>

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/render/GuiLayoutOptions.h"

namespace mm {

// The automatic layout of one immediate-mode pass: groups and controls are recorded in call
// order, then placed top-down from the top-left of an area. Entry 0 is the vertical group that
// holds everything.
class GuiLayout {
public:
    enum class Kind { Vertical, Horizontal, Control };

    // Pixels between neighbouring entries of a group.
    static constexpr float Spacing = 4.0f;

    GuiLayout() { Clear(); }

    void Clear();
    // Each answers the entry's index, the order of the calls.
    int BeginGroup(Kind kind, const GuiLayoutOptions& options);
    // Throws std::logic_error when no group is open.
    void EndGroup();
    int AddControl(Vector2 naturalSize, const GuiLayoutOptions& options);
    bool AllGroupsEnded() const { return _open.size() == 1; }

    // Sizes every entry and places it; pixels from the bottom-left of the screen.
    void Resolve(const Rect& area);

    int Count() const { return static_cast<int>(_entries.size()); }
    Kind KindOf(int index) const { return _entries.at(index).EntryKind; }
    const Rect& RectOf(int index) const { return _entries.at(index).Placed; }

private:
    struct Entry {
        Kind EntryKind;
        GuiLayoutOptions Options;
        Vector2 Natural;
        std::vector<int> Children;
        Rect Placed;
    };

    int Add(Entry entry);
    Vector2 Measure(int index);
    void Place(int index, const Rect& rect);
    void PlaceVertical(const Entry& group);
    void PlaceHorizontal(const Entry& group);

    std::vector<Entry> _entries;
    std::vector<int> _open;
};

}  // namespace mm
