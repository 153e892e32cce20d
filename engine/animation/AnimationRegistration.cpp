/*
 * Connects the animation module to asset loading: it registers the Animator with the settings that
 * data may give it, and the loader for its controllers.
 */
#include "engine/animation/AnimationRegistration.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerReader.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/SettingValue.h"

namespace mm {

// An explicit specialization has to precede the first use that would instantiate it, so it stands
// before the registration below.
template <>
struct SettingValue<UpdateMode> {
    // Reads the value as a string first, then matches it exactly: "normal" in lower case ends in
    // the error.
    static UpdateMode Read(const nlohmann::json& value, ReadContext& context) {
        const std::string name = SettingValue<std::string>::Read(value, context);
        if (name == "Normal") {
            return UpdateMode::Normal;
        }
        if (name == "AnimatePhysics") {
            return UpdateMode::AnimatePhysics;
        }
        if (name == "UnscaledTime") {
            return UpdateMode::UnscaledTime;
        }
        throw SettingError("expected \"Normal\", \"AnimatePhysics\" or \"UnscaledTime\"");
    }
};

void RegisterAnimationComponents(ComponentRegistry& registry) {
    using ControllerAsset = std::shared_ptr<const AnimatorController>;
    registry.Add<Animator>("Animator")
        .Setting<ControllerAsset>("controller",
                                  [](Animator& animator, const ControllerAsset& controller) {
                                      // The by-value parameter copies the shared pointer, so the
                                      // animator becomes a co-owner of the controller. The call
                                      // also resets playback.
                                      animator.SetController(controller);
                                  })
        .Setting("updateMode", &Animator::SetUpdateMode)
        .Setting("applyRootMotion", &Animator::SetApplyRootMotion)
        .Setting("speed", &Animator::SetSpeed);
}

void RegisterAnimationAssets(AssetStore& assets) {
    AnimatorControllerReader::AddLoader(assets);
}

}  // namespace mm
