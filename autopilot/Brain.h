#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "autopilot/Sight.h"
#include "engine/core/Handle.h"

class EnemyBaseFSM;

namespace autopilot {

// What the autopilot is after: nothing to do; a criminal; the prison with the stack; an
// upgrade on its pad; the end of the day on its pad; the day's reward on the result screen;
// where the tutorial leads.
enum class Goal : std::uint8_t { Wait, Chase, Deliver, Upgrade, EndDay, Collect, Guide };
// How a chase stands: walking up, striking, backing off to touch again, handcuffing.
enum class Phase : std::uint8_t { Approach, Engage, Withdraw, Handcuff };
// How a visit to the upgrade pad stands: walking there and waiting for the panel, buying,
// walking off again.
enum class Visit : std::uint8_t { None, Approach, Buy, Leave };
std::string_view NameOf(Goal goal);
std::string_view NameOf(Phase phase);
std::string_view NameOf(Visit visit);

// What the hand on the stick does this frame.
struct Order {
  enum class Kind : std::uint8_t {
    Release,   // let go
    Walk,      // along the mesh to `point`, stopping within `arrive`
    Push,      // straight at `point`
    StepBack,  // straight away from `point`
    Tap,       // let go of the stick and tap the screen at `screen`
  };
  Kind kind = Kind::Release;
  glm::vec3 point{0.0f};
  float arrive = 0.0f;
  glm::vec2 screen{0.0f};  // pixels, origin bottom-left, y up
};

// The goal layer: from what the scene shows, decides what to go for. It catches the nearest
// criminal at large while the stack has room and takes a full stack (or the last prisoners,
// once nobody is left) to the station, standing on the prison pad until the stack is handed
// over. While the upgrade pad is there and money covers an upgrade it goes to the pad, buys
// the cheapest it can afford with a tap on that row's button, and walks off again. Once the
// plan is met it walks onto the end-of-day pad, and on the result screen it presses the button
// that collects the day. It holds no randomness, so a seeded game plays the same way every
// time. On a first launch it follows the tutorial first: it goes where
// the guiding arrow points, catching the criminal the arrow shows and pressing the button the
// upgrade lesson highlights.
class Brain {
 public:
  // A touch starts an attack only when it begins; one that lasts this long without an attack
  // is broken off and made again.
  static constexpr float TOUCH_DISTANCE = 1.2f;
  static constexpr double TOUCH_PATIENCE = 0.5;
  // Backing off ends this far from the criminal, or after this long.
  static constexpr float WITHDRAW_DISTANCE = 2.2f;
  static constexpr double WITHDRAW_SECONDS = 0.6;
  // The nearest criminal is looked for again this often during a chase, and taken only when
  // it is clearly nearer than the one chased, so two at similar distance do not make the
  // officer dither.
  static constexpr double RETARGET_SECONDS = 0.5;
  static constexpr float SWITCH_SHARE = 0.7f;
  // Standing this near the pad's centre is standing on it.
  static constexpr float STATION_ARRIVE = 0.5f;
  // On the upgrade pad this long without its panel opening, or with the panel open and nothing
  // to tap, the visit is given up; a tap that has bought nothing this long after is too.
  static constexpr double PANEL_PATIENCE = 3.0;
  static constexpr double PURCHASE_PATIENCE = 1.0;
  // Off the upgrade pad means this far from its centre, back the way he came: its square is
  // 3 m a side and he is half a metre wide.
  static constexpr float LEAVE_DISTANCE = 3.0f;
  // A highlighted button that did not take is pressed again after this long.
  static constexpr double TAP_AGAIN_SECONDS = 0.5;
  // Strikes at one criminal that leave him standing: the toughest take two blows of the first
  // bat, so a third means something breaks the strike off before its blow lands. Prisoners
  // close behind the officer do that (their touch ending calls off his attack) when he darts
  // about a cornered criminal; with them handed over first, nobody is behind him.
  static constexpr std::int32_t STRIKES_BEFORE_HANDING_OVER = 3;

  Order Decide(const Sight& sight);
  // Starts over (a new scene): no target, nothing counted as being under way.
  void Reset();

  Goal goal() const { return goal_; }
  Phase phase() const { return phase_; }
  EnemyBaseFSM* target() const { return target_.Get(); }
  Visit visit() const { return visit_; }
  // Whether the next decision may tap a row of the upgrade panel, so the buttons are worth
  // looking for: on the way to the pad or on it, before a tap.
  bool WantsUpgradeButtons() const { return (visit_ == Visit::Approach || visit_ == Visit::Buy) && !tapped_; }
  // Arrests it saw complete on its own targets.
  std::int32_t arrests() const { return arrests_; }
  // Upgrades it saw bought by its own taps.
  std::int32_t purchases() const { return purchases_; }

 private:
  const SeenCriminal* Find(const Sight& sight, const EnemyBaseFSM* criminal) const;
  const SeenCriminal* Choose(const Sight& sight);
  Order Chase(const Sight& sight, const SeenCriminal& target);
  Order Go(Goal goal, const glm::vec3& point, float arrive);
  // A full stack, or prisoners and nobody left to catch: time for the prison.
  static bool DeliveryDue(const Sight& sight);
  // The upgrade pad's visit, if one is under way or due; false leaves the frame to the rest.
  bool VisitUpgradePad(const Sight& sight, Order& order);
  void StartLeaving(const Sight& sight, bool bought);
  // Where the tutorial leads, when the arrow is out and following it makes sense now.
  std::optional<Order> FollowGuide(const Sight& sight);
  Order BackOff(const Sight& sight, const glm::vec3& from);

  Goal goal_ = Goal::Wait;
  Phase phase_ = Phase::Approach;
  engine::Handle<EnemyBaseFSM> target_;
  double closeSince_ = -1.0;
  double withdrawUntil_ = 0.0;
  double nextRetarget_ = 0.0;
  std::int32_t arrests_ = 0;
  std::int32_t strikes_ = 0;    // at the target, that left him standing
  bool handOverFirst_ = false;  // the prisoners go to the prison before the next strike

  Visit visit_ = Visit::None;
  glm::vec3 visitFrom_{0.0f};  // where he set off for the pad
  double visitClock_ = -1.0;   // when the step under way began to wait
  bool tapped_ = false;
  UpgradeType tappedType_ = UpgradeType::Stack;
  std::int32_t tappedLevel_ = 0;
  // The money when a visit last ended without buying: no visit again until it changes, so a
  // pad that will not sell is not walked to all day.
  std::int32_t fruitlessMoney_ = -1;
  std::int32_t purchases_ = 0;
  double nextTap_ = 0.0;
};

}  // namespace autopilot
