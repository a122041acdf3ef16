#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/services/IAnalytics.h"
#include "services/AnalyticsValue.h"

namespace engine {
class Engine;
}

// The one door to the analytics service: custom events with up to three named values and
// level progression (start, complete, fail). With `logs` on, every event is also written to
// the console. Only pairs with a name and a value are sent.
class BrellowHelper : public engine::Component {
 public:
  // The scene's wrapper: the one used before if it still exists, else the first in the scene
  // (switched-off ones too), else a new object named "BrellowHelper" carrying one.
  static BrellowHelper& Instance(engine::Engine& engine);

  bool logs = true;

  void CustomEvent(std::string_view eventName, std::string_view data1 = {}, const AnalyticsValue& value1 = {},
                   std::string_view data2 = {}, const AnalyticsValue& value2 = {},
                   std::string_view data3 = {}, const AnalyticsValue& value3 = {});
  void LevelStart(int level, std::string_view data1 = {}, const AnalyticsValue& value1 = {},
                  std::string_view data2 = {}, const AnalyticsValue& value2 = {}, std::string_view data3 = {},
                  const AnalyticsValue& value3 = {});
  // Both report on the level of the last LevelStart; before any, they are logged as a
  // warning and not sent (there is no level to report on).
  void LevelComplete(std::string_view data1 = {}, const AnalyticsValue& value1 = {},
                     std::string_view data2 = {}, const AnalyticsValue& value2 = {},
                     std::string_view data3 = {}, const AnalyticsValue& value3 = {});
  void LevelFailed(std::string_view data1 = {}, const AnalyticsValue& value1 = {},
                   std::string_view data2 = {}, const AnalyticsValue& value2 = {},
                   std::string_view data3 = {}, const AnalyticsValue& value3 = {});

  // The level the progression events report on ("level3"), none before the first LevelStart.
  const std::optional<std::string>& LevelEvent() const { return levelEvent; }

  ENGINE_FIELDS(engine::Component, logs)

 private:
  struct Pairs {
    std::string_view data1;
    const AnalyticsValue& value1;
    std::string_view data2;
    const AnalyticsValue& value2;
    std::string_view data3;
    const AnalyticsValue& value3;
  };
  // "\n" + data1 + " = " + value1 + ... for the console.
  static std::string ConsoleText(const Pairs& pairs);
  static engine::AnalyticsParams Params(const Pairs& pairs);
  void Log(const std::string& text) const;
  engine::IAnalytics& Sdk() const;

  std::optional<std::string> levelEvent;
};
