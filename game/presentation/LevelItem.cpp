/*
 * Ties a priced button to a progress level and its score text; Initialize looks up the text, and
 * while that is missing the level is still kept and score changes are skipped.
 */
#include "game/presentation/LevelItem.h"

#include <string>
#include <utility>

namespace mm::game {

void LevelItem::Initialize(const SceneParts::Table<Text>& texts) {
    PricedButton::Initialize(texts);
    _score = SceneParts::Get(texts, Score, *this);
}

void LevelItem::SetUserLevel(std::shared_ptr<const IUserLevel> level) {
    _userLevel = std::move(level);
    if (_score && _userLevel) {
        _score->SetText(std::to_string(_userLevel->UserScore()));
    }
}

void LevelItem::SetScore(int score) {
    SetActiveScore(true);
    if (_score) {
        _score->SetText(std::to_string(score));
    }
}

void LevelItem::SetActiveScore(bool active) {
    if (_score) {
        // The score area is the text's parent, so hiding it takes along whatever else lies under
        // that object.
        _score->GetTransform().Parent()->GetSceneObject().SetActive(active);
    }
}

void LevelItem::AddListener(std::function<void(LevelItem&)> onClickAction) {
    if (!onClickAction) {
        return;
    }
    PricedButton::AddListener([action = std::move(onClickAction)](PricedButton& button) {
        // The cast relies on the base handing back the button the listener was added to, which is
        // this item.
        action(static_cast<LevelItem&>(button));
    });
}

}  // namespace mm::game
