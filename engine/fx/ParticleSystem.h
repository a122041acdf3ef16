#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Enum.h"
#include "engine/core/Random.h"
#include "engine/fx/Particle.h"

namespace engine {

// Where particles start and which way they fly, in the emitter's own frame.
// Sphere: anywhere inside `shapeRadius`, outwards. Hemisphere: the upper half (+y).
// Cone: from a disc of `shapeRadius`, within `coneAngle` degrees of +y. Point: from the
// centre in any direction.
enum class ParticleShape { Sphere, Hemisphere, Cone, Point };
ENGINE_ENUM_NAMES(ParticleShape, Sphere, Hemisphere, Cone, Point)

// What happens to the object once a system has stopped and its last particle died.
enum class ParticleStopAction { None, Disable, Destroy };
ENGINE_ENUM_NAMES(ParticleStopAction, None, Disable, Destroy)

// An effect: emits particles from its object for `duration` seconds (again and again when
// looping): a burst at the start of each cycle plus `emissionRate` per second, at most
// `maxParticles` alive. Particles live in world space (moving the emitter leaves them
// behind), fall with `gravity` (times 9.81 m/s² down), shrink or grow to `endSizeScale`
// and fade from startColor to endColor over their life. Its random numbers come from its
// own generator, seeded with `seed`, or when that is 0 from the engine's seeded source, so
// a run with the same game seed shows the same effects.
class ParticleSystem : public Component {
 public:
  float duration = 1.0f;
  bool loop = true;
  bool playOnAwake = true;
  float emissionRate = 10.0f;
  std::int32_t burstCount = 0;
  float startLifetime = 1.0f;
  float startSpeed = 2.0f;
  float startSize = 0.3f;
  float endSizeScale = 1.0f;
  glm::vec4 startColor{1.0f};
  glm::vec4 endColor{1.0f, 1.0f, 1.0f, 0.0f};
  float gravity = 0.0f;
  ParticleShape shape = ParticleShape::Cone;
  float shapeRadius = 0.5f;
  float coneAngle = 25.0f;
  // 0..1: lifetime, speed and size each drawn from [1 - jitter, 1] times their start value.
  float jitter = 0.0f;
  // Degrees per second each particle circles the emitter's upright axis (stars round a
  // dizzy head); 0 leaves them on their straight paths.
  float orbitSpeed = 0.0f;
  std::int32_t maxParticles = 100;
  std::int32_t seed = 0;
  bool useUnscaledTime = false;
  ParticleStopAction stopAction = ParticleStopAction::None;
  ENGINE_FIELDS(Component, duration, loop, playOnAwake, emissionRate, burstCount, startLifetime, startSpeed,
                startSize, endSizeScale, startColor, endColor, gravity, shape, shapeRadius, coneAngle, jitter,
                orbitSpeed, maxParticles, seed, useUnscaledTime, stopAction)

  void Awake() override;
  void OnEnable() override;   // starts playing when playOnAwake is set
  void OnDisable() override;  // stops and clears: a switched-off effect shows nothing

  // Starts a fresh cycle (or resumes a paused one); playing on is left alone.
  void Play();
  void Pause();
  // Stops emitting; the live particles finish their lives unless `clear` drops them now.
  void Stop(bool clear = false);
  // Emits `count` particles now, whether playing or not (still capped).
  void Emit(int count);
  // Advances by `seconds` (the ParticleSystems module calls it each frame).
  void Simulate(float seconds);

  // From Play until Stop, or until a one-shot has emitted its cycle and its particles died.
  bool isPlaying() const { return playing_; }
  bool isPaused() const { return paused_; }
  bool isEmitting() const { return emitting_ && !paused_; }
  // Nothing playing and nothing left to show.
  bool isStopped() const { return !playing_ && particles_.empty(); }
  float time() const { return time_; }  // seconds into the current cycle

  const std::vector<Particle>& Particles() const { return particles_; }
  std::size_t ParticleCount() const { return particles_.size(); }

  // Empty when the settings make a usable effect; otherwise what is wrong, by field name.
  std::string SettingsError() const;

 private:
  void EmitOne();
  void Age(float dt);
  void Finish();

  std::optional<Random> random_;
  std::vector<Particle> particles_;
  float time_ = 0.0f;
  float emitCarry_ = 0.0f;  // fractions of a particle owed by the emission rate
  bool playing_ = false;
  bool paused_ = false;
  bool emitting_ = false;
  bool armed_ = false;  // played since it last finished: the stop action is still due
  bool reportedBadSettings_ = false;
};

}  // namespace engine
