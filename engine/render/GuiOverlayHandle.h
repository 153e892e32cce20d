#pragma once

#include <cstdint>
#include <memory>

namespace mm {

class GuiOverlayList;

// Keeps an overlay callback registered; destroying or resetting it removes the callback. Safe
// to outlive the GUI system. A component keeps one as a member, made in its enable hook and
// reset in its disable hook.
class [[nodiscard]] GuiOverlayHandle {
public:
    GuiOverlayHandle() = default;
    GuiOverlayHandle(std::weak_ptr<GuiOverlayList> list, std::uint64_t id);
    GuiOverlayHandle(GuiOverlayHandle&& other) noexcept;
    GuiOverlayHandle& operator=(GuiOverlayHandle&& other) noexcept;
    GuiOverlayHandle(const GuiOverlayHandle&) = delete;
    GuiOverlayHandle& operator=(const GuiOverlayHandle&) = delete;
    ~GuiOverlayHandle();

    void Reset();
    bool Active() const { return _id != 0 && !_list.expired(); }

private:
    std::weak_ptr<GuiOverlayList> _list;
    std::uint64_t _id = 0;
};

}  // namespace mm
