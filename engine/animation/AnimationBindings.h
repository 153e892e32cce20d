#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/scene/Ref.h"

namespace mm {

class ComponentRegistry;
class SceneObject;

// Ties the curves of a controller's clips to the properties they drive in one animated tree,
// blends the sampled values of the playing clips and writes them. Properties that no playing
// clip drives return to the value they had when bound (their default).
class AnimationBindings {
public:
    // Resolves every curve below `root`. Curves whose object, component or property is not
    // there are left out with a warning. `registry` may be null: then only transforms and
    // active flags can be animated.
    void Bind(SceneObject& root, const AnimatorController& controller,
              const ComponentRegistry* registry);
    bool IsBound() const { return _bound; }
    void Clear();

    // One layer's pose: begin, add its weighted clips, end. The first layer fills what it
    // does not drive with the defaults; later ones blend over the layers below by their weight.
    void BeginLayer();
    void AddClip(int clip, float clipTime, float weight);
    void EndLayer(bool baseLayer, float layerWeight);
    void Write();
    void RestoreDefaults();

private:
    struct Slot {
        Ref<Object> Target;
        int Channels = 1;
        bool Boolean = false;  // written as true above one half
        std::function<void(const Object&, float*)> Read;
        std::function<void(Object&, const float*)> Write;
        std::vector<int> ChannelIndices;
    };
    struct Channel {
        int Slot = 0;
        int Index = 0;  // within the slot's value
        float Default = 0;
        float Value = 0;
    };

    int ChannelFor(SceneObject& root, const AnimationClip::Curve& curve,
                   const ComponentRegistry* registry);
    bool MakeSlot(SceneObject& object, const std::string& type, const std::string& property,
                  const ComponentRegistry* registry, Slot& slot) const;
    void WriteSlot(Slot& slot, bool defaults);

    const AnimatorController* _controller = nullptr;
    bool _bound = false;
    std::vector<Slot> _slots;
    std::vector<std::string> _slotKeys;
    std::vector<Channel> _channels;
    std::vector<std::string> _channelKeys;
    std::vector<std::vector<int>> _clipChannels;  // per clip, per curve: channel or -1
    std::vector<float> _layerSum;
    std::vector<float> _layerWeight;
};

}  // namespace mm
