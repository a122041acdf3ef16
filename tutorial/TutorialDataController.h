#pragma once
#include <chrono>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "tutorial/TutorialData.h"

namespace engine {
class Prefs;
}

namespace Snippets::Tutorial {

// Remembers across launches which tutorial nodes are finished, in one stored preference.
class TutorialDataController {
 public:
  using Clock = std::chrono::system_clock;
  static constexpr std::string_view saveKey = "TutorialDataController";

  // Loads the stored record, or starts an empty one when there is none. A stored text that
  // is not the record is kept aside (as damaged saves are) and the tutorial starts afresh.
  explicit TutorialDataController(engine::Prefs& prefs, Clock::time_point now = Clock::now());

  const std::vector<std::string>& CompletedNodes() const { return data.CompletedNodes; }
  bool HasKey(std::string_view key) const;
  // Logs it, appends it to the finished nodes and saves.
  void CompleteNode(const std::string& key);
  // Forgets every finished node, without saving.
  void Reset();
  // Writes the record under saveKey.
  void Save();

 private:
  engine::Prefs& prefs_;
  TutorialData data;
  std::unordered_set<std::string> nodesMap;
};

}  // namespace Snippets::Tutorial
