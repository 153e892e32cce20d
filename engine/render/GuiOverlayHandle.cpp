/*
 * Owns one registration in a GuiOverlayList through a weak pointer and an id, where id 0 means
 * none. Moving hands both over and zeroes the source, so a callback is removed once.
 */
#include "engine/render/GuiOverlayHandle.h"

#include <utility>

#include "engine/render/GuiOverlayList.h"

namespace mm {

GuiOverlayHandle::GuiOverlayHandle(std::weak_ptr<GuiOverlayList> list, std::uint64_t id)
    : _list(std::move(list)), _id(id) {}

GuiOverlayHandle::GuiOverlayHandle(GuiOverlayHandle&& other) noexcept
    : _list(std::move(other._list)), _id(std::exchange(other._id, 0)) {}

GuiOverlayHandle& GuiOverlayHandle::operator=(GuiOverlayHandle&& other) noexcept {
    if (this != &other) {
        // Removes the callback held so far, which would otherwise stay registered with no handle.
        Reset();
        _list = std::move(other._list);
        _id = std::exchange(other._id, 0);
    }
    return *this;
}

GuiOverlayHandle::~GuiOverlayHandle() {
    Reset();
}

void GuiOverlayHandle::Reset() {
    if (auto list = _list.lock(); list != nullptr && _id != 0) {
        list->Remove(_id);
    }
    _list.reset();
    _id = 0;
}

}  // namespace mm
