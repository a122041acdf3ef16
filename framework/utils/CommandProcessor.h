#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "framework/utils/ICommand.h"

namespace Morvane {

// Runs commands and takes them back oldest first.
class CommandProcessor {
 public:
  // `maxCount` sizes the queue up front; it is a hint, not a limit.
  explicit CommandProcessor(int maxCount);

  // Queues the command, then executes it.
  void Process(std::unique_ptr<ICommand> command);
  // Takes the oldest command off the queue and undoes it; nothing when the queue is empty.
  void Undo();

  std::size_t Count() const { return commands_.size(); }

 private:
  std::vector<std::unique_ptr<ICommand>> commands_;
};

}  // namespace Morvane
