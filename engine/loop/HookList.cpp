/*
 * Holds the components that take part in one phase and calls them in the order they were added.
 * Each component stores its own index here, so removal needs no search. During a run a removed
 * entry becomes null, which keeps the other indices valid, and Compact closes the gaps afterwards.
 */
#include "engine/loop/HookList.h"

#include <algorithm>

#include "engine/core/LogCurrentException.h"
#include "engine/scene/Component.h"

namespace mm {

namespace {

constexpr std::uint8_t HookBit(HookList::Phase phase) {
    return static_cast<std::uint8_t>(1u << phase);
}

}  // namespace

void HookList::Add(Component& component) {
    // Skips a component without this phase's bit, and one that is already listed.
    if ((component._hooks & HookBit(_phase)) == 0 || component._hookSlots[_phase] >= 0) {
        return;
    }
    component._hookSlots[_phase] = static_cast<int>(_items.size());
    _items.push_back(&component);
}

void HookList::Remove(Component& component) {
    int& slot = component._hookSlots[_phase];
    if (slot < 0) {
        return;
    }
    _items[static_cast<std::size_t>(slot)] = nullptr;
    slot = -1;
    _holes = true;
    if (!_running) {
        Compact();
    }
}

void HookList::Run() {
    _running = true;
    // The count is fixed up front: components added by a hook wait for the next run.
    const std::size_t count = _items.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (Component* component = _items[i]) {
            Call(*component);
        }
    }
    _running = false;
    Compact();
}

void HookList::Call(Component& component) {
    try {
        switch (_phase) {
            case FixedUpdate:
                component.FixedUpdate();
                break;
            case Update:
                component.Update();
                break;
            case LateUpdate:
                component.LateUpdate();
                break;
        }
    } catch (...) {
        LogCurrentException(component.ToString());
    }
    // The base hook clears its bit: the component does not override it.
    if ((component._hooks & HookBit(_phase)) == 0) {
        Remove(component);
    }
}

void HookList::Compact() {
    if (!_holes) {
        return;
    }
    std::erase(_items, nullptr);
    // The order is kept but positions shift: after [A, null, C] closes up, C's slot goes from 2 to
    // 1.
    for (std::size_t i = 0; i < _items.size(); ++i) {
        _items[i]->_hookSlots[_phase] = static_cast<int>(i);
    }
    _holes = false;
}

}  // namespace mm
