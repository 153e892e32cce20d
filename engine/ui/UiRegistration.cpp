/*
 * Ties the names of interface components and their fields to the setters that apply them, and
 * gives the AssetStore its loaders for sprites and fonts. RegisterUiComponents works through four
 * groups of types, and template helpers add the fields that graphics, selectable controls and
 * layout groups share. A Setting carries a setter alone, while an Animatable also carries a getter
 * for the current value.
 */
#include "engine/ui/UiRegistration.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/LoadError.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EnumSetting.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFonts.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace mm {

namespace {

// Returns nothing to chain on, so a type's own fields are added before this call. The colour goes
// in twice under one name, as a setting and as an animatable property, and both end in SetColor.
template <class T>
void GraphicSettings(ComponentTypeBuilder<T>&& builder) {
    builder.template Setting<Color>("color", [](T& g, const Color& c) { g.SetColor(c); })
        .template Setting<bool>("raycastTarget", [](T& g, bool v) { g.SetRaycastTarget(v); })
        .template Animatable<Color>(
            "color", [](const T& g) { return g.GetColor(); },
            [](T& g, const Color& c) { g.SetColor(c); });
}

// One lambda serves all five colours by capturing which member to write. The block is copied,
// changed in that member and set as a whole, so the other colours, the multiplier and the fade
// time keep their values whatever order the fields arrive in.
template <class T>
ComponentTypeBuilder<T>& ColourBlockSetting(ComponentTypeBuilder<T>& builder, const char* field,
                                            Color ColorBlock::*member) {
    return builder.template Setting<Color>(field, [member](T& s, const Color& c) {
        ColorBlock colours = s.Colors();
        colours.*member = c;
        s.SetColors(colours);
    });
}

// Works as ColourBlockSetting does, but on trigger names: the changed copy is written back whole,
// so setting one name leaves the others as they were.
template <class T>
ComponentTypeBuilder<T>& TriggerSetting(ComponentTypeBuilder<T>& builder, const char* field,
                                        std::string AnimationTriggers::*member) {
    return builder.template Setting<std::string>(field, [member](T& s, const std::string& name) {
        AnimationTriggers triggers = s.GetAnimationTriggers();
        triggers.*member = name;
        s.SetAnimationTriggers(triggers);
    });
}

// Takes the builder by value and hands it back, so a control can go on chaining fields of its own,
// as Toggle and Slider do. T stays the concrete control, which lets those later calls name its own
// setters.
template <class T>
ComponentTypeBuilder<T> SelectableSettings(ComponentTypeBuilder<T> builder) {
    builder.template Setting<bool>("interactable", [](T& s, bool v) { s.SetInteractable(v); })
        .template Setting<Selectable::Transition>(
            "transition", [](T& s, Selectable::Transition t) { s.SetTransition(t); })
        .template Setting<Ref<Graphic>>("targetGraphic",
                                        [](T& s, Ref<Graphic> g) { s.SetTargetGraphic(g.Get()); })
        .template Setting<float>("colorMultiplier",
                                 [](T& s, float v) {
                                     ColorBlock colours = s.Colors();
                                     colours.ColorMultiplier = v;
                                     s.SetColors(colours);
                                 })
        .template Setting<float>("fadeDuration",
                                 [](T& s, float v) {
                                     ColorBlock colours = s.Colors();
                                     colours.FadeDuration = v;
                                     s.SetColors(colours);
                                 })
        .template Animatable<bool>(
            "interactable", [](const T& s) { return s.Interactable(); },
            [](T& s, bool v) { s.SetInteractable(v); });
    ColourBlockSetting(builder, "normalColor", &ColorBlock::NormalColor);
    ColourBlockSetting(builder, "highlightedColor", &ColorBlock::HighlightedColor);
    ColourBlockSetting(builder, "pressedColor", &ColorBlock::PressedColor);
    ColourBlockSetting(builder, "selectedColor", &ColorBlock::SelectedColor);
    ColourBlockSetting(builder, "disabledColor", &ColorBlock::DisabledColor);
    TriggerSetting(builder, "normalTrigger", &AnimationTriggers::NormalTrigger);
    TriggerSetting(builder, "highlightedTrigger", &AnimationTriggers::HighlightedTrigger);
    TriggerSetting(builder, "pressedTrigger", &AnimationTriggers::PressedTrigger);
    TriggerSetting(builder, "selectedTrigger", &AnimationTriggers::SelectedTrigger);
    TriggerSetting(builder, "disabledTrigger", &AnimationTriggers::DisabledTrigger);
    return builder;
}

// Axis 0 is the width and 1 the height, so each pair of fields shares a setter: childControlWidth
// calls SetChildControlSize with 0 and childControlHeight calls it with 1.
template <class T>
void LayoutGroupSettings(ComponentTypeBuilder<T>&& builder) {
    builder
        .template Setting<Vector4>("padding",
                                   [](T& g, const Vector4& p) {
                                       g.SetPadding({p.x, p.y, p.z, p.w});
                                   })
        .template Setting<float>("spacing", [](T& g, float v) { g.SetSpacing(v); })
        .template Setting<TextAnchor>("childAlignment",
                                      [](T& g, TextAnchor a) { g.SetChildAlignment(a); })
        .template Setting<bool>("childControlWidth",
                                [](T& g, bool v) { g.SetChildControlSize(0, v); })
        .template Setting<bool>("childControlHeight",
                                [](T& g, bool v) { g.SetChildControlSize(1, v); })
        .template Setting<bool>("childForceExpandWidth",
                                [](T& g, bool v) { g.SetChildForceExpand(0, v); })
        .template Setting<bool>("childForceExpandHeight",
                                [](T& g, bool v) { g.SetChildForceExpand(1, v); });
}

// Position and size are animated as Vector3 values, so z is filled with 0 on reading and dropped
// on writing: (10, 20) reads as (10, 20, 0), and writing (30, 40, 5) sets (30, 40).
Vector3 Widen(Vector2 v) {
    return {v.x, v.y, 0.0f};
}

// A setter that takes the field's value as it stands is passed as a member pointer; other fields
// go through a lambda. For `worldCamera` the lambda calls Get() on the Ref, so the camera is
// looked up when the setting is applied, not when it is registered.
void RegisterCanvasTypes(ComponentRegistry& registry) {
    registry.Add<RectTransform>("RectTransform")
        .Setting("anchorMin", &RectTransform::SetAnchorMin)
        .Setting("anchorMax", &RectTransform::SetAnchorMax)
        .Setting("pivot", &RectTransform::SetPivot)
        .Setting("anchoredPosition", &RectTransform::SetAnchoredPosition)
        .Setting("sizeDelta", &RectTransform::SetSizeDelta)
        .Animatable<Vector3>(
            "anchoredPosition", [](const RectTransform& r) { return Widen(r.AnchoredPosition()); },
            [](RectTransform& r, const Vector3& v) {
                r.SetAnchoredPosition({v.x, v.y});
            })
        .Animatable<Vector3>(
            "sizeDelta", [](const RectTransform& r) { return Widen(r.SizeDelta()); },
            [](RectTransform& r, const Vector3& v) {
                r.SetSizeDelta({v.x, v.y});
            });
    registry.Add<Canvas>("Canvas")
        .Setting("renderMode", &Canvas::SetRenderMode)
        .Setting("sortingOrder", &Canvas::SetSortingOrder)
        .Setting<Ref<Camera>>(
            "worldCamera", [](Canvas& c, Ref<Camera> camera) { c.SetWorldCamera(camera.Get()); });
    registry.Add<CanvasScaler>("CanvasScaler")
        .Setting("uiScaleMode", &CanvasScaler::SetUiScaleMode)
        .Setting("referenceResolution", &CanvasScaler::SetReferenceResolution)
        .Setting("matchWidthOrHeight", &CanvasScaler::SetMatchWidthOrHeight)
        .Setting("scaleFactor", &CanvasScaler::SetScaleFactor);
    registry.Add<CanvasGroup>("CanvasGroup")
        .Setting("alpha", &CanvasGroup::SetAlpha)
        .Setting("interactable", &CanvasGroup::SetInteractable)
        .Setting("blocksRaycasts", &CanvasGroup::SetBlocksRaycasts)
        .Setting("ignoreParentGroups", &CanvasGroup::SetIgnoreParentGroups)
        .Animatable<float>("alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha)
        .Animatable<bool>("interactable", &CanvasGroup::Interactable, &CanvasGroup::SetInteractable)
        .Animatable<bool>("blocksRaycasts", &CanvasGroup::BlocksRaycasts,
                          &CanvasGroup::SetBlocksRaycasts);
}

void RegisterGraphicTypes(ComponentRegistry& registry) {
    // Held in a variable so that Image's own fields can go in before the builder passes to
    // GraphicSettings; it is not used after that move.
    auto image = registry.Add<Image>("Image");
    image
        .Setting<std::shared_ptr<Sprite>>(
            "sprite", [](Image& i, std::shared_ptr<Sprite> s) { i.SetSprite(std::move(s)); })
        .Setting("imageType", &Image::SetType)
        .Setting("preserveAspect", &Image::SetPreserveAspect);
    GraphicSettings(std::move(image));
    auto raw = registry.Add<RawImage>("RawImage");
    raw.Setting<std::shared_ptr<Texture2D>>(
        "texture", [](RawImage& r, std::shared_ptr<Texture2D> t) { r.SetTexture(std::move(t)); });
    GraphicSettings(std::move(raw));
    auto text = registry.Add<Text>("Text");
    text.Setting("text", &Text::SetText)
        .Setting<std::shared_ptr<Font>>("font",
                                        [](Text& t, std::shared_ptr<Font> f) { t.SetFont(f); })
        .Setting("fontSize", &Text::SetFontSize)
        .Setting("fontStyle", &Text::SetFontStyle)
        .Setting("alignment", &Text::SetAlignment)
        .Setting("supportRichText", &Text::SetSupportRichText)
        .Setting("lineSpacing", &Text::SetLineSpacing)
        .Setting("horizontalOverflow", &Text::SetHorizontalOverflow)
        .Setting("verticalOverflow", &Text::SetVerticalOverflow)
        .Setting("resizeTextForBestFit", &Text::SetResizeTextForBestFit)
        .Setting("resizeTextMinSize", &Text::SetResizeTextMinSize)
        .Setting("resizeTextMaxSize", &Text::SetResizeTextMaxSize);
    GraphicSettings(std::move(text));
}

void RegisterControlTypes(ComponentRegistry& registry) {
    SelectableSettings(registry.Add<Button>("Button"));
    // `isOn` uses the setter that raises no event, so applying stored data does not run the
    // listeners as a click would; the slider's `value` does the same. A toggle starts on, so a
    // stored true changes nothing.
    SelectableSettings(registry.Add<Toggle>("Toggle"))
        .Setting("isOn", &Toggle::SetIsOnWithoutNotify)
        .Setting<Ref<Graphic>>("graphic",
                               [](Toggle& t, Ref<Graphic> g) { t.SetCheckGraphic(g.Get()); });
    SelectableSettings(registry.Add<Slider>("Slider"))
        .Setting("minValue", &Slider::SetMinValue)
        .Setting("maxValue", &Slider::SetMaxValue)
        .Setting("wholeNumbers", &Slider::SetWholeNumbers)
        .Setting("value", &Slider::SetValueWithoutNotify)
        .Setting("direction", &Slider::SetDirection)
        .Setting<Ref<RectTransform>>(
            "fillRect", [](Slider& s, Ref<RectTransform> r) { s.SetFillRect(r.Get()); })
        .Setting<Ref<RectTransform>>(
            "handleRect", [](Slider& s, Ref<RectTransform> r) { s.SetHandleRect(r.Get()); });
    registry.Add<EventTrigger>("EventTrigger");
}

void RegisterLayoutTypes(ComponentRegistry& registry) {
    LayoutGroupSettings(registry.Add<HorizontalLayoutGroup>("HorizontalLayoutGroup"));
    LayoutGroupSettings(registry.Add<VerticalLayoutGroup>("VerticalLayoutGroup"));
    registry.Add<ContentSizeFitter>("ContentSizeFitter")
        .Setting<ContentSizeFitter::FitMode>(
            "horizontalFit",
            [](ContentSizeFitter& f, ContentSizeFitter::FitMode m) { f.SetFit(0, m); })
        .Setting<ContentSizeFitter::FitMode>(
            "verticalFit",
            [](ContentSizeFitter& f, ContentSizeFitter::FitMode m) { f.SetFit(1, m); });
    auto element = registry.Add<LayoutElement>("LayoutElement");
    element.Setting("ignoreLayout", &LayoutElement::SetIgnoreLayout);
    // Rows are the kind of size and columns the axis, so names[1][0] is preferredWidth. Width must
    // stay first, because the column index is also the axis passed to the setters.
    const char* names[3][2] = {{"minWidth", "minHeight"},
                               {"preferredWidth", "preferredHeight"},
                               {"flexibleWidth", "flexibleHeight"}};
    // The lambdas capture `axis` by value, so each keeps its own number once the loop has moved
    // on.
    for (int axis = 0; axis < 2; ++axis) {
        element.Setting<float>(names[0][axis],
                               [axis](LayoutElement& e, float v) { e.SetMinSize(axis, v); });
        element.Setting<float>(names[1][axis],
                               [axis](LayoutElement& e, float v) { e.SetPreferredSize(axis, v); });
        element.Setting<float>(names[2][axis],
                               [axis](LayoutElement& e, float v) { e.SetFlexibleSize(axis, v); });
    }
}

// Builds a sprite from a picture and an optional JSON file of the same name: "icon" reads
// Sprites/icon.png and, if present, Sprites/icon.json. A picture that cannot be loaded throws a
// LoadError.
std::shared_ptr<Sprite> LoadSprite(const std::string& name, AssetStore& assets) {
    const std::string picture = "Sprites/" + name + ".png";
    auto texture = Texture2D::LoadImage(assets.Root() / picture);
    if (texture == nullptr) {
        throw LoadError(picture, "", "", "missing or not a readable PNG");
    }
    // These values stand in for a key the JSON file leaves out, so it may give the border, the
    // scale, both or neither.
    Vector4 border;
    float pixelsPerUnit = 100.0f;
    const std::string meta = "Sprites/" + name + ".json";
    // With an error code, `exists` returns false instead of throwing when the path cannot be
    // checked, and the sprite is then built without metadata.
    std::error_code error;
    if (std::filesystem::exists(assets.Root() / meta, error)) {
        // Read outside the try block, so an exception from ReadJson reaches the caller unchanged.
        const nlohmann::json json = assets.ReadJson(meta);
        try {
            if (json.contains("border")) {
                const auto values = detail::ReadFloats(json["border"], 4);
                border = {values[0], values[1], values[2], values[3]};
            }
            if (json.contains("pixelsPerUnit")) {
                pixelsPerUnit = detail::ReadFloat(json["pixelsPerUnit"]);
            }
            // Measured before the texture is moved into the sprite: after the move the pointer is
            // null and has no size to give.
            const Rect whole(0, 0, static_cast<float>(texture->Width()),
                             static_cast<float>(texture->Height()));
            return std::make_shared<Sprite>(std::move(texture), whole, border, pixelsPerUnit);
        } catch (const std::exception& e) {
            throw LoadError(meta, "", "border", e.what());
        }
    }
    // Without metadata the border and scale are left to Sprite's one-argument constructor; the
    // local defaults above are not passed.
    return std::make_shared<Sprite>(std::move(texture));
}

// "Default" and "Bold" are reserved for the interface family and are tested first, so a file
// Fonts/Bold.ttf cannot be reached by that name. Another name, such as "Title", is read from
// Fonts/Title.ttf.
std::shared_ptr<Font> LoadFont(const std::string& name, AssetStore& assets) {
    if (name == "Default" || name == "Bold") {
        auto font = UiFonts::Styled(UiFonts::Default(), name == "Bold", false);
        // Null only when the regular default face is missing: where no bold face was found,
        // UiFonts has already put the regular one in its place.
        if (font == nullptr) {
            throw LoadError(name, "", "", "no interface font is installed");
        }
        return font;
    }
    const std::string file = "Fonts/" + name + ".ttf";
    auto font = Font::Load(assets.Root() / file);
    if (font == nullptr) {
        throw LoadError(file, "", "", "missing or not a readable font");
    }
    return font;
}

}  // namespace

void RegisterUiComponents(ComponentRegistry& registry) {
    RegisterCanvasTypes(registry);
    RegisterGraphicTypes(registry);
    RegisterControlTypes(registry);
    RegisterLayoutTypes(registry);
}

// Loaders are registered by asset type. Both report failure by throwing a LoadError, so neither
// returns null.
void RegisterUiAssets(AssetStore& assets) {
    assets.AddLoader<Sprite>(&LoadSprite);
    assets.AddLoader<Font>(&LoadFont);
}

}  // namespace mm
