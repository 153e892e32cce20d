#pragma once

#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace mm::game {

// The children of a preset (or of a progress view), owned here, with a view of them through each
// interface they are seen by. Items are only ever appended and never move, so references to them
// stay valid; a view span is valid until the next Add.
template <class Item, class PresetView, class PlainView>
class PresetList {
public:
    void Add(std::unique_ptr<Item> item) {
        _presetViews.push_back(item.get());
        _plainViews.push_back(item.get());
        _items.push_back(std::move(item));
    }

    // Throws std::out_of_range past the end.
    Item& At(std::size_t index) { return *_items.at(index); }

    std::span<const PresetView* const> Presets() const { return _presetViews; }
    std::span<const PlainView* const> Plain() const { return _plainViews; }

private:
    std::vector<std::unique_ptr<Item>> _items;
    std::vector<const PresetView*> _presetViews;
    std::vector<const PlainView*> _plainViews;
};

}  // namespace mm::game
