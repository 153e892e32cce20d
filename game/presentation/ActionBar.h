#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/helpers/LazyLoader.h"
#include "game/helpers/SceneSingleton.h"
#include "game/presentation/ToggleButton.h"

namespace mm::game {

// The strip of controls around the screen's edge that every scene has once: the currency, the
// sound switch, the ranking and privacy buttons and a button that returns to the previous menu
// or quits. Menus and scenes drive it through static operations on the scene's bar.
//
// Scene contract: three areas "Options", "Back" and "Currency", each with an animator whose
// "Open" and "Close" states bring it in and take it out and drive its canvas group's
// interactable flag (scenes wait on that flag); the buttons "Quit", "Return", "Ranking" and
// "Privacy"; the sound toggle button "Sound"; the currency text as the child of an object
// "Currency". A missing part is logged as a scene error and the operation asking for it does
// nothing; doubled names stop the set-up. The bar sits on a nested object so that it ends with
// its scene.
class ActionBar : public SceneSingleton<ActionBar> {
public:
    static constexpr char Open[] = "Open";
    static constexpr char Close[] = "Close";
    static constexpr char Normal[] = "Normal";
    static constexpr char Quit[] = "Quit";
    static constexpr char Return[] = "Return";
    // No code uses it.
    static constexpr char Buy[] = "Buy";
    static constexpr char Ranking[] = "Ranking";
    static constexpr char Privacy[] = "Privacy";
    static constexpr char Sound[] = "Sound";
    static constexpr char Currency[] = "Currency";
    static constexpr char Back[] = "Back";
    static constexpr char Options[] = "Options";

    // What the "Return", "Ranking" and "Privacy" buttons do, set by the scene code of the moment;
    // an empty one makes its button do nothing. They outlive the scene that set them: a
    // callback holds what it acts on as a Ref and does nothing once that is gone.
    struct Actions {
        std::function<void()> OnReturn;
        std::function<void()> OnRanking;
        std::function<void()> OnPrivacy;
    };
    // The running engine's: they end with it, so no test or second engine inherits them.
    static Actions& Buttons();

    // The canvas group of each area; null when the scene lacks it.
    static CanvasGroup* OptionsGroup();
    static CanvasGroup* BackGroup();
    static CanvasGroup* CurrencyGroup();

    // Currency, then options, then back.
    static void SetInteractable(bool interactable);
    // Every control of the area, in its inactive parts too. The lists are made at the first use
    // and kept: controls added to an area later are not covered.
    static void CurrencyInteractable(bool interactable);
    static void OptionsInteractable(bool interactable);
    static void BackInteractable(bool interactable);

    static void ShowCurrency();
    static void HideCurrency();
    static void ShowOptions();
    static void HideOptions();
    static void ShowBack();
    static void HideBack();
    static void ShowRankings();
    static void HideRankings();
    static void ShowPrivacy();
    static void HidePrivacy();

    // Exactly one of "Quit" (when `enable`) and "Return" is there.
    static void BackAsQuit(bool enable);
    // Switches "Return" between its attention animation and a plain look.
    static void AnimateBack(bool enable);
    // The player's currency as a plain decimal number.
    static void RefreshCurrency();

protected:
    void Awake() override;
    // Wires the buttons and shows the stored sound setting without switching it.
    void Start() override;

private:
    template <const char* Area>
    std::vector<Ref<Selectable>> findSelectables();
    template <const char* Area>
    Ref<CanvasGroup> findGroup();
    template <const char* Area>
    static CanvasGroup* group();
    template <const char* Area>
    static void setInteractable(bool interactable);

    bool buildTables();
    Animator* animator(const char* name) const;
    Button* button(const char* name) const;
    void onClick(const char* name, std::function<void()> action);
    static void invoke(const std::function<void()>& callback);
    static void play(const char* area, const char* state);
    static void setActive(const char* name, bool active);

    LazyLoader _lazy;
    std::map<std::string, Ref<Button>> _buttons;
    std::map<std::string, Ref<Animator>> _animators;
    Ref<ToggleButton> _sound;
    Ref<Text> _currency;
};

}  // namespace mm::game
