/*
 * Turns animation curves into property changes on live objects: it finds what each curve drives,
 * blends the sampled values and writes the result. Bind builds two linked tables: a slot covers a
 * whole property through type-erased read and write functions, and a channel covers one float of a
 * slot with its default and blended value. For each frame the caller goes through the layers from
 * the base up with BeginLayer, AddClip and EndLayer, then calls Write once. The per-layer sums and
 * weights run parallel to the channels and are reused by each layer.
 */
#include "engine/animation/AnimationBindings.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace mm {

namespace {

// Sized for the widest value below, the four floats of a Color. A wider ValueTraits type needs
// this raised, since Read fills a buffer of this size.
constexpr std::size_t MaxChannels = 4;
using Values = std::array<float, MaxChannels>;

// Declared without a body, so a property type that has no specialization below fails to compile.
template <class V>
struct ValueTraits;

template <>
struct ValueTraits<float> {
    static constexpr int Channels = 1;
    static void ToFloats(float v, float* out) { out[0] = v; }
    static float FromFloats(const float* in) { return in[0]; }
};

template <>
struct ValueTraits<bool> {
    static constexpr int Channels = 1;
    static void ToFloats(bool v, float* out) { out[0] = v ? 1.0f : 0.0f; }
    static bool FromFloats(const float* in) { return in[0] > 0.5f; }
};

template <>
struct ValueTraits<Vector3> {
    static constexpr int Channels = 3;
    static constexpr std::string_view Names = "xyz";
    static void ToFloats(const Vector3& v, float* out) {
        out[0] = v.x;
        out[1] = v.y;
        out[2] = v.z;
    }
    static Vector3 FromFloats(const float* in) { return {in[0], in[1], in[2]}; }
};

template <>
struct ValueTraits<Color> {
    static constexpr int Channels = 4;
    static constexpr std::string_view Names = "rgba";
    static void ToFloats(const Color& v, float* out) {
        out[0] = v.r;
        out[1] = v.g;
        out[2] = v.b;
        out[3] = v.a;
    }
    static Color FromFloats(const float* in) { return {in[0], in[1], in[2], in[3]}; }
};

// "color.a" → ("color", "a"); "alpha" → ("alpha", "").
std::pair<std::string, std::string> SplitChannel(const std::string& property) {
    // Splitting at the last dot lets the property name contain dots itself: "a.b.x" gives "a.b"
    // and "x".
    const auto dot = property.rfind('.');
    if (dot == std::string::npos) {
        return {property, ""};
    }
    return {property.substr(0, dot), property.substr(dot + 1)};
}

// Position of the channel letter in `names`, or -1: "y" in "xyz" gives 1. A value without channel
// names accepts just the empty channel, so "alpha" resolves and "alpha.x" does not; a vector or
// colour in turn needs exactly one letter.
int ChannelIndex(std::string_view names, const std::string& channel) {
    if (names.empty()) {
        return channel.empty() ? 0 : -1;
    }
    const auto at = channel.size() == 1 ? names.find(channel[0]) : std::string_view::npos;
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

template <class V, class Slot, class Get, class Set>
void Assign(Slot& slot, Get get, Set set) {
    slot.Channels = ValueTraits<V>::Channels;
    slot.Boolean = std::is_same_v<V, bool>;
    // The accessors are captured by value because the slot keeps these functions after Assign has
    // returned.
    slot.Read = [get](const Object& target, float* out) {
        ValueTraits<V>::ToFloats(get(target), out);
    };
    slot.Write = [set](Object& target, const float* in) {
        set(target, ValueTraits<V>::FromFloats(in));
    };
}

}  // namespace

// Forgets the defaults without writing them back; call RestoreDefaults first if the objects should
// return to them.
void AnimationBindings::Clear() {
    *this = AnimationBindings{};
}

void AnimationBindings::Bind(SceneObject& root, const AnimatorController& controller,
                             const ComponentRegistry* registry) {
    Clear();
    // Kept as a plain pointer that AddClip reads later, so the controller must stay alive until
    // the next Clear or Bind.
    _controller = &controller;
    for (const auto& clip : controller.Clips()) {
        auto& channels = _clipChannels.emplace_back();
        for (const auto& curve : clip->Curves()) {
            // Curves without a target still get an entry (-1), which keeps this list aligned with
            // the clip's curves by index.
            channels.push_back(ChannelFor(root, curve, registry));
        }
    }
    _layerSum.assign(_channels.size(), 0);
    _layerWeight.assign(_channels.size(), 0);
    _bound = true;
}

int AnimationBindings::ChannelFor(SceneObject& root, const AnimationClip::Curve& curve,
                                  const ComponentRegistry* registry) {
    const std::string key = curve.Path + "|" + curve.Type + "|" + curve.Property;
    // Clips that drive the same float share one channel, which is what lets their values blend
    // with each other.
    const auto known = std::find(_channelKeys.begin(), _channelKeys.end(), key);
    if (known != _channelKeys.end()) {
        return static_cast<int>(known - _channelKeys.begin());
    }
    const auto [property, channelName] = SplitChannel(curve.Property);
    // The slot key leaves out the channel, so "localPosition.x" and "localPosition.y" share one
    // slot and are written by a single setter call.
    const std::string slotKey = curve.Path + "|" + curve.Type + "|" + property;
    auto slotAt = std::find(_slotKeys.begin(), _slotKeys.end(), slotKey);
    if (slotAt == _slotKeys.end()) {
        Transform* found =
            curve.Path.empty() ? &root.GetTransform() : root.GetTransform().Find(curve.Path);
        Slot slot;
        if (found == nullptr ||
            !MakeSlot(found->GetSceneObject(), curve.Type, property, registry, slot)) {
            Log::Warning("Animator: " + curve.Path + " " + curve.Type + "." + curve.Property +
                             " is not there to animate",
                         root.ToString());
            return -1;
        }
        _slots.push_back(std::move(slot));
        _slotKeys.push_back(slotKey);
        // The push may have moved the key storage, so the iterator is taken again.
        slotAt = _slotKeys.end() - 1;
    }
    const int slotIndex = static_cast<int>(slotAt - _slotKeys.begin());
    Slot& slot = _slots[static_cast<std::size_t>(slotIndex)];
    // The channel count alone picks the letters: one has none, three means xyz, anything else
    // rgba. A new value type with another layout needs its own case here.
    const auto names = slot.Channels == 1   ? std::string_view()
                       : slot.Channels == 3 ? ValueTraits<Vector3>::Names
                                            : ValueTraits<Color>::Names;
    const int index = ChannelIndex(names, channelName);
    if (index < 0) {
        Log::Warning("Animator: " + curve.Type + "." + curve.Property + " has no channel \"" +
                         channelName + "\"",
                     root.ToString());
        return -1;
    }
    // The value at binding becomes the default. Nothing has been written by this binding yet, so
    // it is the property's state before the animation.
    Values current{};
    slot.Read(*slot.Target.Get(), current.data());
    const float value = current[static_cast<std::size_t>(index)];
    slot.ChannelIndices.push_back(static_cast<int>(_channels.size()));
    _channels.push_back({slotIndex, index, value, value});
    _channelKeys.push_back(key);
    return static_cast<int>(_channels.size()) - 1;
}

bool AnimationBindings::MakeSlot(SceneObject& object, const std::string& type,
                                 const std::string& property, const ComponentRegistry* registry,
                                 Slot& slot) const {
    if (type == "SceneObject" && property == "active") {
        slot.Target = Ref<Object>(&object);
        Assign<bool>(
            slot, [](const Object& o) { return static_cast<const SceneObject&>(o).ActiveSelf(); },
            [](Object& o, bool v) { static_cast<SceneObject&>(o).SetActive(v); });
        return true;
    }
    if (type == "Transform") {
        using Getter = Vector3 (Transform::*)() const;
        using Setter = void (Transform::*)(const Vector3&);
        // The explicit signatures select the matching overloads; both pointers are set together in
        // each branch, so they are never null past the chain.
        Getter get = nullptr;
        Setter set = nullptr;
        if (property == "localPosition") {
            get = &Transform::LocalPosition;
            set = &Transform::SetLocalPosition;
        } else if (property == "localEulerAngles") {
            get = &Transform::LocalEulerAngles;
            set = &Transform::SetLocalEulerAngles;
        } else if (property == "localScale") {
            get = &Transform::LocalScale;
            set = &Transform::SetLocalScale;
        } else {
            return false;
        }
        slot.Target = Ref<Object>(&object.GetTransform());
        Assign<Vector3>(
            slot, [get](const Object& o) { return (static_cast<const Transform&>(o).*get)(); },
            [set](Object& o, const Vector3& v) { (static_cast<Transform&>(o).*set)(v); });
        return true;
    }
    const ComponentType* componentType = registry != nullptr ? registry->Find(type) : nullptr;
    const AnimatableProperty* accessor =
        componentType != nullptr ? componentType->FindProperty(property) : nullptr;
    // Covers a null registry, an unknown type and an unknown property alike.
    if (accessor == nullptr) {
        return false;
    }
    const auto& components = object.Components();
    // With several components of the type, the first one in the object's list is animated.
    const auto component = std::find_if(components.begin(), components.end(), [&](const auto& c) {
        return componentType->IsInstance(*c);
    });
    if (component == components.end()) {
        return false;
    }
    slot.Target = Ref<Object>(component->get());
    // The visit instantiates Assign for the value type the accessor holds. The static casts in the
    // wrappers rely on Target being the component that IsInstance matched above.
    std::visit(
        [&slot]<class V>(const PropertyAccessor<V>& access) {
            Assign<V>(
                slot,
                [get = access.Get](const Object& o) {
                    return get(static_cast<const Component&>(o));
                },
                [set = access.Set](Object& o, const V& v) { set(static_cast<Component&>(o), v); });
        },
        *accessor);
    return true;
}

void AnimationBindings::BeginLayer() {
    std::fill(_layerSum.begin(), _layerSum.end(), 0.0f);
    std::fill(_layerWeight.begin(), _layerWeight.end(), 0.0f);
}

// Must run between BeginLayer and EndLayer. Each channel gathers a weighted sum and the total
// weight, so EndLayer can tell how much of it the clips covered.
void AnimationBindings::AddClip(int clip, float clipTime, float weight) {
    const auto& curves = _controller->Clips()[static_cast<std::size_t>(clip)]->Curves();
    const auto& channels = _clipChannels[static_cast<std::size_t>(clip)];
    for (std::size_t i = 0; i < curves.size(); ++i) {
        const int channel = channels[i];
        if (channel >= 0) {
            const auto c = static_cast<std::size_t>(channel);
            _layerSum[c] += weight * curves[i].Values.Evaluate(clipTime);
            _layerWeight[c] += weight;
        }
    }
}

void AnimationBindings::EndLayer(bool baseLayer, float layerWeight) {
    for (std::size_t c = 0; c < _channels.size(); ++c) {
        Channel& channel = _channels[c];
        // The base layer starts from the default, not from the last frame's result, so a property
        // no clip drives any more returns to it. Later layers start from what the layers below
        // produced in this frame.
        const float below = baseLayer ? channel.Default : channel.Value;
        // Capped so that weights adding up to slightly more than one cannot give the value below a
        // negative share.
        const float covered = std::min(_layerWeight[c], 1.0f);
        // Example: a base clip of value 8 at weight 0.25 over a default of 4 gives 2 + 0.75 * 4 =
        // 5. A second layer fully covered at value 9 with layer weight 0.5 then gives 5 + (9 - 5)
        // * 0.5 = 7.
        const float layer = _layerSum[c] + (1 - covered) * below;
        channel.Value = baseLayer ? layer : below + (layer - below) * layerWeight;
    }
}

void AnimationBindings::Write() {
    for (auto& slot : _slots) {
        WriteSlot(slot, false);
    }
}

void AnimationBindings::RestoreDefaults() {
    for (auto& slot : _slots) {
        WriteSlot(slot, true);
    }
}

void AnimationBindings::WriteSlot(Slot& slot, bool defaults) {
    Object* target = slot.Target.Get();
    if (target == nullptr) {
        return;
    }
    Values current{};
    slot.Read(*target, current.data());
    // Starting from the live value keeps the channels that no curve drives: animating just
    // "color.a" leaves r, g and b as other code set them.
    Values next = current;
    for (const int index : slot.ChannelIndices) {
        const Channel& channel = _channels[static_cast<std::size_t>(index)];
        next[static_cast<std::size_t>(channel.Index)] = defaults ? channel.Default : channel.Value;
    }
    // Rounded before the comparison, so a blended 0.7 on a flag that is already true causes no
    // write.
    if (slot.Boolean) {
        next[0] = next[0] > 0.5f ? 1.0f : 0.0f;
    }
    // Setters run just when the value changes, which spares their side effects on still frames.
    if (next != current) {
        slot.Write(*target, next.data());
    }
}

}  // namespace mm
