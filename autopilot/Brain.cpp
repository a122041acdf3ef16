#include "autopilot/Brain.h"

#include "autopilot/PathFollower.h"
#include "criminals/EnemyBaseFSM.h"
#include "engine/core/Transform.h"

namespace autopilot {

std::string_view NameOf(Goal goal) {
  switch (goal) {
    case Goal::Wait:
      return "wait";
    case Goal::Chase:
      return "chase";
    case Goal::Deliver:
      return "deliver";
    case Goal::EndDay:
      return "end day";
    case Goal::Collect:
      return "collect";
    case Goal::Guide:
      return "guide";
  }
  return "?";
}

std::string_view NameOf(Phase phase) {
  switch (phase) {
    case Phase::Approach:
      return "approach";
    case Phase::Engage:
      return "engage";
    case Phase::Withdraw:
      return "withdraw";
    case Phase::Handcuff:
      return "handcuff";
  }
  return "?";
}

void Brain::Reset() {
  goal_ = Goal::Wait;
  phase_ = Phase::Approach;
  target_.Reset();
  closeSince_ = -1.0;
  withdrawUntil_ = 0.0;
  nextRetarget_ = 0.0;
  nextTap_ = 0.0;
}

const SeenCriminal* Brain::Find(const Sight& sight, const EnemyBaseFSM* criminal) const {
  if (!criminal) return nullptr;
  for (const SeenCriminal& seen : sight.atLarge)
    if (seen.criminal == criminal) return &seen;
  return nullptr;
}

const SeenCriminal* Brain::Choose(const Sight& sight) {
  // A stunned criminal cannot be struck again; the one being handcuffed is the officer's.
  const SeenCriminal* current = Find(sight, target_.Get());
  if (current && current->stunned) current = nullptr;
  if (current && (phase_ != Phase::Approach || sight.time < nextRetarget_)) return current;
  nextRetarget_ = sight.time + RETARGET_SECONDS;

  const SeenCriminal* nearest = nullptr;
  float best = 0.0f;
  for (const SeenCriminal& seen : sight.atLarge) {
    if (seen.stunned) continue;
    const float d = PathFollower::Flat(sight.officerPosition, seen.position);
    if (!nearest || d < best) {  // ties keep the earlier one in the list
      nearest = &seen;
      best = d;
    }
  }
  if (current && nearest && nearest != current &&
      best >= SWITCH_SHARE * PathFollower::Flat(sight.officerPosition, current->position))
    return current;
  if (nearest != current) {
    target_ = nearest ? nearest->criminal : nullptr;
    phase_ = Phase::Approach;
    closeSince_ = -1.0;
  }
  return nearest;
}

Order Brain::BackOff(const Sight& sight, const glm::vec3& from) {
  phase_ = Phase::Withdraw;
  withdrawUntil_ = sight.time + WITHDRAW_SECONDS;
  closeSince_ = -1.0;
  return {Order::Kind::StepBack, from, 0.0f};
}

Order Brain::Chase(const Sight& sight, const SeenCriminal& target) {
  const float d = PathFollower::Flat(sight.officerPosition, target.position);
  if (phase_ == Phase::Engage || phase_ == Phase::Handcuff) {
    // The strike is over and the criminal still stands: a touch that goes on starts no new
    // attack, so step off and touch again.
    phase_ = Phase::Approach;
    if (!target.stunned && d < WITHDRAW_DISTANCE) return BackOff(sight, target.position);
  }
  if (phase_ == Phase::Withdraw) {
    if (d < WITHDRAW_DISTANCE && sight.time < withdrawUntil_)
      return {Order::Kind::StepBack, target.position, 0.0f};
    phase_ = Phase::Approach;
    closeSince_ = -1.0;
  }
  if (d <= TOUCH_DISTANCE) {
    if (closeSince_ < 0.0) {
      closeSince_ = sight.time;
    } else if (sight.time - closeSince_ >= TOUCH_PATIENCE) {
      return BackOff(sight, target.position);
    }
  } else {
    closeSince_ = -1.0;
  }
  // Right up to it: the touch is what starts the attack.
  return {Order::Kind::Walk, target.position, 0.0f};
}

Order Brain::Go(Goal goal, const glm::vec3& point, float arrive) {
  goal_ = goal;
  target_.Reset();
  phase_ = Phase::Approach;
  return {Order::Kind::Walk, point, arrive};
}

std::optional<Order> Brain::FollowGuide(const Sight& sight) {
  const SeenGuide& guide = sight.guide;
  if (!guide.shown) return std::nullopt;
  if (guide.criminal) {
    // A full stack strikes nobody: the prisoners go in first.
    const SeenCriminal* seen = Find(sight, guide.criminal);
    if (!sight.StackHasRoom() || !seen || seen->stunned) return std::nullopt;
    if (target_.Get() != guide.criminal) {
      target_ = guide.criminal;
      phase_ = Phase::Approach;
      closeSince_ = -1.0;
    }
    goal_ = Goal::Guide;
    return Chase(sight, *seen);
  }
  // Prisoners go to the prison before anywhere else the arrow shows.
  if (sight.carried > 0 && guide.zone != ZoneType::Prison) return std::nullopt;
  if (guide.zone == ZoneType::Upgrade) {
    // A lesson it cannot pay for would keep it on the pad all day.
    if (!guide.lessonAffordable) return std::nullopt;
    if (guide.lessonButton.pressable) {
      goal_ = Goal::Guide;
      if (sight.time < nextTap_) return Order{};
      nextTap_ = sight.time + TAP_AGAIN_SECONDS;
      return Order{Order::Kind::Tap, glm::vec3(0.0f), 0.0f, guide.lessonButton.at};
    }
  }
  return Go(Goal::Guide, guide.position, STATION_ARRIVE);
}

Order Brain::Decide(const Sight& sight) {
  if (sight.dayOver) {
    // The city is done with for today: the result screen's button is all there is to press,
    // once it is shown.
    goal_ = Goal::Collect;
    target_.Reset();
    if (sight.collect.pressable) return {Order::Kind::Tap, glm::vec3(0.0f), 0.0f, sight.collect.at};
    return {};
  }
  if (!sight.officer) {
    Reset();
    return {};
  }
  if (const EnemyBaseFSM* t = target_.Get();
      t && t->IsArrested() && sight.activity != OfficerActivity::Arresting) {
    ++arrests_;
    target_.Reset();
    phase_ = Phase::Approach;
  }

  switch (sight.activity) {
    case OfficerActivity::Absent:
    case OfficerActivity::Starting:
      return {};
    case OfficerActivity::Arresting:
      // His arrest state walks him to the criminal and does not read the stick.
      goal_ = Goal::Chase;
      phase_ = Phase::Handcuff;
      if (sight.engaged) target_ = sight.engaged;
      return {};
    case OfficerActivity::Attacking:
      // He strikes while walking; keep him on the criminal so the touch lasts to the blow.
      goal_ = Goal::Chase;
      phase_ = Phase::Engage;
      if (sight.engaged) target_ = sight.engaged;
      if (const EnemyBaseFSM* t = target_.Get()) return {Order::Kind::Push, t->transform().position(), 0.0f};
      return {};
    case OfficerActivity::Idle:
    case OfficerActivity::Moving:
      break;
  }

  if (std::optional<Order> guided = FollowGuide(sight)) return *guided;
  // The plan is met: whoever is still carried goes to prison first, then the day ends.
  if (sight.endOfDay.shown)
    return sight.carried > 0 ? Go(Goal::Deliver, sight.station, STATION_ARRIVE)
                             : Go(Goal::EndDay, sight.endOfDay.position, STATION_ARRIVE);
  // On the prison pad he stands until the stack is handed over: it empties only once every
  // prisoner is in a cell.
  if (!sight.StackHasRoom() || (sight.atLarge.empty() && sight.carried > 0))
    return Go(Goal::Deliver, sight.station, STATION_ARRIVE);
  const SeenCriminal* target = Choose(sight);
  if (!target) {
    goal_ = Goal::Wait;
    return {};
  }
  goal_ = Goal::Chase;
  return Chase(sight, *target);
}

}  // namespace autopilot
