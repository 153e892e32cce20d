#pragma once

#include "engine/scene/Component.h"

namespace mm::game {

// Desktop keys for trying the adverts over whatever scene runs, with the ad SDK's fault
// settings: F5 shows the "Interstitial" placement, F6 earns a reward through a rewarded advert
// as the play scenes do. How each ended is logged ("AdTryKeys: ..."). One showing at a time.
class AdTryKeys final : public Component {
protected:
    void Update() override;

private:
    void ShowInterstitial();
    void GetReward();

    bool _showing = false;
};

}  // namespace mm::game
