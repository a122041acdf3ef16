/*
 * Simulates one particle effect: a cycle clock decides how many particles are due, each is placed
 * in world space through the emitter's transform, and the live ones are moved, recoloured and
 * resized every step. Enabling the component adds it to the ParticleSystems module, which then
 * drives Simulate; that ages the existing particles, emits new ones and checks whether the effect
 * has ended. The playing, emitting and paused flags are separate because particles can outlive
 * emission, and armed_ keeps the stop action pending until the last one is gone.
 */
#include "engine/fx/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/fx/ParticleSystems.h"
#include "engine/log/Log.h"

namespace engine {

namespace {

constexpr float kGravity = 9.81f;
constexpr float kTwoPi = 6.2831853f;
constexpr float kMinDuration = 0.01f;  // shorter cycles would spin the emission loop
constexpr std::int32_t kParticleLimit = 100000;

// Spreads directions evenly over the sphere: equal slices of height have equal area, so y and the
// angle can be drawn independently. The max keeps rounding from handing sqrt a negative number.
glm::vec3 UnitVector(Random& r) {
  const float y = r.Range(-1.0f, 1.0f);
  const float a = r.Range(0.0f, kTwoPi);
  const float s = std::sqrt(std::max(0.0f, 1.0f - y * y));
  return {s * std::cos(a), y, s * std::sin(a)};
}

}  // namespace

std::string ParticleSystem::SettingsError() const {
  // The float tests are written as negated comparisons so that NaN, which fails every comparison,
  // is rejected too.
  if (!(duration >= kMinDuration)) return "duration: must be at least 0.01 s";
  if (!(startLifetime > 0.0f)) return "startLifetime: must be above 0";
  if (!(emissionRate >= 0.0f)) return "emissionRate: must not be negative";
  if (burstCount < 0) return "burstCount: must not be negative";
  if (maxParticles < 0 || maxParticles > kParticleLimit) return "maxParticles: must be within 0..100000";
  if (!(startSize >= 0.0f)) return "startSize: must not be negative";
  if (!(endSizeScale >= 0.0f)) return "endSizeScale: must not be negative";
  if (!(shapeRadius >= 0.0f)) return "shapeRadius: must not be negative";
  if (!(coneAngle >= 0.0f && coneAngle <= 180.0f)) return "coneAngle: must be within 0..180 degrees";
  if (!(jitter >= 0.0f && jitter <= 1.0f)) return "jitter: must be within 0..1";
  return {};
}

void ParticleSystem::Awake() {
  // Going through uint32 stops a negative seed from being sign-extended: -1 becomes 4294967295.
  random_.emplace(seed != 0 ? static_cast<std::uint64_t>(static_cast<std::uint32_t>(seed))
                            : engine().random().Next());
}

void ParticleSystem::OnEnable() {
  engine().Module<ParticleSystems>().Add(*this);
  if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
  Stop(true);
  // Stop leaves armed_ set, so it is cleared here; otherwise the stop action could still fire
  // after the component is enabled again.
  armed_ = false;
  if (ParticleSystems* all = engine().FindModule<ParticleSystems>()) all->Remove(*this);
}

void ParticleSystem::Play() {
  if (paused_) {
    paused_ = false;
    // A pause taken after Stop, with only leftover particles frozen, has no cycle to resume and
    // falls through to start a new one.
    if (playing_) return;
  }
  // A one-shot that has finished emitting but still has live particles passes this test and starts
  // another cycle beside them.
  if (playing_ && emitting_) return;
  const std::string error = SettingsError();
  if (!error.empty()) {
    // Logged once per component, so repeated Play calls with bad settings don't flood the log.
    if (!reportedBadSettings_) log::Error("ParticleSystem on '{}': {}", gameObject().GetName(), error);
    reportedBadSettings_ = true;
    return;
  }
  playing_ = true;
  emitting_ = true;
  armed_ = true;
  time_ = 0.0f;
  emitCarry_ = 0.0f;
  Emit(burstCount);
}

void ParticleSystem::Pause() {
  if (playing_ || !particles_.empty()) paused_ = true;
}

void ParticleSystem::Stop(bool clear) {
  playing_ = false;
  // armed_ stays set, so Simulate still runs the stop action once the remaining particles have
  // died.
  emitting_ = false;
  paused_ = false;
  if (clear) particles_.clear();
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) {
    // Particles over the cap are dropped, not owed for later.
    if (static_cast<std::int32_t>(particles_.size()) >= maxParticles) return;
    EmitOne();
  }
}

void ParticleSystem::EmitOne() {
  // Covers an Emit that comes before Awake has made the generator.
  if (!random_) random_.emplace(seed != 0 ? static_cast<std::uint32_t>(seed) : 1u);
  Random& r = *random_;
  glm::vec3 local(0.0f);
  glm::vec3 dir(0.0f, 1.0f, 0.0f);
  switch (shape) {
    case ParticleShape::Sphere:
    case ParticleShape::Hemisphere:
      dir = UnitVector(r);
      if (shape == ParticleShape::Hemisphere) dir.y = std::abs(dir.y);
      // The cube root fills the volume evenly: a draw of 0.125 gives half the radius, and the
      // inner half-radius ball holds an eighth of the volume.
      local = dir * (shapeRadius * std::cbrt(r.Value()));
      break;
    case ParticleShape::Cone: {
      // The square root does the same for a disc: a draw of 0.25 gives half the radius.
      const float rr = shapeRadius * std::sqrt(r.Value());
      const float th = r.Range(0.0f, kTwoPi);
      local = {rr * std::cos(th), 0.0f, rr * std::sin(th)};
      // Drawing the cosine, not the angle, avoids crowding around the axis; 25 degrees gives a
      // range of about 0.906 to 1.
      const float c = r.Range(std::cos(glm::radians(coneAngle)), 1.0f);
      const float s = std::sqrt(std::max(0.0f, 1.0f - c * c));
      const float phi = r.Range(0.0f, kTwoPi);
      dir = {s * std::cos(phi), c, s * std::sin(phi)};
      break;
    }
    case ParticleShape::Point:
      dir = UnitVector(r);
      break;
  }
  // Each call draws afresh, so lifetime, speed and size vary independently.
  const auto vary = [&]() { return 1.0f - jitter * r.Value(); };
  Particle p;
  // A jitter of 1 can bring the lifetime down to 0; the floor keeps the division in Age defined.
  p.lifetime = std::max(startLifetime * vary(), 1e-4f);
  const float speed = startSpeed * vary();
  p.startSize = p.size = startSize * vary();
  p.position = transform().TransformPoint(local);
  p.velocity = transform().rotation() * dir * speed;
  p.color = startColor;
  particles_.push_back(p);
}

void ParticleSystem::Age(float dt) {
  // Most systems stand idle most frames: nothing to age, and no need to ask where they are.
  if (particles_.empty()) return;
  const glm::vec3 fall(0.0f, -kGravity * gravity * dt, 0.0f);
  const glm::vec3 axis = transform().position();
  const float turn = glm::radians(orbitSpeed) * dt;
  const float c = std::cos(turn), s = std::sin(turn);
  for (Particle& p : particles_) {
    p.age += dt;
    // Velocity is updated before position, so this step's gravity already counts in the move.
    p.velocity += fall;
    p.position += p.velocity * dt;
    if (turn != 0.0f) {
      // Round the emitter's upright axis where it is now: the stars follow the head.
      const glm::vec3 off = p.position - axis;
      p.position = axis + glm::vec3(off.x * c + off.z * s, off.y, -off.x * s + off.z * c);
      // The velocity turns by the same angle, so a particle flying outwards keeps flying outwards
      // as it circles.
      p.velocity =
          glm::vec3(p.velocity.x * c + p.velocity.z * s, p.velocity.y, -p.velocity.x * s + p.velocity.z * c);
    }
    const float t = std::min(p.age / p.lifetime, 1.0f);
    p.color = startColor + (endColor - startColor) * t;
    // With endSizeScale 0.5, a particle halfway through its life has 0.75 of its start size.
    p.size = p.startSize * (1.0f + (endSizeScale - 1.0f) * t);
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::Simulate(float seconds) {
  if (paused_ || !(seconds > 0.0f)) return;
  // Ageing comes first, so particles emitted in this call start at age 0 and are not moved until
  // the next one.
  Age(seconds);
  float remaining = seconds;
  while (emitting_ && remaining > 0.0f) {
    // A step ends at the cycle boundary: with duration 1, time 0.9 and 0.25 s to go, it takes 0.1
    // and then 0.15 in the next cycle.
    const float step = std::min(remaining, duration - time_);
    emitCarry_ += emissionRate * step;
    // The fraction carries over: 10 per second at 0.016 s adds 0.16 a frame, so the seventh frame
    // emits one and keeps 0.12.
    const float whole = std::floor(emitCarry_);
    emitCarry_ -= whole;
    Emit(static_cast<int>(whole));
    time_ += step;
    remaining -= step;
    // The tolerance ends the cycle when rounding leaves time_ a hair short of duration.
    if (time_ + 1e-6f >= duration) {
      if (loop) {
        time_ = 0.0f;
        Emit(burstCount);
      } else {
        time_ = duration;
        emitting_ = false;
      }
    }
  }
  if (armed_ && !emitting_ && particles_.empty()) Finish();
}

void ParticleSystem::Finish() {
  // Cleared before the action, so one Play leads to at most one stop action.
  armed_ = false;
  playing_ = false;
  switch (stopAction) {
    case ParticleStopAction::None:
      break;
    case ParticleStopAction::Disable:
      gameObject().SetActive(false);
      break;
    case ParticleStopAction::Destroy:
      engine().Destroy(gameObject());
      break;
  }
}

}  // namespace engine
