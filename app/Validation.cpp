#include "app/Validation.h"

#include <exception>

#include "app/EngineSetup.h"
#include "app/GameTypes.h"
#include "criminals/LevelRules.h"
#include "engine/assets/ValidateContent.h"
#include "engine/log/Log.h"

namespace patrol {
namespace {

// Restores the log level when the trial is over, however it ends.
class QuietLog {
 public:
  explicit QuietLog(bool verbose) : saved_(engine::log::GetLevel()) {
    // The trial's own chatter (the navigation bake and so on) is not a finding; warnings are.
    if (!verbose) engine::log::SetLevel(engine::log::Level::Warn);
  }
  ~QuietLog() { engine::log::SetLevel(saved_); }
  QuietLog(const QuietLog&) = delete;
  QuietLog& operator=(const QuietLog&) = delete;

 private:
  engine::log::Level saved_;
};

// Starts the game as Run does and plays its first frame, where the bootstrap, the installers
// and the systems check what the content gave them.
void TryStart(const Options& options, const std::filesystem::path& assets) {
  Options trial = options;
  trial.input.reset();  // validation is about the content, not the joystick
  trial.record.reset();
  auto engine = CreateEngine(trial, assets, std::nullopt);
  engine->LoadSceneNow(0);
  engine->Frame(options.frameTime);
  engine->Quit();
}

}  // namespace

std::vector<std::string> FindContentProblems(const Options& options, const std::filesystem::path& assets) {
  RegisterGameTypes();
  std::vector<std::string> problems = engine::ValidateContent(assets);
  // A broken file would stop the start for the reason already listed.
  if (!problems.empty()) return problems;
  const QuietLog quiet(options.verbose);
  // The level's own rules (regions, criminals, somewhere to run to), each naming its objects;
  // a start would stop at the first of them.
  problems = ValidateLevelContent(assets);
  if (!problems.empty()) return problems;
  try {
    TryStart(options, assets);
  } catch (const std::exception& e) {
    problems.emplace_back(e.what());
  }
  return problems;
}

}  // namespace patrol
