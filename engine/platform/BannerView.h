#pragma once

#include "engine/platform/AdUnit.h"

namespace mm {

// The banner's size in interface units (density-independent pixels).
struct BannerSize {
    int Width = 320;
    int Height = 50;

    static constexpr BannerSize Standard() { return {}; }
};

enum class BannerPosition { BottomCenter };

// The ad SDK's banner view: shown by the screen at its position once loaded, until destroyed.
class BannerView final : public AdUnit {
public:
    BannerView(AdSdk& sdk, BannerSize size, BannerPosition position)
        : AdUnit(sdk, AdFormat::Banner), _size(size), _position(position) {}

    BannerSize Size() const { return _size; }
    BannerPosition Position() const { return _position; }

    bool IsVisible() const { return IsLoaded() && !IsDestroyed(); }
    // Off the screen for good: what it still had to send is dropped.
    void Destroy() { MarkDestroyed(); }
    using AdUnit::IsDestroyed;

private:
    BannerSize _size;
    BannerPosition _position;
};

}  // namespace mm
