/*
 * Tells the component registry which named settings the rendering components take and how their
 * values are read from JSON. The SettingValue specializations turn a JSON value into an enum, a
 * Rect or a ParticleBurst, and throw SettingError with the accepted form when an enum name or a
 * burst does not fit. RegisterSceneRenderingComponents then ties each setting name to a setter.
 * The specializations come before it because C++ wants a specialization declared ahead of the
 * first use that would instantiate it.
 */
#include "engine/render/SceneRenderingRegistration.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/SettingValue.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/RenderSettings.h"

namespace mm {

namespace {

// Looks a name up in a short list by exact, case-sensitive comparison. Callers spell out E, since
// it cannot be deduced from the nested braces they pass.
template <class E>
E ReadName(const nlohmann::json& value, ReadContext& context,
           std::initializer_list<std::pair<const char*, E>> names) {
    const std::string text = SettingValue<std::string>::Read(value, context);
    std::string known;
    for (const auto& [name, item] : names) {
        if (text == name) {
            return item;
        }
        // Collects the names passed over, so that the error can list them all once the loop ends.
        // For a FogMode of "Foo" the message reads: expected one of Linear, Exponential, not
        // "Foo".
        known += known.empty() ? name : std::string(", ") + name;
    }
    throw SettingError("expected one of " + known + ", not \"" + text + "\"");
}

}  // namespace

// A new CameraClearFlags value needs an entry here before data can name it; until then its name is
// refused with the list of known ones.
template <>
struct SettingValue<CameraClearFlags> {
    static CameraClearFlags Read(const nlohmann::json& value, ReadContext& context) {
        return ReadName<CameraClearFlags>(value, context,
                                          {{"SolidColor", CameraClearFlags::SolidColor},
                                           {"Depth", CameraClearFlags::Depth},
                                           {"Nothing", CameraClearFlags::Nothing}});
    }
};

template <>
struct SettingValue<FogMode> {
    static FogMode Read(const nlohmann::json& value, ReadContext& context) {
        return ReadName<FogMode>(
            value, context, {{"Linear", FogMode::Linear}, {"Exponential", FogMode::Exponential}});
    }
};

template <>
struct SettingValue<RenderingPath> {
    static RenderingPath Read(const nlohmann::json& value, ReadContext& context) {
        return ReadName<RenderingPath>(
            value, context,
            {{"Forward", RenderingPath::Forward}, {"Deferred", RenderingPath::Deferred}});
    }
};

template <>
struct SettingValue<ParticleSimulationSpace> {
    static ParticleSimulationSpace Read(const nlohmann::json& value, ReadContext& context) {
        return ReadName<ParticleSimulationSpace>(
            value, context,
            {{"Local", ParticleSimulationSpace::Local}, {"World", ParticleSimulationSpace::World}});
    }
};

// Four numbers in the order x, y, width, height: [0, 0.5, 1, 0.5] gives x 0, y 0.5, width 1 and
// height 0.5. The range is not checked here.
template <>
struct SettingValue<Rect> {
    static Rect Read(const nlohmann::json& value, ReadContext& context) {
        const Vector4 v = SettingValue<Vector4>::Read(value, context);
        return {v.x, v.y, v.z, v.w};
    }
};

template <>
struct SettingValue<ParticleBurst> {
    static ParticleBurst Read(const nlohmann::json& value, ReadContext& context) {
        // Both keys present and a size of exactly 2 together rule out extra or misspelt keys. The
        // test must come before the look-ups below, because operator[] on a const JSON object
        // requires the key to exist.
        if (!value.is_object() || !value.contains("time") || !value.contains("count") ||
            value.size() != 2) {
            throw SettingError("expected {\"time\": seconds, \"count\": particles}");
        }
        // Read ahead of the time, so when both values are bad the count is the one reported. A
        // count of 0 is accepted.
        const int count = SettingValue<int>::Read(value["count"], context);
        if (count < 0) {
            throw SettingError("expected a count of 0 or more");
        }
        return {SettingValue<float>::Read(value["time"], context), count};
    }
};

// The strings are the names used in data and are independent of the C++ names: "rect" goes to
// SetViewportRect. Changing a string changes what data must say, while renaming a setter does not.
// Setting needs just a setter; Animatable also takes a getter and names the value type, so a
// property listed under both keeps two entries to maintain.
void RegisterSceneRenderingComponents(ComponentRegistry& registry) {
    registry.Add<Camera>("Camera")
        .Setting("fieldOfView", &Camera::SetFieldOfView)
        .Setting("nearClipPlane", &Camera::SetNearClipPlane)
        .Setting("farClipPlane", &Camera::SetFarClipPlane)
        .Setting("rect", &Camera::SetViewportRect)
        .Setting("clearFlags", &Camera::SetClearFlags)
        .Setting("backgroundColor", &Camera::SetBackgroundColor)
        .Setting("depth", &Camera::SetDepth)
        .Setting("renderingPath", &Camera::SetRenderingPath)
        .Setting("allowHDR", &Camera::SetAllowHdr)
        .Animatable<float>("fieldOfView", &Camera::FieldOfView, &Camera::SetFieldOfView)
        .Animatable<Color>("backgroundColor", &Camera::BackgroundColor,
                           &Camera::SetBackgroundColor);
    registry.Add<Light>("Light")
        .Setting("color", &Light::SetColor)
        .Setting("intensity", &Light::SetIntensity)
        .Animatable<Color>("color", &Light::GetColor, &Light::SetColor)
        .Animatable<float>("intensity", &Light::Intensity, &Light::SetIntensity);
    registry.Add<RenderSettings>("RenderSettings")
        .Setting("ambientLight", &RenderSettings::SetAmbientLight)
        .Setting("fog", &RenderSettings::SetFog)
        .Setting("fogMode", &RenderSettings::SetFogMode)
        .Setting("fogColor", &RenderSettings::SetFogColor)
        .Setting("fogDensity", &RenderSettings::SetFogDensity)
        .Setting("fogStartDistance", &RenderSettings::SetFogStartDistance)
        .Setting("fogEndDistance", &RenderSettings::SetFogEndDistance);
    registry.Add<ParticleSystem>("ParticleSystem")
        .Setting("duration", &ParticleSystem::SetDuration)
        .Setting("loop", &ParticleSystem::SetLoop)
        .Setting("playOnAwake", &ParticleSystem::SetPlayOnAwake)
        .Setting("startLifetime", &ParticleSystem::SetStartLifetime)
        .Setting("startSpeed", &ParticleSystem::SetStartSpeed)
        .Setting("startSize", &ParticleSystem::SetStartSize)
        .Setting("startColor", &ParticleSystem::SetStartColor)
        .Setting("gravityModifier", &ParticleSystem::SetGravityModifier)
        .Setting("maxParticles", &ParticleSystem::SetMaxParticles)
        .Setting("simulationSpace", &ParticleSystem::SetSimulationSpace)
        .Setting("useUnscaledTime", &ParticleSystem::SetUseUnscaledTime)
        .Setting("emissionRate", &ParticleSystem::SetEmissionRate)
        .Setting("bursts", &ParticleSystem::SetBursts)
        .Setting("shapeAngle", &ParticleSystem::SetShapeAngle)
        .Setting("shapeRadius", &ParticleSystem::SetShapeRadius)
        .Setting("colorOverLifetime", &ParticleSystem::SetColorOverLifetime);
    // The setter comes from the base class Renderer, and the value type is written out. It
    // replaces the whole list and clears the renderer's claim to its own copy, so a later
    // GetMaterial copies the first material given here.
    registry.Add<ParticleSystemRenderer>("ParticleSystemRenderer")
        .Setting<std::vector<std::shared_ptr<Material>>>("materials",
                                                         &Renderer::SetSharedMaterials);
}

}  // namespace mm
