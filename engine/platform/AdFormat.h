#pragma once

namespace mm {

// The ad SDK's three kinds of advert: one banner view, one interstitial and one rewarded advert.
enum class AdFormat { Banner, Interstitial, Rewarded };

}  // namespace mm
