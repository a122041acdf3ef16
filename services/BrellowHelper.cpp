/*
 * Sends custom and level events to the engine's analytics service, printing them to the log first
 * when logs is set. Each sender packs its three optional name and value arguments into a Pairs;
 * ConsoleText shows them all for the log, while Params keeps just those to be sent. LevelStart
 * stores the level's name in levelEvent, and LevelComplete and LevelFailed report under that name.
 */
#include "services/BrellowHelper.h"

#include <typeindex>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/services/Services.h"
#include "framework/utils/SingletonRegistry.h"

// Tries the registry, then the scene, and creates a new object only when both have none. A
// component already in the scene is preferred because it carries its own logs setting and
// levelEvent.
BrellowHelper& BrellowHelper::Instance(engine::Engine& engine) {
  auto& registry = engine.Module<Morvane::SingletonRegistry>();
  const std::type_index type(typeid(BrellowHelper));
  // The cast checks nothing at run time, so whatever is registered under this type must really be
  // a BrellowHelper.
  if (auto* cached = static_cast<BrellowHelper*>(registry.Get(type))) return *cached;
  BrellowHelper* found = engine.scene().FindObjectOfType<BrellowHelper>(true);
  if (!found) found = &engine.scene().CreateGameObject("BrellowHelper").AddComponent<BrellowHelper>();
  registry.Set(type, found);
  return *found;
}

// The empty first name alone selects the bare call. A first name with an absent value still takes
// the other branch, where Params drops that pair.
void BrellowHelper::CustomEvent(std::string_view eventName, std::string_view data1,
                                const AnalyticsValue& value1, std::string_view data2,
                                const AnalyticsValue& value2, std::string_view data3,
                                const AnalyticsValue& value3) {
  const Pairs pairs{data1, value1, data2, value2, data3, value3};
  if (logs) Log("=== BrellowSDK CustomEvent: " + std::string(eventName) + ConsoleText(pairs));
  // Without a first name the event goes out bare, even when later pairs are filled.
  if (data1.empty())
    Sdk().CustomEvent(eventName);
  else
    Sdk().CustomEvent(eventName, Params(pairs));
}

void BrellowHelper::LevelStart(int level, std::string_view data1, const AnalyticsValue& value1,
                               std::string_view data2, const AnalyticsValue& value2, std::string_view data3,
                               const AnalyticsValue& value3) {
  const Pairs pairs{data1, value1, data2, value2, data3, value3};
  // Replaces the earlier name even if that level never ended, so after LevelStart(3) results count
  // for "level3" until the next start.
  levelEvent = "level" + std::to_string(level);
  if (logs) Log("=== BrellowSDK ProgressionStart: level" + std::to_string(level) + ConsoleText(pairs));
  Sdk().LevelStart(*levelEvent, Params(pairs));
}

void BrellowHelper::LevelComplete(std::string_view data1, const AnalyticsValue& value1,
                                  std::string_view data2, const AnalyticsValue& value2,
                                  std::string_view data3, const AnalyticsValue& value3) {
  const Pairs pairs{data1, value1, data2, value2, data3, value3};
  if (logs) Log("=== BrellowSDK ProgressionComplete: " + ConsoleText(pairs));
  // The log line above appears even when nothing is sent. levelEvent is not cleared after sending,
  // so a second call reports the same level again.
  if (!levelEvent) {
    engine::log::Warn("BrellowHelper: level complete reported before any level start; not sent");
    return;
  }
  Sdk().LevelComplete(*levelEvent, Params(pairs));
}

void BrellowHelper::LevelFailed(std::string_view data1, const AnalyticsValue& value1, std::string_view data2,
                                const AnalyticsValue& value2, std::string_view data3,
                                const AnalyticsValue& value3) {
  const Pairs pairs{data1, value1, data2, value2, data3, value3};
  if (logs) Log("=== BrellowSDK ProgressionFailed: " + ConsoleText(pairs));
  if (!levelEvent) {
    engine::log::Warn("BrellowHelper: level failed reported before any level start; not sent");
    return;
  }
  Sdk().LevelFail(*levelEvent, Params(pairs));
}

// Unused pairs are printed too, as a bare " = " line, because Text() is empty for an absent value.
std::string BrellowHelper::ConsoleText(const Pairs& p) {
  return "\n" + std::string(p.data1) + " = " + p.value1.Text() + "\n" + std::string(p.data2) + " = " +
         p.value2.Text() + "\n" + std::string(p.data3) + " = " + p.value3.Text();
}

// A pair needs both a name and a value to be kept, and the order stays. Empty text still counts as
// a value: AnalyticsValue("") is sent, a default-made one is not.
engine::AnalyticsParams BrellowHelper::Params(const Pairs& p) {
  engine::AnalyticsParams params;
  auto add = [&params](std::string_view name, const AnalyticsValue& value) {
    if (!name.empty() && value.HasValue()) params.emplace_back(std::string(name), value.Text());
  };
  add(p.data1, p.value1);
  add(p.data2, p.value2);
  add(p.data3, p.value3);
  return params;
}

void BrellowHelper::Log(const std::string& text) const {
  engine::log::Info(text);
}

// Looked up on each use, so no pointer to the service is kept here that could outlive it.
engine::IAnalytics& BrellowHelper::Sdk() const {
  return engine().Module<engine::Services>().Analytics();
}
