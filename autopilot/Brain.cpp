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
    case Goal::Upgrade:
      return "upgrade";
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

std::string_view NameOf(Visit visit) {
  switch (visit) {
    case Visit::None:
      return "none";
    case Visit::Approach:
      return "approach";
    case Visit::Buy:
      return "buy";
    case Visit::Leave:
      return "leave";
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
  strikes_ = 0;
  handOverFirst_ = false;
  visit_ = Visit::None;
  tapped_ = false;
  fruitlessMoney_ = -1;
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
    strikes_ = 0;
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
    if (!target.stunned && ++strikes_ >= STRIKES_BEFORE_HANDING_OVER && sight.carried > 0)
      handOverFirst_ = true;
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

bool Brain::DeliveryDue(const Sight& sight) {
  return sight.carried > 0 && (!sight.StackHasRoom() || sight.atLarge.empty());
}

void Brain::StartLeaving(const Sight& sight, bool bought) {
  visit_ = Visit::Leave;
  tapped_ = false;
  if (bought) ++purchases_;
  fruitlessMoney_ = bought ? -1 : sight.money;
}

bool Brain::VisitUpgradePad(const Sight& sight, Order& order) {
  // Once the plan is met the pad is gone for the day, whatever step the visit was at.
  if (!sight.upgradePad.shown) {
    visit_ = Visit::None;
    return false;
  }
  const glm::vec3 pad = sight.upgradePad.position;
  if (visit_ == Visit::None) {
    // A stack on its way to the cells is handed over first: he stays on the prison pad for it.
    if (DeliveryDue(sight) || !sight.CheapestAffordable() || sight.money == fruitlessMoney_) return false;
    visit_ = Visit::Approach;
    visitFrom_ = sight.officerPosition;
    visitClock_ = -1.0;
    tapped_ = false;
  }
  goal_ = Goal::Upgrade;
  target_.Reset();
  phase_ = Phase::Approach;
  order = {};

  if (visit_ == Visit::Approach) {
    if (!sight.upgradePanelOpen) {
      if (PathFollower::Flat(sight.officerPosition, pad) > STATION_ARRIVE) {
        order = {Order::Kind::Walk, pad, STATION_ARRIVE};
        return true;
      }
      // On the pad: his ring fills while he stands.
      if (visitClock_ < 0.0) visitClock_ = sight.time;
      if (sight.time - visitClock_ <= PANEL_PATIENCE) return true;
      StartLeaving(sight, false);
    } else {
      visit_ = Visit::Buy;
      visitClock_ = sight.time;
    }
  }

  if (visit_ == Visit::Buy) {
    if (!sight.upgradePanelOpen) {
      StartLeaving(sight, false);
    } else if (tapped_) {
      const SeenUpgrade* row = sight.Upgrade(tappedType_);
      if (row && row->level > tappedLevel_) {
        StartLeaving(sight, true);
      } else if (sight.time - visitClock_ > PURCHASE_PATIENCE) {
        StartLeaving(sight, false);
      } else {
        return true;
      }
    } else if (const SeenUpgrade* best = sight.CheapestAffordable(); best && best->buy.pressable) {
      tapped_ = true;
      tappedType_ = best->type;
      tappedLevel_ = best->level;
      visitClock_ = sight.time;
      order = {Order::Kind::Tap, glm::vec3(0.0f), 0.0f, best->buy.at};
      return true;
    } else if (!best || sight.time - visitClock_ > PANEL_PATIENCE) {
      StartLeaving(sight, false);
    } else {
      return true;  // the row's button is not there to press yet
    }
  }

  // Off the pad, back the way he came; straight north if he came from the pad itself.
  glm::vec2 away = PathFollower::Toward(pad, visitFrom_);
  if (PathFollower::Flat(pad, visitFrom_) < 1.0f) away = {0.0f, 1.0f};
  if (PathFollower::Flat(sight.officerPosition, pad) >= LEAVE_DISTANCE - 0.25f) {
    visit_ = Visit::None;
    return false;
  }
  order = {Order::Kind::Walk, pad + glm::vec3(away.x, 0.0f, away.y) * LEAVE_DISTANCE, 0.2f};
  return true;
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
      strikes_ = 0;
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

  if (std::optional<Order> guided = FollowGuide(sight)) {
    // The lesson leads; a visit of its own would fight it for the pad.
    visit_ = Visit::None;
    return *guided;
  }
  if (Order visit; VisitUpgradePad(sight, visit)) return visit;
  // The plan is met: whoever is still carried goes to prison first, then the day ends.
  if (sight.endOfDay.shown)
    return sight.carried > 0 ? Go(Goal::Deliver, sight.station, STATION_ARRIVE)
                             : Go(Goal::EndDay, sight.endOfDay.position, STATION_ARRIVE);
  // On the prison pad he stands until the stack is handed over: it empties only once every
  // prisoner is in a cell.
  if (sight.carried == 0) handOverFirst_ = false;
  if (DeliveryDue(sight) || handOverFirst_) return Go(Goal::Deliver, sight.station, STATION_ARRIVE);
  const SeenCriminal* target = Choose(sight);
  if (!target) {
    goal_ = Goal::Wait;
    return {};
  }
  goal_ = Goal::Chase;
  return Chase(sight, *target);
}

}  // namespace autopilot
