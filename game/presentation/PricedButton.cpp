/*
 * Keeps a price number beside its label and lets the visibility of the price area, the label's
 * parent object, decide whether that number counts.
 */
#include "game/presentation/PricedButton.h"

#include <string>
#include <utility>

namespace mm::game {

void PricedButton::SetPrice(int price) {
    SetActivePrice(true);
    _priceValue = price;
    if (_price) {
        _price->SetText(std::to_string(price));
    }
}

void PricedButton::SetActivePrice(bool active) {
    if (_price) {
        _price->GetTransform().Parent()->GetSceneObject().SetActive(active);
    }
}

int PricedButton::GetPrice() const {
    // After SetPrice(50) this gives 50, after SetActivePrice(false) 0, and after
    // SetActivePrice(true) 50 again, because hiding keeps the number. Without a price text it is 0
    // throughout.
    const bool shown = _price && _price->GetTransform().Parent()->GetSceneObject().ActiveSelf();
    return shown ? _priceValue : 0;
}

void PricedButton::AddListener(std::function<void(PricedButton&)> onClickAction) {
    if (!onClickAction) {
        return;
    }
    // The Ref turns a click into nothing once the button is gone.
    OnClick().AddListener([button = Ref<PricedButton>(this), action = std::move(onClickAction)] {
        if (button) {
            action(*button);
        }
    });
}

void PricedButton::Awake() {
    Button::Awake();
    Initialize(SceneParts::Keyed<Text>(*this, SceneParts::ParentName));
}

void PricedButton::Initialize(const SceneParts::Table<Text>& texts) {
    _text = SceneParts::Get(texts, GetSceneObject().Name(), *this);
    _price = SceneParts::Get(texts, Price, *this);
}

}  // namespace mm::game
