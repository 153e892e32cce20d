#pragma once

#include <cstdint>
#include <random>
#include <span>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Color.h"
#include "engine/render/Particle.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/ParticleSimulationSpace.h"
#include "engine/scene/Component.h"

namespace mm {

// Emits particles from its object along its forward (+z), within a cone, and moves them on the
// CPU once a frame after the update hooks, so that headless runs see the same particles as a
// window. Its ParticleSystemRenderer (added when it is created, if the object has none) draws
// them as quads facing the camera.
//
// A cycle lasts Duration seconds; a looping system starts the next one, a system that does not
// loop stops emitting after one and stops playing when its last particle dies.
class ParticleSystem : public Component {
public:
    // Playback.
    void Play();
    // Stops emitting at once; the particles alive live out their lifetime.
    void Stop();
    // Removes every particle; playback goes on.
    void Clear();
    bool IsPlaying() const { return _playing; }
    // Playing, or particles still alive.
    bool IsAlive() const { return _playing || !_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    // Seconds into the current cycle.
    float PlaybackTime() const { return _time; }
    // Emits `count` particles now, playing or not (up to MaxParticles).
    void Emit(int count);
    // Advances the simulation by `seconds`: ages and moves particles, removes dead ones, emits.
    void Simulate(float seconds);

    std::span<const Particle> Particles() const { return _particles; }
    // A particle's colour now: its start colour times the colour over lifetime at its age.
    Color CurrentColor(const Particle& particle) const;
    // Where a particle is in the world.
    Vector3 WorldPosition(const Particle& particle) const;
    // Around every particle (with its size), in world space; empty at the object without any.
    Bounds WorldParticleBounds() const;

    // Settings.
    float Duration() const { return _duration; }
    void SetDuration(float seconds);
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    bool PlayOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }
    float StartLifetime() const { return _startLifetime; }
    void SetStartLifetime(float seconds);
    float StartSpeed() const { return _startSpeed; }
    void SetStartSpeed(float speed) { _startSpeed = speed; }
    float StartSize() const { return _startSize; }
    void SetStartSize(float size);
    const Color& StartColor() const { return _startColor; }
    void SetStartColor(const Color& colour) { _startColor = colour; }
    float GravityModifier() const { return _gravityModifier; }
    void SetGravityModifier(float modifier) { _gravityModifier = modifier; }
    int MaxParticles() const { return _maxParticles; }
    void SetMaxParticles(int count);
    ParticleSimulationSpace SimulationSpace() const { return _space; }
    void SetSimulationSpace(ParticleSimulationSpace space) { _space = space; }
    // Unscaled time keeps effects moving while the game is paused.
    bool UseUnscaledTime() const { return _unscaledTime; }
    void SetUseUnscaledTime(bool unscaled) { _unscaledTime = unscaled; }

    // Particles per second while playing.
    float EmissionRate() const { return _emissionRate; }
    void SetEmissionRate(float perSecond);
    const std::vector<ParticleBurst>& Bursts() const { return _bursts; }
    void SetBursts(std::vector<ParticleBurst> bursts) { _bursts = std::move(bursts); }

    // Half-angle of the emission cone in degrees: 0 straight ahead, 180 in every direction.
    float ShapeAngle() const { return _shapeAngle; }
    void SetShapeAngle(float degrees);
    // Particles start within a sphere of this radius around the object.
    float ShapeRadius() const { return _shapeRadius; }
    void SetShapeRadius(float radius);

    // Colours spread evenly from birth (first) to death (last), multiplied with the start
    // colour; empty: the start colour throughout.
    const std::vector<Color>& ColorOverLifetime() const { return _colorOverLifetime; }
    void SetColorOverLifetime(std::vector<Color> colours) {
        _colorOverLifetime = std::move(colours);
    }

    // The systems active and enabled now, in the order they became so; each draws from a
    // random sequence of its own, so the order they move in changes nothing.
    static const std::vector<ParticleSystem*>& Live() { return s_live; }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void EmitOne();
    void RunCycle(float from, float to);
    void EmitBursts(float from, float to);
    Vector3 RandomDirection();
    float Random01();

    static std::uint32_t s_nextSeed;
    static inline std::vector<ParticleSystem*> s_live;

    std::vector<Particle> _particles;
    std::minstd_rand _random{s_nextSeed++};
    bool _playing = false;
    bool _playbackTouched = false;  // Play or Stop was called before Start
    float _time = 0.0f;
    float _emissionDebt = 0.0f;

    float _duration = 5.0f;
    bool _loop = true;
    bool _playOnAwake = true;
    float _startLifetime = 5.0f;
    float _startSpeed = 5.0f;
    float _startSize = 1.0f;
    Color _startColor = Color::white();
    float _gravityModifier = 0.0f;
    int _maxParticles = 1000;
    ParticleSimulationSpace _space = ParticleSimulationSpace::Local;
    bool _unscaledTime = false;
    float _emissionRate = 10.0f;
    std::vector<ParticleBurst> _bursts;
    float _shapeAngle = 25.0f;
    float _shapeRadius = 0.0f;
    std::vector<Color> _colorOverLifetime;
};

}  // namespace mm
