/*
 * Builds a demonstration screen entirely in code, with small helpers that each create an object,
 * place it and add its components. The scene builder makes a canvas with a main panel and a
 * separate dialog above it, then fills the panel from top to bottom. The widgets are joined by
 * click listeners: the counter button updates its own caption and fires the trigger that shows the
 * dialog, and the dialog's button fires the one that hides it. Pictures and the animation come
 * from the asset store, and a failed load is logged while the rest of the screen is still built.
 */
#include "app/UiDemoScene.h"

#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/UpdateMode.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace mm::app {

namespace {

constexpr Color PanelColour{0.16f, 0.22f, 0.34f, 0.92f};
constexpr Color ButtonColour{0.98f, 0.74f, 0.18f};
constexpr Color Ink{0.12f, 0.12f, 0.16f};
// Each entry serves both as the sprite's asset name and as the name of its cell. The two rows take
// six entries each by index, so a change in the count has to be matched in the calls that build
// the rows.
const char* const Pictures[] = {"CheeseCoin", "SoundOn",   "SoundOff",   "Ranking",
                                "Privacy",    "Back",      "Quit",       "Snap",
                                "TimeOut",    "SwipeLeft", "SwipeRight", "SwipeUp"};

// Content faults (a picture missing from the assets) leave a plain rectangle.
std::shared_ptr<const Sprite> Picture(AssetStore& assets, const std::string& name) {
    try {
        return assets.Get<Sprite>(name);
    } catch (const std::exception& e) {
        Log::Exception(e, "UiDemo");
        return nullptr;
    }
}

// Both anchors are the same point, so the size delta is the plain size of the object and the
// position is its offset from that point of the parent.
SceneObject& Child(const std::string& name, SceneObject& parent, Vector2 anchor, Vector2 position,
                   Vector2 size) {
    SceneObject& object = SceneObject::Create(name, &parent.GetTransform());
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return object;
}

// A text filling its parent, less `inset` (a negative size delta), moved by `offset`.
Text& Label(SceneObject& parent, const std::string& content, int size, const Color& colour,
            Vector2 offset = {}, Vector2 inset = {}) {
    SceneObject& object = Child("Text", parent, {0.5f, 0.5f}, offset, {});
    auto& rect = *object.GetComponent<RectTransform>();
    // Replaces the point anchors from Child with the parent's full area, after which the size
    // delta is relative to the parent's size. In the panel of 900 by 1300 an inset of {0, 1140}
    // leaves a text of 900 by 160.
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta(-inset);
    auto& text = object.AddComponent<Text>();
    text.SetText(content);
    text.SetFontSize(size);
    text.SetColor(colour);
    text.SetAlignment(TextAnchor::MiddleCenter);
    // The text lies over its parent, so it must not catch the clicks meant for the button or
    // toggle below it.
    text.SetRaycastTarget(false);
    return text;
}

Image& Frame(SceneObject& object, AssetStore& assets, const char* sprite, const Color& colour) {
    auto& image = object.AddComponent<Image>();
    image.SetSprite(Picture(assets, sprite));
    image.SetType(Image::Type::Sliced);
    image.SetColor(colour);
    return image;
}

// The caption is the only text below the button, which lets the scene builder find it again by
// searching the children.
Button& MakeButton(SceneObject& parent, AssetStore& assets, const std::string& name,
                   Vector2 position, const std::string& caption) {
    SceneObject& object = Child(name, parent, {0.5f, 0.5f}, position, {520, 130});
    Frame(object, assets, "ButtonFrame", ButtonColour);
    Label(object, caption, 54, Ink);
    return object.AddComponent<Button>();
}

void AddToggle(SceneObject& panel, AssetStore& assets) {
    SceneObject& object = Child("Toggle", panel, {0.5f, 0.5f}, {-150, -130}, {100, 100});
    Frame(object, assets, "ButtonFrame", Color::white());
    auto& check = Child("Checkmark", object, {0.5f, 0.5f}, {}, {76, 76}).AddComponent<Image>();
    check.SetSprite(Picture(assets, "CheeseCoin"));
    // The mark covers most of the box, so it lets clicks through to the toggle's own image.
    check.SetRaycastTarget(false);
    auto& toggle = object.AddComponent<Toggle>();
    toggle.SetCheckGraphic(&check);
    // The negative inset widens the text beyond its parent: 100 + 200 gives 300. Moved right by
    // 215, it runs from 65 to 365 from the centre of the box, 15 clear of the box's edge at 50.
    Label(object, "Sound", 48, Color::white(), {215, 0}, {-200, 0})
        .SetAlignment(TextAnchor::MiddleLeft);
}

void AddSlider(SceneObject& panel) {
    SceneObject& object = Child("Slider", panel, {0.5f, 0.5f}, {0, -270}, {640, 40});
    object.AddComponent<Image>().SetColor({0.08f, 0.1f, 0.16f});
    SceneObject& fillArea = Child("Fill Area", object, {0.5f, 0.5f}, {}, {640, 40});
    // Starts with no size of its own; its rectangle is handed to the slider below as the part that
    // shows the value.
    SceneObject& fill = Child("Fill", fillArea, {0, 0}, {}, {});
    fill.AddComponent<Image>().SetColor(ButtonColour);
    auto& slider = object.AddComponent<Slider>();
    slider.SetFillRect(fill.GetComponent<RectTransform>());
    // The maximum is in place before the value of 65 is set.
    slider.SetMaxValue(100);
    slider.SetWholeNumbers(true);
    slider.SetValue(65);
}

// A centred row of pictures laid out by a horizontal group.
void AddPictureRow(SceneObject& panel, const std::string& name, float y, int first, int count,
                   AssetStore& assets) {
    SceneObject& row = Child(name, panel, {0.5f, 0.5f}, {0, y}, {760, 120});
    auto& layout = row.AddComponent<HorizontalLayoutGroup>();
    layout.SetSpacing(8);
    layout.SetChildAlignment(TextAnchor::MiddleCenter);
    // Axis 0 is the horizontal one. Without the forced expansion the spare width stays outside the
    // cells: six cells of 112 and five gaps of 8 take 712 of the 760, leaving 24 on each side.
    layout.SetChildForceExpand(0, false);
    for (int i = first; i < first + count; ++i) {
        // Made without a size, as the layout group sizes the cell from the preferred sizes set
        // below.
        SceneObject& cell = Child(Pictures[i], row, {0.5f, 0.5f}, {}, {});
        auto& image = cell.AddComponent<Image>();
        image.SetSprite(Picture(assets, Pictures[i]));
        image.SetPreserveAspect(true);
        image.SetRaycastTarget(false);
        auto& element = cell.AddComponent<LayoutElement>();
        element.SetPreferredSize(0, 112);
        element.SetPreferredSize(1, 112);
    }
}

Animator& AddDialog(SceneObject& canvas, AssetStore& assets) {
    SceneObject& dialog = Child("Dialog", canvas, {0.5f, 0.5f}, {0, 730}, {820, 380});
    Frame(dialog, assets, "PanelFrame", Color::white());
    auto& group = dialog.AddComponent<CanvasGroup>();
    // The dialog begins invisible and lets clicks pass, so it is out of the way until its
    // animation changes the group.
    group.SetAlpha(0);
    group.SetInteractable(false);
    group.SetBlocksRaycasts(false);
    Label(dialog, "<b>Hello!</b>\n<color=#D0452BFF>Clicked</color> by a <i>mouse</i>", 50, Ink,
          {0, 60}, {60, 160});
    Button& close = MakeButton(dialog, assets, "Close", {0, -105}, "Close");
    auto& animator = dialog.AddComponent<Animator>();
    // Unscaled time keeps the fade running even when the game's time scale is zero.
    animator.SetUpdateMode(UpdateMode::UnscaledTime);
    // If the controller cannot be loaded, the error is logged and the dialog remains as built,
    // fully transparent.
    try {
        animator.SetController(assets.Get<AnimatorController>("UiDemoDialog"));
    } catch (const std::exception& e) {
        Log::Exception(e, "UiDemo");
    }
    // The listener keeps a Ref and tests it before use, since it may be called when the animator
    // is gone.
    close.OnClick().AddListener([target = Ref<Animator>(animator)] {
        if (target) {
            target->SetTrigger("Out");
        }
    });
    return animator;
}

void BuildScene(AssetStore& assets) {
    SceneObject& root = SceneObject::Create("Canvas");
    root.AddComponent<Canvas>();
    root.AddComponent<CanvasScaler>();

    // The panel reaches from -810 to 490 around the canvas centre and the dialog from 540 to 920,
    // so the two do not overlap.
    SceneObject& panel = Child("Panel", root, {0.5f, 0.5f}, {0, -160}, {900, 1300});
    Frame(panel, assets, "PanelFrame", PanelColour);
    Label(panel, "Maze Mouse", 96, Color::white(), {0, 520}, {0, 1140})
        .SetFontStyle(Text::FontStyle::Bold);
    Label(panel, "interface toolkit", 44, {0.8f, 0.85f, 0.95f}, {0, 430}, {0, 1180});

    Button& counter = MakeButton(panel, assets, "Counter", {0, 120}, "Clicks: 0");
    Animator& dialog = AddDialog(root, assets);
    // The count lives in the listener itself, which is why the lambda is mutable; a newly built
    // scene starts again from 0. Caption and animator are tested separately, so losing one does
    // not stop the other from reacting.
    counter.OnClick().AddListener([clicks = 0,
                                   caption = Ref<Text>(counter.GetComponentInChildren<Text>()),
                                   dialogAnimator = Ref<Animator>(dialog)]() mutable {
        ++clicks;
        Log::Info("UiDemo: the button was clicked " + std::to_string(clicks) + " times");
        if (caption) {
            caption->SetText("Clicks: " + std::to_string(clicks));
        }
        if (dialogAnimator) {
            dialogAnimator->SetTrigger("In");
        }
    });
    AddToggle(panel, assets);
    AddSlider(panel);
    AddPictureRow(panel, "Pictures", -420, 0, 6, assets);
    AddPictureRow(panel, "More Pictures", -545, 6, 6, assets);
}

}  // namespace

void RegisterUiDemoScene(SceneManager& scenes, AssetStore& assets) {
    scenes.RegisterScene("UiDemo", [&assets](Scene&) { BuildScene(assets); });
}

}  // namespace mm::app
