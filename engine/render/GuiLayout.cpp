/*
 * Records groups and controls as a tree in one flat vector, linked by index, with _open as the
 * stack of groups still being filled. Resolve then makes two walks: Measure goes from the children
 * up to find natural sizes, and Place goes from the root down to hand out rects. Clear must come
 * before recording a new pass.
 */
#include "engine/render/GuiLayout.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace mm {

void GuiLayout::Clear() {
    _entries.clear();
    _open.clear();
    // The root group goes in first and is opened, so Add always finds a parent on the stack.
    _entries.push_back({Kind::Vertical, {}, {}, {}, {}});
    _open.push_back(0);
}

int GuiLayout::Add(Entry entry) {
    const int index = Count();
    // Children are held as indices because push_back may move the entries.
    _entries[_open.back()].Children.push_back(index);
    _entries.push_back(std::move(entry));
    return index;
}

int GuiLayout::BeginGroup(Kind kind, const GuiLayoutOptions& options) {
    if (kind == Kind::Control) {
        throw std::invalid_argument("GuiLayout::BeginGroup: a group is vertical or horizontal");
    }
    const int index = Add({kind, options, {}, {}, {}});
    _open.push_back(index);
    return index;
}

void GuiLayout::EndGroup() {
    // The one left is the root, which is never closed.
    if (_open.size() == 1) {
        throw std::logic_error("GuiLayout::EndGroup: every End needs a Begin before it");
    }
    _open.pop_back();
}

int GuiLayout::AddControl(Vector2 naturalSize, const GuiLayoutOptions& options) {
    return Add({Kind::Control, options, naturalSize, {}, {}});
}

void GuiLayout::Resolve(const Rect& area) {
    Measure(0);
    Place(0, area);
}

Vector2 GuiLayout::Measure(int index) {
    Entry& entry = _entries[index];
    if (entry.EntryKind != Kind::Control) {
        const bool vertical = entry.EntryKind == Kind::Vertical;
        Vector2 size;
        for (int child : entry.Children) {
            // Children are measured even if this group has a fixed size, since placing them needs
            // their Natural.
            const Vector2 childSize = Measure(child);
            if (vertical) {
                size = {std::max(size.x, childSize.x), size.y + childSize.y};
            } else {
                size = {size.x + childSize.x, std::max(size.y, childSize.y)};
            }
        }
        const float gaps =
            Spacing * static_cast<float>(std::max<int>(0, entry.Children.size() - 1));
        (vertical ? size.y : size.x) += gaps;
        entry.Natural = size;
    }
    if (entry.Options.Width) {
        entry.Natural.x = *entry.Options.Width;
    }
    if (entry.Options.Height) {
        entry.Natural.y = *entry.Options.Height;
    }
    return entry.Natural;
}

void GuiLayout::Place(int index, const Rect& rect) {
    // Stored before the children are placed, as they are laid out inside it.
    _entries[index].Placed = rect;
    const Entry& entry = _entries[index];
    if (entry.EntryKind == Kind::Vertical) {
        PlaceVertical(entry);
    } else if (entry.EntryKind == Kind::Horizontal) {
        PlaceHorizontal(entry);
    }
}

void GuiLayout::PlaceVertical(const Entry& group) {
    const Rect area = group.Placed;
    float top = area.yMax();
    for (int child : group.Children) {
        const Entry& entry = _entries[child];
        const float width = entry.Options.Width ? *entry.Options.Width : area.width;
        const float height = entry.Natural.y;
        // Rects have y up, so the first child hangs from the top edge: in an area reaching 600, a
        // height of 20 gives y 580 and the next top is 576.
        Place(child, {area.x, top - height, width, height});
        top -= height + Spacing;
    }
}

void GuiLayout::PlaceHorizontal(const Entry& group) {
    const Rect area = group.Placed;
    float used = Spacing * static_cast<float>(std::max<int>(0, group.Children.size() - 1));
    int expanding = 0;
    for (int child : group.Children) {
        used += _entries[child].Natural.x;
        expanding += _entries[child].Options.ExpandWidth && !_entries[child].Options.Width;
    }
    // Room left is shared evenly in whole pixels: width 300, natural widths 50, 50 and 51 and two
    // gaps leave 141, so two expanding children gain 70 each. With no room left the share is 0 and
    // children may run past the right edge.
    const float share =
        expanding > 0 ? std::floor(std::max(0.0f, area.width - used) / expanding) : 0.0f;
    float left = area.x;
    for (int child : group.Children) {
        const Entry& entry = _entries[child];
        const bool expands = entry.Options.ExpandWidth && !entry.Options.Width;
        const float width = entry.Natural.x + (expands ? share : 0.0f);
        const float height = entry.Options.Height ? *entry.Options.Height : area.height;
        Place(child, {left, area.yMax() - height, width, height});
        left += width + Spacing;
    }
}

}  // namespace mm
