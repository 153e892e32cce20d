#pragma once

#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace mm::game {

// The children of a preset, owned here, with a view of them through each interface they are
// seen by. Presets never change after construction, so the views stay valid.
template <class Item, class PresetView, class PlainView>
class PresetList {
public:
    void Add(std::unique_ptr<Item> item) {
        _presetViews.push_back(item.get());
        _plainViews.push_back(item.get());
        _items.push_back(std::move(item));
    }

    std::span<const PresetView* const> Presets() const { return _presetViews; }
    std::span<const PlainView* const> Plain() const { return _plainViews; }

private:
    std::vector<std::unique_ptr<Item>> _items;
    std::vector<const PresetView*> _presetViews;
    std::vector<const PlainView*> _plainViews;
};

}  // namespace mm::game
