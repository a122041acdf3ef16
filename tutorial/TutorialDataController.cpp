#include "tutorial/TutorialDataController.h"

#include <variant>

#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "framework/records/SaveExtension.h"

namespace Snippets::Tutorial {

TutorialDataController::TutorialDataController(engine::Prefs& prefs, Clock::time_point now) : prefs_(prefs) {
  if (prefs_.HasKey(saveKey)) {
    // Measured before it is read: a huge value costs nothing to refuse.
    const std::optional<std::size_t> size = prefs_.StringSize(saveKey);
    std::variant<TutorialData, std::string> stored;
    if (!size) {
      stored = std::string("it is not a text");
    } else if (*size > TutorialData::MAX_STORED_SIZE) {
      stored = std::to_string(*size) + " bytes is too long for a record";
    } else {
      stored = TutorialData::FromJson(prefs_.GetString(saveKey));
    }
    if (auto* record = std::get_if<TutorialData>(&stored)) {
      data = std::move(*record);
    } else {
      // Losing the player's progress silently would be worse than showing the lessons again:
      // the text is kept for whoever wants to look at it, and nothing counts as finished.
      Morvane::SaveExtension::KeepUnreadable(prefs_, saveKey, std::get<std::string>(stored), now);
    }
  }
  nodesMap.insert(data.CompletedNodes.begin(), data.CompletedNodes.end());
}

bool TutorialDataController::HasKey(std::string_view key) const {
  return nodesMap.contains(std::string(key));
}

void TutorialDataController::CompleteNode(const std::string& key) {
  engine::log::Info("Node with key: " + key + " completed");
  data.CompletedNodes.push_back(key);
  nodesMap.insert(key);
  Save();
}

void TutorialDataController::Reset() {
  data.CompletedNodes.clear();
  nodesMap.clear();
}

void TutorialDataController::Save() {
  prefs_.SetString(saveKey, data.ToJson());
}

}  // namespace Snippets::Tutorial
