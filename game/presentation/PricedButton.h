#pragma once

#include <functional>

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/presentation/SceneParts.h"

namespace mm::game {

// A button with a price label. Scene contract: the caption is a text directly under the button
// (its parent carries the button's name), the price is a text under an object "Price", the
// price area; the texts' parents are unique below the button. A hidden price means free.
class PricedButton : public Button {
public:
    static constexpr char Price[] = "Price";

    // Shows the price area with `price` as a plain decimal number.
    void SetPrice(int price);
    void SetActivePrice(bool active);
    // The last price set while the price area is shown, else 0.
    int GetPrice() const;
    // A click calls `onClickAction` with this button; an empty action adds nothing.
    void AddListener(std::function<void(PricedButton&)> onClickAction);

protected:
    // The button's own set-up, then Initialize with the texts below it keyed by their parents.
    void Awake() override;
    virtual void Initialize(const SceneParts::Table<Text>& texts);

    Ref<Text> _text;
    Ref<Text> _price;
    int _priceValue = 0;
};

}  // namespace mm::game
