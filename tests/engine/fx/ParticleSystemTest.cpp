/*
 * Checks how particle systems emit, move, age and stop. A helper creates an effect inside a batch
 * so that its settings are in place before it awakes, and most tests then call Play and run frames
 * of 1/60 s. Expected counts come from rate, burst, lifetime and frame count worked out by hand.
 * Random draws come from the engine's seed or from the effect's own, which makes runs repeatable.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/ParticleSystems.h"

namespace fx_test {
namespace {

class Particles : public ::testing::Test {
 protected:
  engine::Engine engine{7};

  // Fields are set before Awake, as the content loader does inside a batch.
  engine::ParticleSystem& Effect(const std::function<void(engine::ParticleSystem&)>& setup,
                                 const glm::vec3& at = {}, engine::Engine* in = nullptr) {
    engine::Engine& e = in ? *in : engine;
    // The batch lasts until the function returns, so awaking happens after setup has run. By the
    // time the caller has the reference, an effect with playOnAwake is already playing.
    engine::Scene::Batch batch(e.scene());
    engine::GameObject& go = e.scene().CreateGameObject("Effect");
    go.transform().SetPosition(at);
    auto& ps = go.AddComponent<engine::ParticleSystem>();
    // Set before setup runs, so a test that wants playOnAwake can still turn it on there.
    ps.playOnAwake = false;
    setup(ps);
    return ps;
  }
  void Step(int frames = 1, engine::Engine* in = nullptr) {
    (in ? *in : engine).RunFrames(frames, 1.0f / 60.0f);
  }
};

TEST_F(Particles, PlayEmitsAtItsRatePauseFreezesAndStopLetsTheLastOnesDie) {
  auto& ps = Effect([](engine::ParticleSystem& p) {
    p.emissionRate = 30;
    p.startLifetime = 0.5f;
  });
  Step(10);
  EXPECT_TRUE(ps.isStopped());
  EXPECT_EQ(ps.ParticleCount(), 0u);

  ps.Play();
  EXPECT_TRUE(ps.isPlaying());
  Step(10);  // 1/6 s at 30 per second
  EXPECT_EQ(ps.ParticleCount(), 5u);

  ps.Pause();
  EXPECT_TRUE(ps.isPaused());
  const std::vector<engine::Particle> frozen = ps.Particles();
  Step(30);
  ASSERT_EQ(ps.ParticleCount(), frozen.size());
  EXPECT_EQ(ps.Particles()[0].position, frozen[0].position);
  ps.Play();  // resumes, it does not start over
  EXPECT_FALSE(ps.isPaused());
  EXPECT_GT(ps.time(), 0.1f);
  Step(20);
  // Thirty frames of play make 0.5 s, and at 30 per second that is 15 particles. The paused frames
  // add none. With a lifetime of 0.5 s, 15 is also the most that live at once at this rate.
  EXPECT_EQ(ps.ParticleCount(), 15u);  // a steady half-second's worth

  ps.Stop();
  EXPECT_FALSE(ps.isPlaying());
  EXPECT_FALSE(ps.isStopped());  // particles are still flying
  // A quarter of a second after Stop the older particles have died and the younger ones remain.
  // Twenty more frames bring it to about 0.58 s, beyond the lifetime of the last one.
  Step(15);
  EXPECT_GT(ps.ParticleCount(), 0u);
  EXPECT_LT(ps.ParticleCount(), 15u);
  Step(20);
  EXPECT_TRUE(ps.isStopped());
}

TEST_F(Particles, StopWithClearDropsEverythingAtOnce) {
  auto& ps = Effect([](engine::ParticleSystem& p) { p.burstCount = 8; });
  ps.Play();
  // The burst is emitted inside Play itself, before any frame has run.
  EXPECT_EQ(ps.ParticleCount(), 8u);
  ps.Stop(true);
  EXPECT_TRUE(ps.isStopped());
}

TEST_F(Particles, ABurstComesAtTheStartOfEveryCycleAndTheCountIsCapped) {
  struct Case {
    bool loop;
    int burst;
    int cap;
    std::size_t afterPlay;
    std::size_t afterTwoCycles;
  };
  // Sixty frames cover two cycles of 0.5 s. The looping case bursts at 0, 0.5 and 1.0 s, which
  // gives 15, while the one without a loop keeps its first 5. A burst of 50 is cut to the cap of
  // 20, and later bursts find no room. The lifetime of 10 s keeps deaths out of the counts.
  for (const Case& c : {Case{true, 5, 100, 5, 15}, Case{false, 5, 100, 5, 5}, Case{true, 50, 20, 20, 20}}) {
    engine::Engine e(3);
    auto& ps = Effect(
        [&](engine::ParticleSystem& p) {
          p.loop = c.loop;
          p.burstCount = c.burst;
          p.maxParticles = c.cap;
          p.emissionRate = 0;
          p.duration = 0.5f;
          p.startLifetime = 10;
        },
        {}, &e);
    ps.Play();
    EXPECT_EQ(ps.ParticleCount(), c.afterPlay);
    Step(60, &e);
    EXPECT_EQ(ps.ParticleCount(), c.afterTwoCycles) << "loop " << c.loop << " burst " << c.burst;
  }
}

TEST_F(Particles, AOneShotStopsPlayingWhenItsLastParticleDiesAndCanRemoveItsObject) {
  auto& ps = Effect([](engine::ParticleSystem& p) {
    p.loop = false;
    p.burstCount = 3;
    p.emissionRate = 0;
    p.duration = 0.2f;
    p.startLifetime = 0.5f;
    p.stopAction = engine::ParticleStopAction::Destroy;
  });
  engine::Handle<engine::GameObject> object(&ps.gameObject());
  ps.Play();
  // Twenty frames are 0.33 s, past the duration of 0.2 s but short of the lifetime of 0.5 s.
  // Twelve more reach 0.53 s, when the burst has died and the stop action removes the object.
  Step(20);
  EXPECT_TRUE(ps.isPlaying());  // emission is over, the burst still flies
  EXPECT_FALSE(ps.isEmitting());
  Step(12);
  EXPECT_FALSE(object);
}

TEST_F(Particles, TheSameSeedGivesTheSameParticlesAndAnotherSeedOthers) {
  auto setup = [](int seed) {
    return [seed](engine::ParticleSystem& p) {
      p.seed = seed;
      p.shape = engine::ParticleShape::Sphere;
      p.jitter = 0.5f;
      p.emissionRate = 20;
    };
  };
  auto& a = Effect(setup(42));
  auto& b = Effect(setup(42));
  auto& c = Effect(setup(43));
  for (auto* ps : {&a, &b, &c}) ps->Play();
  // Half a second at 20 per second gives 10 particles in each effect. The same effects run side by
  // side in one engine, so their draws must not disturb each other.
  Step(30);
  ASSERT_EQ(a.ParticleCount(), 10u);
  ASSERT_EQ(b.ParticleCount(), 10u);
  ASSERT_EQ(c.ParticleCount(), 10u);
  for (std::size_t i = 0; i < a.ParticleCount(); ++i) {
    EXPECT_EQ(a.Particles()[i].position, b.Particles()[i].position);
    EXPECT_EQ(a.Particles()[i].lifetime, b.Particles()[i].lifetime);
  }
  EXPECT_NE(a.Particles()[0].position, c.Particles()[0].position);
}

TEST_F(Particles, WithoutASeedEffectsFollowTheGameSeed) {
  std::vector<glm::vec3> runs[2];
  for (auto& run : runs) {
    // Each run gets a new engine with the same seed, and the effect sets no seed of its own, so
    // equal positions must come from the engine's seed.
    engine::Engine e(99);
    auto& ps = Effect([](engine::ParticleSystem& p) { p.burstCount = 4; }, {}, &e);
    ps.Play();
    Step(5, &e);
    for (const engine::Particle& p : ps.Particles()) run.push_back(p.position);
  }
  ASSERT_EQ(runs[0].size(), 4u);
  EXPECT_EQ(runs[0], runs[1]);
}

TEST_F(Particles, ParticlesLiveInTheWorldFallWithGravityAndChangeOverTheirLife) {
  auto& ps = Effect(
      [](engine::ParticleSystem& p) {
        p.burstCount = 1;
        p.emissionRate = 0;
        p.shape = engine::ParticleShape::Point;
        p.startSpeed = 0;
        p.gravity = 1;
        p.startLifetime = 1;
        p.startSize = 0.4f;
        p.endSizeScale = 0.5f;
        p.startColor = {1, 0, 0, 1};
        p.endColor = {0, 0, 1, 0};
      },
      {3, 5, 0});
  ps.Play();
  ps.transform().SetPosition({100, 0, 0});  // the emitter leaves; its particle stays
  // Thirty frames are half of the 1 s lifetime, so size and colour are halfway: the size is 0.4
  // times 0.75, or 0.3, and red has gone from 1 to 0.5. The fall is about 1.2 m, which is why y
  // must be below 4.
  Step(30);
  ASSERT_EQ(ps.ParticleCount(), 1u);
  const engine::Particle& p = ps.Particles()[0];
  EXPECT_NEAR(p.position.x, 3.0f, 1e-4f);
  EXPECT_NEAR(p.velocity.y, -9.81f * 0.5f, 1e-3f);
  EXPECT_LT(p.position.y, 5.0f - 1.0f);
  EXPECT_NEAR(p.size, 0.3f, 1e-3f);
  EXPECT_NEAR(p.color.r, 0.5f, 1e-3f);
  EXPECT_NEAR(p.color.a, 0.5f, 1e-3f);
}

TEST_F(Particles, AConeSendsParticlesUpWithinItsAngleTurnedWithTheEmitter) {
  auto& ps = Effect([](engine::ParticleSystem& p) {
    p.burstCount = 50;
    p.maxParticles = 50;
    p.coneAngle = 20;
  });
  ps.transform().SetEulerAngles({90, 0, 0});  // up turns to face north
  ps.Play();
  // The emitter's up axis now points along +z. A direction within 20 degrees of it has a z part of
  // at least cos(20), about 0.94, and the small margin allows for rounding.
  for (const engine::Particle& p : ps.Particles())
    EXPECT_GE(glm::normalize(p.velocity).z, std::cos(glm::radians(20.0f)) - 1e-4f);
}

TEST_F(Particles, OrbitingParticlesCircleTheEmitterAtTheirDistance) {
  auto& ps = Effect([](engine::ParticleSystem& p) {
    p.burstCount = 1;
    p.maxParticles = 1;
    p.shape = engine::ParticleShape::Point;
    p.startSpeed = 0.0f;
    p.startLifetime = 10.0f;
    p.orbitSpeed = 90.0f;
  });
  // Born at the emitter, left half a metre east of it as the emitter moves on (particles
  // live in the world); a second later it has gone a quarter round the emitter.
  ps.transform().SetPosition({2.5f, 1.0f, 0.0f});
  ps.Play();
  ASSERT_EQ(ps.ParticleCount(), 1u);
  ps.transform().SetPosition({2.0f, 1.0f, 0.0f});
  // At 90 degrees per second, one second is a quarter turn: the offset of 0.5 along x becomes 0.5
  // along z. The test takes the absolute value, so it leaves the direction of turning open.
  ps.Simulate(1.0f);
  EXPECT_NEAR(ps.Particles()[0].position.x, 2.0f, 1e-4f);
  EXPECT_NEAR(std::abs(ps.Particles()[0].position.z), 0.5f, 1e-4f);
  EXPECT_NEAR(ps.Particles()[0].position.y, 1.0f, 1e-4f);
}

TEST_F(Particles, SwitchingTheObjectOffClearsItAndPlayOnAwakeStartsItAgain) {
  auto& ps = Effect([](engine::ParticleSystem& p) {
    p.playOnAwake = true;
    p.burstCount = 3;
  });
  EXPECT_TRUE(ps.isPlaying());
  EXPECT_EQ(ps.ParticleCount(), 3u);
  auto& all = engine.Module<engine::ParticleSystems>();
  EXPECT_EQ(all.all().size(), 1u);
  // Switching off clears the particles and also takes the system out of the module's list.
  // Switching on again emits a new burst of 3.
  ps.gameObject().SetActive(false);
  EXPECT_TRUE(ps.isStopped());
  EXPECT_TRUE(all.all().empty());
  ps.gameObject().SetActive(true);
  EXPECT_EQ(ps.ParticleCount(), 3u);
}

TEST_F(Particles, BadSettingsAreNamedAndDoNotPlay) {
  const std::pair<std::function<void(engine::ParticleSystem&)>, std::string> cases[] = {
      {[](engine::ParticleSystem& p) { p.duration = 0; }, "duration"},
      {[](engine::ParticleSystem& p) { p.startLifetime = -1; }, "startLifetime"},
      {[](engine::ParticleSystem& p) { p.maxParticles = -3; }, "maxParticles"},
      {[](engine::ParticleSystem& p) { p.coneAngle = 270; }, "coneAngle"},
      {[](engine::ParticleSystem& p) { p.jitter = 2; }, "jitter"},
  };
  for (const auto& [spoil, field] : cases) {
    auto& ps = Effect(spoil);
    // Searching backwards from position 0 can match only at the start, so this asks that the
    // message begin with the field's name and a colon.
    EXPECT_EQ(ps.SettingsError().rfind(field + ":", 0), 0u) << ps.SettingsError();
    // Play does not throw on bad settings; it leaves the system not playing.
    ps.Play();
    EXPECT_FALSE(ps.isPlaying()) << field;
  }
}

}  // namespace
}  // namespace fx_test
