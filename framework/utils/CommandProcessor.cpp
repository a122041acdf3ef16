/*
 * Owns the commands it has run and undoes them first in, first out: after A then B, Undo reverts
 * A.
 */
#include "framework/utils/CommandProcessor.h"

#include <utility>

namespace Morvane {

CommandProcessor::CommandProcessor(int maxCount) {
  if (maxCount > 0) commands_.reserve(static_cast<std::size_t>(maxCount));
}

void CommandProcessor::Process(std::unique_ptr<ICommand> command) {
  if (!command) return;
  commands_.push_back(std::move(command));
  // Already queued, the command remains undoable even if Execute throws.
  commands_.back()->Execute();
}

void CommandProcessor::Undo() {
  if (commands_.empty()) return;
  std::unique_ptr<ICommand> oldest = std::move(commands_.front());
  commands_.erase(commands_.begin());
  oldest->Undo();
}

}  // namespace Morvane
