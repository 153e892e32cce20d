#pragma once

namespace mm {

// A screen size in pixels and its refresh rate in hertz (0 when unknown).
struct Resolution {
    int Width = 0;
    int Height = 0;
    int RefreshRate = 0;

    bool operator==(const Resolution&) const = default;
};

}  // namespace mm
