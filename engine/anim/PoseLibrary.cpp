/*
 * Computes the pose a character shows at a given point of a movement, and chooses the movement
 * from a state's name. Evaluate turns the play's phase into an angle and hands it to one function
 * per movement, which fills in a Pose that starts at zero, so bones it does not set stay at rest.
 * ForState tries pattern lists in order and takes the first match. Nothing is remembered between
 * calls except a constant table, so equal arguments give equal results.
 */
#include "engine/anim/PoseLibrary.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

namespace engine {

namespace {

constexpr float kTwoPi = 6.2831853f;

using B = PoseBone;

float Smooth(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}
// 0 → 1 across [a, b].
float Ramp(float x, float a, float b) {
  // The ends must differ, since their distance is the divisor.
  return Smooth((x - a) / (b - a));
}
// Up over the first `in` of a play, held, down over the last `out`.
float Envelope(float phase, float in, float out) {
  // The two ramps are multiplied, so full height needs `in` and `out` not to overlap. With 0.2 and
  // 0.2, phase 0.1 and phase 0.9 both give 0.5.
  return Ramp(phase, 0.0f, in) * (1.0f - Ramp(phase, 1.0f - out, 1.0f));
}
// Keeps the rising half of a sine and is zero for the other half cycle, which leaves a pause
// between beats.
float Pulse(float s) {
  return std::max(0.0f, std::sin(s));
}

// Opposite signs keep the legs half a cycle apart. Both hang straight at s = 0 and at a full turn,
// so a loop closes without a jump.
void Legs(Pose& p, float s, float swing) {
  p.Angles(B::LeftLeg).x = swing * std::sin(s);
  p.Angles(B::RightLeg).x = -swing * std::sin(s);
}
// Signs are the reverse of those in Legs, so each arm goes forward with the opposite leg.
void ArmsSwing(Pose& p, float s, float swing) {
  p.Angles(B::LeftArm).x = -swing * std::sin(s);
  p.Angles(B::RightArm).x = swing * std::sin(s);
}
// The absolute value gives two rises per cycle, one for each step, highest when the legs are
// furthest apart.
void Bob(Pose& p, float s, float height) {
  p.Offset(B::Body).y = height * std::abs(std::sin(s));
}
void Cuffed(Pose& p) {
  // Hands together behind the back, head hanging.
  p.Angles(B::LeftArm) = {28.0f, 0.0f, 14.0f};
  // Outward is positive z for the right arm and negative for the left, so these signs bring both
  // hands inward.
  p.Angles(B::RightArm) = {28.0f, 0.0f, -14.0f};
  p.Angles(B::Head).x = 18.0f;
  p.Angles(B::Spine).x = 6.0f;
}

Pose Idle(float s) {
  Pose p;
  p.Angles(B::Spine).x = 2.0f * std::sin(s);
  // The shift of one radian keeps the head from nodding in time with the spine.
  p.Angles(B::Head).x = 1.5f * std::sin(s + 1.0f);
  p.Angles(B::LeftArm).z = -5.0f - 1.5f * std::sin(s);
  p.Angles(B::RightArm).z = 5.0f + 1.5f * std::sin(s);
  return p;
}

Pose Walk(float s) {
  Pose p;
  Legs(p, s, 25.0f);
  ArmsSwing(p, s, 20.0f);
  p.Angles(B::Spine).x = 3.0f;
  Bob(p, s, 0.02f);
  return p;
}

Pose Run(float s) {
  Pose p;
  Legs(p, s, 45.0f);
  ArmsSwing(p, s, 40.0f);
  p.Angles(B::LeftArm).z = -10.0f;
  p.Angles(B::RightArm).z = 10.0f;
  p.Angles(B::Spine).x = 12.0f;
  Bob(p, s, 0.05f);
  return p;
}

Pose Attack(float phase) {
  // Wind up over the head, strike down in front, come back.
  Pose p;
  // Each ramp stays at 1 once finished, so the terms add up. The right arm reaches -160 at phase
  // 0.35, -60 at 0.55 and 0 at the end. The factors of each bone must keep summing to zero, or the
  // play would not end at rest.
  const float up = Ramp(phase, 0.0f, 0.35f);
  const float strike = Ramp(phase, 0.35f, 0.55f);
  const float back = Ramp(phase, 0.55f, 1.0f);
  p.Angles(B::RightArm).x = -160.0f * up + 100.0f * strike + 60.0f * back;
  p.Angles(B::Spine).x = -6.0f * up + 21.0f * strike - 15.0f * back;
  p.Angles(B::Spine).y = -20.0f * up + 40.0f * strike - 20.0f * back;
  p.Angles(B::LeftArm).x = -20.0f * (up - back);
  return p;
}

Pose Stunned(float seconds) {
  // Flat on the back, arms and legs spread, head rolling.
  Pose p;
  // Body carries the other bones, so the limb angles below are relative to the lying body.
  p.Angles(B::Body).x = -90.0f;
  p.Offset(B::Body).y = -0.8f;
  p.Angles(B::LeftArm).z = -70.0f;
  p.Angles(B::RightArm).z = 70.0f;
  p.Angles(B::LeftLeg).z = -12.0f;
  p.Angles(B::RightLeg).z = 12.0f;
  // Driven by seconds, so the roll keeps its pace, about 3.1 seconds a cycle, whatever the state's
  // length.
  p.Angles(B::Head).y = 15.0f * std::sin(seconds * 2.0f);
  return p;
}

Pose Arrested(float s, bool walking) {
  Pose p;
  if (walking) {
    // The stride and bob of Walk, without ArmsSwing because the hands are held.
    Legs(p, s, 25.0f);
    Bob(p, s, 0.02f);
  } else {
    p.Angles(B::Spine).x = 1.5f * std::sin(s);
  }
  Cuffed(p);
  return p;
}

Pose Sit(float s) {
  Pose p;
  p.Offset(B::Body).y = -0.45f;
  p.Angles(B::LeftLeg).x = -90.0f;
  p.Angles(B::RightLeg).x = -90.0f;
  p.Angles(B::Spine).x = -4.0f + 1.5f * std::sin(s);
  p.Angles(B::LeftArm).x = -30.0f;
  p.Angles(B::RightArm).x = -30.0f;
  return p;
}

Pose Smoke(float phase, float s) {
  // Cigarette to the mouth, a pull, hand down again; the other hand on the hip.
  Pose p = Idle(s);
  // Stays at 1 between phases 0.3 and 0.6, which is the pull; the right arm is then at -130
  // degrees.
  const float lift = Ramp(phase, 0.0f, 0.3f) * (1.0f - Ramp(phase, 0.6f, 1.0f));
  // Assigning the whole vector also replaces the sideways angle that Idle gave the arm.
  p.Angles(B::RightArm) = {-20.0f - 110.0f * lift, 0.0f, -25.0f * lift};
  p.Angles(B::LeftArm) = {-10.0f, 0.0f, -25.0f};
  p.Angles(B::Head).x = -6.0f * lift;
  return p;
}

Pose Spray(float s) {
  // Arm out at the wall, sweeping side to side.
  Pose p;
  p.Angles(B::RightArm) = {-90.0f, 25.0f * std::sin(s), 0.0f};
  p.Angles(B::Spine).y = 8.0f * std::sin(s);
  p.Angles(B::LeftArm).z = -8.0f;
  return p;
}

Pose Fight(float s) {
  // Guard up, alternating punches, twisting into them.
  Pose p;
  p.Angles(B::RightArm).x = -60.0f - 30.0f * Pulse(s);
  // Half a turn later than the right arm, so one fist rests in guard while the other punches.
  p.Angles(B::LeftArm).x = -60.0f - 30.0f * Pulse(s + kTwoPi / 2.0f);
  p.Angles(B::Spine).y = 15.0f * std::sin(s);
  p.Angles(B::LeftLeg).x = -10.0f;
  p.Angles(B::RightLeg).x = 10.0f;
  Bob(p, s * 2.0f, 0.02f);
  return p;
}

Pose Kick(float s) {
  Pose p;
  // One kick per play, highest at phase 0.25; in the second half the leg is down and only the
  // guard shows.
  const float kick = Pulse(s);
  p.Angles(B::RightLeg).x = -80.0f * kick;
  p.Angles(B::Spine).x = -10.0f * kick;
  p.Angles(B::LeftArm).x = -55.0f;
  p.Angles(B::RightArm).x = -55.0f + 25.0f * kick;
  return p;
}

Pose Cry(float seconds) {
  Pose p;
  p.Angles(B::LeftArm) = {-130.0f, 0.0f, 25.0f};
  p.Angles(B::RightArm) = {-130.0f, 0.0f, -25.0f};
  p.Angles(B::Head).x = 20.0f;
  // 18 radians a second is nearly three sobs a second, independent of the play's length.
  p.Angles(B::Spine).x = 10.0f + 3.0f * std::sin(seconds * 18.0f);  // sobbing shoulders
  return p;
}

Pose Salute(float phase) {
  Pose p;
  // Zero at both ends, so the arm starts and finishes at rest.
  const float e = Envelope(phase, 0.2f, 0.2f);
  p.Angles(B::RightArm) = {-140.0f * e, 0.0f, -35.0f * e};
  p.Angles(B::Spine).x = -3.0f * e;
  return p;
}

Pose Cheer(float s) {
  Pose p;
  // Doubling the angle gives two waves per play, between -130 and -170 degrees.
  p.Angles(B::LeftArm).x = -150.0f - 20.0f * std::sin(s * 2.0f);
  p.Angles(B::RightArm).x = -150.0f - 20.0f * std::sin(s * 2.0f);
  Bob(p, s * 2.0f, 0.04f);
  return p;
}

Pose Jump(float phase) {
  // One hop per play: arms flung up and knees tucked at the top.
  Pose p;
  // Half a sine wave: zero at both ends and 1 at phase 0.5, where the body is half a hip height
  // up.
  const float hop = std::sin(3.14159265f * std::clamp(phase, 0.0f, 1.0f));
  p.Offset(B::Body).y = 0.5f * hop;
  p.Angles(B::LeftArm).x = -160.0f * hop;
  p.Angles(B::RightArm).x = -160.0f * hop;
  p.Angles(B::LeftLeg).x = -30.0f * hop;
  p.Angles(B::RightLeg).x = -30.0f * hop;
  return p;
}

// More specific names first: "Running Prisoner" must not read as "Run".
const std::vector<PoseBinding>& DefaultTable() {
  // Built on the first call and kept for the program's life, so spans over it stay valid. The
  // first match wins: "Idle Prisoner" stops at "Prisoner" and never reaches "Idle". A new entry
  // belongs above any shorter pattern it must beat.
  static const std::vector<PoseBinding> table = {
      {"Running Prisoner", PoseKind::ArrestedWalk},
      {"Prisoner", PoseKind::Arrested},
      {"Handcuff", PoseKind::Arrested},
      {"Arrest", PoseKind::Arrested},
      {"Dying", PoseKind::Stunned},
      {"Stun", PoseKind::Stunned},
      {"Attack", PoseKind::Attack},
      {"Strike", PoseKind::Attack},
      {"Kick", PoseKind::Kick},
      {"Fight", PoseKind::Fight},
      {"Smok", PoseKind::Smoke},
      {"Cigar", PoseKind::Smoke},
      {"Spray", PoseKind::Spray},
      {"Graffiti", PoseKind::Spray},
      {"Cry", PoseKind::Cry},
      {"Salute", PoseKind::Salute},
      {"Jump", PoseKind::Jump},
      {"Upgrade", PoseKind::Cheer},
      {"Cheer", PoseKind::Cheer},
      {"Sit", PoseKind::Sit},
      {"Run", PoseKind::Run},
      {"Move", PoseKind::Run},
      {"Walk", PoseKind::Walk},
      {"Idle", PoseKind::Idle},
  };
  return table;
}

}  // namespace

Pose PoseLibrary::Evaluate(PoseKind kind, float phase, float seconds) {
  // A phase outside the range holds the first or last moment of the movement.
  phase = std::clamp(phase, 0.0f, 1.0f);
  const float s = phase * kTwoPi;
  switch (kind) {
    case PoseKind::Idle:
      return Idle(s);
    case PoseKind::Walk:
      return Walk(s);
    case PoseKind::Run:
      return Run(s);
    case PoseKind::Attack:
      return Attack(phase);
    case PoseKind::Stunned:
      return Stunned(seconds);
    case PoseKind::Arrested:
      return Arrested(s, false);
    case PoseKind::ArrestedWalk:
      return Arrested(s, true);
    case PoseKind::Sit:
      return Sit(s);
    case PoseKind::Smoke:
      return Smoke(phase, s);
    case PoseKind::Spray:
      return Spray(s);
    case PoseKind::Fight:
      return Fight(s);
    case PoseKind::Kick:
      return Kick(s);
    case PoseKind::Cry:
      return Cry(seconds);
    case PoseKind::Salute:
      return Salute(phase);
    case PoseKind::Cheer:
      return Cheer(s);
    case PoseKind::Jump:
      return Jump(phase);
  }
  // Reached only by a value that is none of the enumerators.
  return Idle(s);
}

bool PoseLibrary::Matches(std::string_view state, std::string_view pattern) {
  if (pattern == "*") return true;
  // An empty pattern would otherwise be found in every name, so a blank binding picks nothing.
  if (pattern.empty() || pattern.size() > state.size()) return false;
  // tolower is undefined for negative values, which a plain char can hold, hence the cast. Letters
  // are compared byte by byte.
  const auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
  const auto it = std::search(state.begin(), state.end(), pattern.begin(), pattern.end(),
                              [&](char a, char b) { return lower(a) == lower(b); });
  return it != state.end();
}

std::span<const PoseBinding> PoseLibrary::Defaults() {
  return DefaultTable();
}

PoseKind PoseLibrary::ForState(std::string_view state, std::span<const PoseBinding> custom,
                               bool useDefaults) {
  // A custom "*" ends the search here, so any binding after it and the built-in table are not
  // consulted.
  for (const PoseBinding& b : custom)
    if (Matches(state, b.pattern)) return b.pose;
  if (useDefaults)
    for (const PoseBinding& b : DefaultTable())
      if (Matches(state, b.pattern)) return b.pose;
  return PoseKind::Idle;
}

}  // namespace engine
