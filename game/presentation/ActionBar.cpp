/*
 * Runs the bar of buttons, currency text and sound switch that the scenes share. Awake indexes the
 * animators and buttons by object name and finds the sound toggle and currency text; Start then
 * attaches the click actions, so it depends on those tables. The static calls go through Instance
 * to the current bar, look up an area or button by name and play a state, switch it on or off, or
 * change whether it reacts. A part that is not found by name is logged as an error and the call
 * does nothing more.
 */
#include "game/presentation/ActionBar.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/loop/Engine.h"
#include "game/ads/PlayModel.h"
#include "game/application/ApplicationModel.h"
#include "game/application/IUserStory.h"
#include "game/helpers/ComponentHelper.h"

namespace mm::game {

namespace {

// Components keyed by their object's name; false, with an error, for a name met twice.
template <class T>
bool NameTable(const std::vector<T*>& components, std::map<std::string, Ref<T>>& table) {
    // Filled apart from the member, so a name clash leaves the caller's table as it was.
    std::map<std::string, Ref<T>> made;
    for (T* component : components) {
        const std::string& name = component->GetSceneObject().Name();
        if (!made.emplace(name, Ref<T>(component)).second) {
            Log::Error("ActionBar: two " + std::string(TypeName<T>()) + " objects are named \"" +
                       name + "\"");
            return false;
        }
    }
    table = std::move(made);
    return true;
}

void SceneError(const std::string& what, const char* name) {
    Log::Error("ActionBar: the bar has no " + what + " \"" + name + "\"");
}

}  // namespace

void ActionBar::Awake() {
    SceneSingleton<ActionBar>::Awake();
    // The base Awake runs first, and a bar that is off afterwards stops here: it gets no tables,
    // and its buttons keep the actions from the scene.
    if (!Enabled() || !GetSceneObject().ActiveInHierarchy() || !buildTables()) {
        return;
    }
    for (ToggleButton* toggle : GetComponentsInChildren<ToggleButton>(true)) {
        if (toggle->GetSceneObject().Name() == Sound) {
            _sound = toggle;
            break;
        }
    }
    for (Text* text : GetComponentsInChildren<Text>(true)) {
        const Transform* parent = text->GetTransform().Parent();
        // The text is recognised by its parent's name, not its own, and must be active below the
        // bar. The first match wins.
        if (parent != nullptr && parent->GetSceneObject().Name() == Currency &&
            ComponentHelper::IsActiveBelow(text->GetSceneObject(), GetSceneObject())) {
            _currency = text;
            break;
        }
    }
}

// The buttons lose the click actions the scene gave them: the bar decides what they do.
bool ActionBar::buildTables() {
    // The animators come first, so a clash among them leaves the buttons unindexed and their scene
    // actions in place.
    if (!NameTable(GetComponentsInChildren<Animator>(true), _animators) ||
        !NameTable(GetComponentsInChildren<Button>(true), _buttons)) {
        return false;
    }
    for (const auto& [name, control] : _buttons) {
        control->ReplaceOnClick();
    }
    return true;
}

void ActionBar::Start() {
    onClick(Quit, [] { ComponentHelper::Quit(); });
    // The callback is looked up at the click and not here, so one that is set or replaced after
    // Start still takes effect.
    onClick(Return, [] { invoke(Buttons().OnReturn); });
    onClick(Ranking, [] { invoke(Buttons().OnRanking); });
    onClick(Privacy, [] { invoke(Buttons().OnPrivacy); });
    // Checked after the buttons are wired, so a bar without the toggle still has working buttons.
    if (!_sound) {
        SceneError("toggle button", Sound);
        return;
    }
    // Shown before the switching is added, so that showing it switches nothing.
    _sound->SetIsOn(PlayModel::IsSoundOn());
    _sound->OnValueChanged().AddListener([](bool) { PlayModel::ToggleSound(); });
}

void ActionBar::onClick(const char* name, std::function<void()> action) {
    if (Button* control = button(name)) {
        control->OnClick().AddListener(std::move(action));
    }
}

// The callbacks belong to the engine and not to a bar, so they can be set before a bar exists and
// stay when one is replaced.
ActionBar::Actions& ActionBar::Buttons() {
    return Engine::Current().Local<Actions>();
}

// A copy: the callback may set another one in its place while it runs.
void ActionBar::invoke(const std::function<void()>& callback) {
    const std::function<void()> call = callback;
    if (call) {
        call();
    }
}

// Uses find, so asking for an unknown name adds no empty entry. An entry whose reference has
// become empty counts as missing too.
Animator* ActionBar::animator(const char* name) const {
    const auto found = _animators.find(name);
    if (found == _animators.end() || !found->second) {
        SceneError("area", name);
        return nullptr;
    }
    return found->second.Get();
}

Button* ActionBar::button(const char* name) const {
    const auto found = _buttons.find(name);
    if (found == _buttons.end() || !found->second) {
        SceneError("button", name);
        return nullptr;
    }
    return found->second.Get();
}

// Load is given just the bar and a member function, with no room for an argument, so the area is a
// template parameter and each area has a function of its own. A missing area gives an empty list,
// which setInteractable passes over without effect.
template <const char* Area>
std::vector<Ref<Selectable>> ActionBar::findSelectables() {
    std::vector<Ref<Selectable>> controls;
    if (Animator* area = animator(Area)) {
        for (Selectable* control : area->GetComponentsInChildren<Selectable>(true)) {
            controls.emplace_back(control);
        }
    }
    return controls;
}

// The reference is empty both for a missing area and for an area without a CanvasGroup; just the
// first case is logged.
template <const char* Area>
Ref<CanvasGroup> ActionBar::findGroup() {
    Animator* area = animator(Area);
    return Ref<CanvasGroup>(area != nullptr ? area->GetComponent<CanvasGroup>() : nullptr);
}

// The result can be null, as findGroup describes, so callers of OptionsGroup, BackGroup and
// CurrencyGroup have to check it.
template <const char* Area>
CanvasGroup* ActionBar::group() {
    ActionBar& bar = Instance();
    return bar._lazy.Load(&bar, &ActionBar::findGroup<Area>).Get();
}

template <const char* Area>
void ActionBar::setInteractable(bool interactable) {
    ActionBar& bar = Instance();
    for (const Ref<Selectable>& control : bar._lazy.Load(&bar, &ActionBar::findSelectables<Area>)) {
        // A control whose reference is empty is skipped, and the rest of the area is still
        // switched.
        if (control) {
            control->SetInteractable(interactable);
        }
    }
}

CanvasGroup* ActionBar::OptionsGroup() {
    return group<Options>();
}

CanvasGroup* ActionBar::BackGroup() {
    return group<Back>();
}

CanvasGroup* ActionBar::CurrencyGroup() {
    return group<Currency>();
}

void ActionBar::SetInteractable(bool interactable) {
    CurrencyInteractable(interactable);
    OptionsInteractable(interactable);
    BackInteractable(interactable);
}

void ActionBar::CurrencyInteractable(bool interactable) {
    setInteractable<Currency>(interactable);
}

void ActionBar::OptionsInteractable(bool interactable) {
    setInteractable<Options>(interactable);
}

void ActionBar::BackInteractable(bool interactable) {
    setInteractable<Back>(interactable);
}

// Shared by the Show and Hide calls of the three areas: Open and Close name states of the area's
// own animator, which is entered directly and not through a trigger.
void ActionBar::play(const char* area, const char* state) {
    if (Animator* machine = Instance().animator(area)) {
        machine->Play(state);
    }
}

void ActionBar::ShowCurrency() {
    play(Currency, Open);
}

void ActionBar::HideCurrency() {
    play(Currency, Close);
}

void ActionBar::ShowOptions() {
    play(Options, Open);
}

void ActionBar::HideOptions() {
    play(Options, Close);
}

void ActionBar::ShowBack() {
    play(Back, Open);
}

void ActionBar::HideBack() {
    play(Back, Close);
}

// Switches the button's object itself, with no animation, unlike the areas, which play a state.
void ActionBar::setActive(const char* name, bool active) {
    if (Button* control = Instance().button(name)) {
        ComponentHelper::SetActive(*control, active);
    }
}

void ActionBar::ShowRankings() {
    setActive(Ranking, true);
}

void ActionBar::HideRankings() {
    setActive(Ranking, false);
}

void ActionBar::ShowPrivacy() {
    setActive(Privacy, true);
}

void ActionBar::HidePrivacy() {
    setActive(Privacy, false);
}

// Quit and Return take turns: true shows Quit and hides Return, false does the reverse. Both are
// looked up before either is touched, so if one is missing the other stays as it was and the bar
// does not end up with neither.
void ActionBar::BackAsQuit(bool enable) {
    ActionBar& bar = Instance();
    Button* quit = bar.button(Quit);
    Button* back = bar.button(Return);
    if (quit != nullptr && back != nullptr) {
        quit->GetSceneObject().SetActive(enable);
        back->GetSceneObject().SetActive(!enable);
    }
}

// The plain look puts back what the animation moved, so the button does not stay caught in the
// middle of a pulse; the animated look starts from no tint, since the animation tints nothing
// (a tint of the colour mode, such as the disabled grey of an area that was out, would stay on
// it for good). Disabling and enabling the button shows its state in the new mode.
void ActionBar::AnimateBack(bool enable) {
    Button* back = Instance().button(Return);
    if (back == nullptr) {
        return;
    }
    Animator* machine = back->GetComponent<Animator>();
    if (machine != nullptr) {
        // Rebind comes before the animator is disabled, and just on the way to the plain look.
        if (!enable) {
            machine->Rebind();
        }
        machine->SetEnabled(enable);
    }
    if (Graphic* graphic = back->TargetGraphic(); graphic != nullptr && enable) {
        // A duration of 0 applies white at once, before the transition mode changes below.
        graphic->CrossFadeColor(Color::white(), 0, true, true);
    }
    back->SetTransition(enable ? Selectable::Transition::Animation
                               : Selectable::Transition::ColorTint);
    back->SetEnabled(false);
    back->SetEnabled(true);
    // The trigger comes last, when the animator is enabled and the button already uses the
    // animated transition. A button without an animator still changes its transition.
    if (enable && machine != nullptr) {
        machine->SetTrigger(Normal);
    }
}

// The text does not follow the balance by itself: it shows the amount at the time of this call, so
// call it again after a change.
void ActionBar::RefreshCurrency() {
    ActionBar& bar = Instance();
    if (!bar._currency) {
        SceneError("text under", Currency);
        return;
    }
    bar._currency->SetText(std::to_string(ApplicationModel::UserData().Currency()));
}

}  // namespace mm::game
