/*
 * Runs particle systems in a small world with a backend that draws nothing, and checks emission,
 * ageing, bursts, colour and simulation space. Tests either step the runner by frames of fixed
 * length or stop the system and drive it by hand with Emit and Simulate. Since one particle is
 * born per frame by default, the expected counts follow from the number of frames stepped.
 */
#include <gtest/gtest.h>

#include "engine/loop/Time.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace mm {
namespace {

// Frames of 0.05 s, so that 20 particles a second are one a frame.
constexpr double Frame = 0.05;

class ParticleSystemTest : public ::testing::Test {
protected:
    // The defaults give 20 * 0.05 = 1 particle a frame and at most ten alive at once. Tests
    // override what they need before the first step.
    ParticleSystem& AddSystem() {
        auto& system = SceneObject::Create("Sparks").AddComponent<ParticleSystem>();
        system.SetEmissionRate(20.0f);
        // Between nine and ten frames, clear of rounding in the ages.
        system.SetStartLifetime(0.475f);
        system.SetStartSpeed(1.0f);
        return system;
    }

    test::RenderWorld _world{std::make_unique<NullRenderBackend>(), 540, 960, Frame};
};

TEST_F(ParticleSystemTest, PlaysOnItsOwnEmitsAtItsRateAndParticlesDieAtTheirLifetime) {
    ParticleSystem& system = AddSystem();
    // Adding the system brings its renderer along.
    ASSERT_NE(system.GetComponent<ParticleSystemRenderer>(), nullptr);
    _world.Runner().Step();
    EXPECT_TRUE(system.IsPlaying());
    EXPECT_EQ(system.ParticleCount(), 1);
    _world.Runner().Step(4);
    EXPECT_EQ(system.ParticleCount(), 5);
    // After ten frames one dies for each one born.
    _world.Runner().Step(20);
    // The ten ages run from about 0 to 0.45 s; one frame more would take the oldest past 0.475 s.
    EXPECT_EQ(system.ParticleCount(), 10);
    for (const Particle& particle : system.Particles()) {
        EXPECT_LT(particle.Age, particle.Lifetime);
    }
}

TEST_F(ParticleSystemTest, StopEndsEmissionAndTheParticlesLiveOut) {
    ParticleSystem& system = AddSystem();
    _world.Runner().Step(10);
    system.Stop();
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_TRUE(system.IsAlive());
    _world.Runner().Step();
    // Ten were alive; the oldest passes 0.475 s in this frame and no new one replaces it.
    EXPECT_EQ(system.ParticleCount(), 9);
    // Ten more frames are enough for the youngest, born in the last frame before the stop, to pass
    // its lifetime.
    _world.Runner().Step(10);
    EXPECT_EQ(system.ParticleCount(), 0);
    EXPECT_FALSE(system.IsAlive());

    system.Play();
    _world.Runner().Step();
    EXPECT_EQ(system.ParticleCount(), 1);
    // Clearing removes the particles but leaves the system playing, unlike Stop, which leaves the
    // particles and ends emission.
    system.Clear();
    EXPECT_EQ(system.ParticleCount(), 0);
    EXPECT_TRUE(system.IsPlaying());
}

TEST_F(ParticleSystemTest, AStopBeforeTheFirstFrameWinsOverPlayOnAwake) {
    ParticleSystem& system = AddSystem();
    // No frame has run yet, so the automatic start is still to come and must not undo this call.
    system.Stop();
    _world.Runner().Step(5);
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_EQ(system.ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, ABurstOfASystemThatDoesNotLoopPlaysOnceThenStops) {
    ParticleSystem& system = AddSystem();
    system.SetEmissionRate(0.0f);
    system.SetLoop(false);
    system.SetDuration(1.0f);
    // Each entry is a time in the cycle and a count: 7 at the start and 3 more at 0.3 s.
    system.SetBursts({{0.0f, 7}, {0.3f, 3}});
    _world.Runner().Step();
    EXPECT_EQ(system.ParticleCount(), 7);
    // Seven frames make 0.35 s, past the second burst and before the first one's particles die at
    // about 0.475 s.
    _world.Runner().Step(6);
    EXPECT_EQ(system.ParticleCount(), 10);
    _world.Runner().Step(10);  // 0.85 s: the burst's particles are gone, the cycle is not over
    EXPECT_EQ(system.ParticleCount(), 0);
    EXPECT_TRUE(system.IsPlaying());
    // 21 frames make 1.05 s, just over the duration of 1 s.
    _world.Runner().Step(4);
    EXPECT_FALSE(system.IsPlaying());
    // Two more seconds would hold two further cycles if the system started again.
    _world.Runner().Step(40);
    EXPECT_EQ(system.ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, ALoopingSystemRepeatsItsBurstsEveryCycle) {
    ParticleSystem& system = AddSystem();
    system.SetEmissionRate(0.0f);
    // Long enough that nothing dies during the test, so the count is the sum of all bursts: 2 at 0
    // s and 2 at 0.5 s.
    system.SetStartLifetime(10.0f);
    system.SetDuration(0.5f);
    system.SetBursts({{0.0f, 2}});
    _world.Runner().Step(19);  // 0.95 s: two cycles begun
    EXPECT_EQ(system.ParticleCount(), 4);
}

TEST_F(ParticleSystemTest, ColourFollowsTheGradientOverEachParticlesLife) {
    ParticleSystem& system = AddSystem();
    system.SetStartColor(Color(1, 0.5f, 1, 1));
    system.SetColorOverLifetime({Color::white(), Color(1, 1, 0, 0)});
    system.SetStartLifetime(0.5f);
    // Emit and Simulate also work on a stopped system, and stopping keeps the emission rate from
    // adding particles of its own.
    system.Stop();
    system.Emit(1);
    system.Simulate(0.25f);
    // At 0.25 of 0.5 s the gradient gives (1, 1, 0.5, 0.5), which is multiplied by the start
    // colour (1, 0.5, 1, 1).
    const Color halfway = system.CurrentColor(system.Particles()[0]);
    EXPECT_FLOAT_EQ(halfway.r, 1.0f);
    EXPECT_FLOAT_EQ(halfway.g, 0.5f);
    EXPECT_FLOAT_EQ(halfway.b, 0.5f);
    EXPECT_FLOAT_EQ(halfway.a, 0.5f);
}

TEST_F(ParticleSystemTest, OnlyUnscaledSystemsMoveWhileTheGameIsPaused) {
    ParticleSystem& scaled = AddSystem();
    ParticleSystem& unscaled = AddSystem();
    unscaled.SetUseUnscaledTime(true);
    Time::SetTimeScale(0.0f);
    _world.Runner().Step(3);
    // The time scale is shared by the whole program, so it is set back before the test ends.
    Time::SetTimeScale(1.0f);
    EXPECT_EQ(scaled.ParticleCount(), 0);
    EXPECT_EQ(unscaled.ParticleCount(), 3);
}

TEST_F(ParticleSystemTest, WorldSpaceParticlesStayBehindAMovingEmitter) {
    ParticleSystem& local = AddSystem();
    ParticleSystem& world = AddSystem();
    world.SetSimulationSpace(ParticleSimulationSpace::World);
    for (ParticleSystem* system : {&local, &world}) {
        // Without speed, a change of position can come only from moving the emitter.
        system->SetStartSpeed(0.0f);
        system->Stop();
        system->Emit(1);
        system->GetTransform().SetPosition({5, 0, 0});
    }
    // The local particle is carried along to x = 5, while the world one stays where it was
    // emitted.
    EXPECT_EQ(local.WorldPosition(local.Particles()[0]), Vector3(5, 0, 0));
    EXPECT_EQ(world.WorldPosition(world.Particles()[0]), Vector3(0, 0, 0));
}

TEST_F(ParticleSystemTest, EmissionStopsAtMaxParticles) {
    ParticleSystem& system = AddSystem();
    system.SetMaxParticles(3);
    // Ten are asked for, and the limit applies to a direct call as well as to the emission rate.
    system.Emit(10);
    EXPECT_EQ(system.ParticleCount(), 3);
}

}  // namespace
}  // namespace mm
