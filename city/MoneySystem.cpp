#include "city/MoneySystem.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Engine.h"
#include "engine/signals/SignalBus.h"
#include "framework/bootstrap/Bootstrap.h"
#include "framework/signals/MoneyAddSignal.h"

namespace {

// The amount in whole coins, cut toward zero. Amounts beyond what a balance can hold count
// as the most it can hold, and an amount that is not a number adds nothing.
std::int64_t WholeCoins(float money) {
  if (std::isnan(money)) return 0;
  constexpr double kMost = std::numeric_limits<std::int32_t>::max();
  const double cut = std::trunc(static_cast<double>(money));
  if (cut >= kMost) return static_cast<std::int64_t>(kMost);
  if (cut <= -kMost) return -static_cast<std::int64_t>(kMost);
  return static_cast<std::int64_t>(cut);
}

}  // namespace

void MoneySystem::OnInit() {
  if (!player->IsFirstOpenGame) AddMoney(START_MONEY);
  UpdateUI(player->Money);
  engine().Module<engine::SignalBus>().Get<MoneyAddSignal>().AddListener(this, &MoneySystem::AddMoney, 0);
  subscribed_ = true;
}

void MoneySystem::OnDestroy() {
  // A bus that was cleared at restart has forgotten us already; asking would make a new signal.
  auto& bus = engine().Module<engine::SignalBus>();
  if (subscribed_ && bus.Has<MoneyAddSignal>())
    bus.Get<MoneyAddSignal>().RemoveListener(this, &MoneySystem::AddMoney);
  subscribed_ = false;
}

void MoneySystem::AddMoney(float money) {
  // Worked out wide, so a large income cannot wrap the balance round to a debt.
  std::int64_t balance = static_cast<std::int64_t>(player->Money) + WholeCoins(money);
  if (balance < 0) balance = 0;
  if (balance > std::numeric_limits<std::int32_t>::max()) balance = std::numeric_limits<std::int32_t>::max();
  player->Money = static_cast<std::int32_t>(balance);
  UpdateUI(player->Money);
  if (Morvane::Bootstrap* bootstrap = Morvane::Bootstrap::Instance(engine())) bootstrap->SaveGame();
}

void MoneySystem::UpdateUI(std::int32_t money) {
  if (engine::UIText* text = screen ? screen->Money() : nullptr) text->SetText(std::to_string(money));
}
