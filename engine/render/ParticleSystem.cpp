/*
 * Emits, moves and retires particles. Simulate first advances the living ones, then passes the
 * elapsed time in pieces to RunCycle, which fires bursts and the steady rate. Both end in EmitOne,
 * where the particle limit is kept. Play and Stop govern this timed emission only: living
 * particles go on moving and ageing, and Emit works at any time.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace mm {

namespace {

constexpr Vector3 Gravity{0.0f, -9.81f, 0.0f};
// A cycle shorter than this would make one frame loop over many cycles.
constexpr float MinDuration = 0.05f;
// Keeps the division by lifetime in CurrentColor away from zero.
constexpr float MinLifetime = 0.001f;
constexpr float EmissionSlack = 1e-3f;

}  // namespace

std::uint32_t ParticleSystem::s_nextSeed = 1;

void ParticleSystem::Awake() {
    if (GetComponent<ParticleSystemRenderer>() == nullptr) {
        GetSceneObject().AddComponent<ParticleSystemRenderer>();
    }
}

void ParticleSystem::OnEnable() {
    s_live.push_back(this);
}

void ParticleSystem::OnDisable() {
    std::erase(s_live, this);
}

void ParticleSystem::Start() {
    // An earlier call to Play or Stop wins over play-on-awake, so a system stopped before Start
    // stays silent.
    if (_playOnAwake && !_playbackTouched) {
        Play();
    }
}

void ParticleSystem::Play() {
    _playbackTouched = true;
    // A system that does not loop still counts as playing while its last particles live, so Play
    // does not restart it until they are gone or Stop is called.
    if (_playing) {
        return;
    }
    _playing = true;
    _time = 0.0f;
    _emissionDebt = 0.0f;
}

void ParticleSystem::Stop() {
    _playbackTouched = true;
    _playing = false;
}

void ParticleSystem::Clear() {
    _particles.clear();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) {
        EmitOne();
    }
}

void ParticleSystem::Simulate(float seconds) {
    if (seconds <= 0.0f) {
        return;
    }
    // Local particles keep their velocity in the object's axes, so world gravity is turned into
    // those axes first.
    const Vector3 gravity =
        _space == ParticleSimulationSpace::World
            ? Gravity * _gravityModifier
            : GetTransform().InverseTransformDirection(Gravity) * _gravityModifier;
    for (Particle& particle : _particles) {
        particle.Age += seconds;
        // Velocity changes before position: from rest, 0.1 s at a modifier of 1 gives -0.981 in y
        // and a move of -0.0981.
        particle.Velocity += gravity * seconds;
        particle.Position += particle.Velocity * seconds;
    }
    std::erase_if(_particles, [](const Particle& p) { return p.Age >= p.Lifetime; });

    // Splits the time at the end of a cycle: with a looping duration of 1, _time 0.9 and 0.3 s to
    // go, it runs 0.9 to 1, then 0 to 0.2. Particles emitted here start to move in the next call.
    for (float remaining = seconds; _playing && remaining > 0.0f;) {
        if (_time >= _duration) {
            break;  // a system that does not loop, done emitting
        }
        const float step = std::min(remaining, _duration - _time);
        RunCycle(_time, _time + step);
        _time += step;
        remaining -= step;
        if (_time >= _duration && _loop) {
            _time = 0.0f;
        }
    }
    if (_playing && !_loop && _time >= _duration && _particles.empty()) {
        _playing = false;
    }
}

void ParticleSystem::RunCycle(float from, float to) {
    EmitBursts(from, to);
    // The fraction is carried over: 25 per second over 0.1 s makes 2.5, so 2 are emitted now and 3
    // in the next such step. When the slack rounds up, the debt turns slightly negative and the
    // next step makes up for it.
    _emissionDebt += _emissionRate * (to - from);
    // Frame times are not exact in float: a particle due at the end of this step is emitted now.
    const auto due = static_cast<int>(_emissionDebt + EmissionSlack);
    _emissionDebt -= static_cast<float>(due);
    Emit(due);
}

// A burst at time t fires in the step that covers [from, to) with t inside.
void ParticleSystem::EmitBursts(float from, float to) {
    for (const ParticleBurst& burst : _bursts) {
        // The half-open range keeps a burst on the border of two steps from firing twice.
        if (burst.Time >= from && burst.Time < to) {
            Emit(burst.Count);
        }
    }
}

void ParticleSystem::EmitOne() {
    // Particles over the limit are dropped for good, since RunCycle has already taken them off the
    // debt.
    if (ParticleCount() >= _maxParticles) {
        return;
    }
    // The cube root spreads points evenly through the volume: half the radius holds an eighth of
    // it, and the cube root of 0.125 is 0.5. The velocity draws its own direction, independent of
    // the position.
    Vector3 position = RandomDirection() * (_shapeRadius * std::cbrt(Random01()));
    Vector3 velocity = RandomDirection() * _startSpeed;
    if (_space == ParticleSimulationSpace::World) {
        position = GetTransform().TransformPoint(position);
        velocity = GetTransform().TransformDirection(velocity);
    }
    _particles.push_back({position, velocity, _startColor, _startSize, 0.0f, _startLifetime});
}

// A unit vector within the cone of ShapeAngle around +z, spread evenly over its cap.
Vector3 ParticleSystem::RandomDirection() {
    const float cosLimit = std::cos(_shapeAngle * Mathf::Deg2Rad);
    // An even spread of the cosine is an even spread over the sphere's surface. At 0 degrees all
    // directions are +z, at 90 they fill a half sphere, at 180 the whole one.
    const float cosTheta = 1.0f - Random01() * (1.0f - cosLimit);
    const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
    const float phi = Random01() * 2.0f * Mathf::PI;
    return {sinTheta * std::cos(phi), sinTheta * std::sin(phi), cosTheta};
}

float ParticleSystem::Random01() {
    return std::uniform_real_distribution<float>(0.0f, 1.0f)(_random);
}

Color ParticleSystem::CurrentColor(const Particle& particle) const {
    if (_colorOverLifetime.empty()) {
        return particle.StartColor;
    }
    // With three colours, three quarters of a lifetime gives t = 1.5, halfway between the second
    // and third. At the end `next` is held at the last colour.
    const float t = Mathf::Clamp01(particle.Age / particle.Lifetime) *
                    static_cast<float>(_colorOverLifetime.size() - 1);
    const auto index = static_cast<std::size_t>(t);
    const std::size_t next = std::min(index + 1, _colorOverLifetime.size() - 1);
    const Color over = Color::Lerp(_colorOverLifetime[index], _colorOverLifetime[next],
                                   t - static_cast<float>(index));
    return particle.StartColor * over;
}

Vector3 ParticleSystem::WorldPosition(const Particle& particle) const {
    return _space == ParticleSimulationSpace::World
               ? particle.Position
               : GetTransform().TransformPoint(particle.Position);
}

Bounds ParticleSystem::WorldParticleBounds() const {
    if (_particles.empty()) {
        return Bounds(GetTransform().Position(), Vector3::zero());
    }
    // Starting at a particle keeps the world origin out of the box.
    Bounds bounds(WorldPosition(_particles.front()), Vector3::zero());
    float largest = 0.0f;
    for (const Particle& particle : _particles) {
        bounds.Encapsulate(WorldPosition(particle));
        largest = std::max(largest, particle.Size);
    }
    // The box so far holds only centres, so it grows by the largest size to allow for the quads.
    bounds.Expand(largest);
    return bounds;
}

void ParticleSystem::SetDuration(float seconds) {
    _duration = std::max(seconds, MinDuration);
}

void ParticleSystem::SetStartLifetime(float seconds) {
    _startLifetime = std::max(seconds, MinLifetime);
}

void ParticleSystem::SetStartSize(float size) {
    _startSize = std::max(size, 0.0f);
}

void ParticleSystem::SetMaxParticles(int count) {
    // Lowering the limit removes nothing; living particles above it stay until they expire.
    _maxParticles = std::max(count, 0);
}

void ParticleSystem::SetEmissionRate(float perSecond) {
    _emissionRate = std::max(perSecond, 0.0f);
}

void ParticleSystem::SetShapeAngle(float degrees) {
    _shapeAngle = Mathf::Clamp(degrees, 0.0f, 180.0f);
}

void ParticleSystem::SetShapeRadius(float radius) {
    _shapeRadius = std::max(radius, 0.0f);
}

}  // namespace mm
