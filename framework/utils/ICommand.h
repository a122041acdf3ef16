#pragma once

namespace Morvane {

// An action that can be taken back.
class ICommand {
 public:
  virtual ~ICommand() = default;
  virtual void Execute() = 0;
  virtual void Undo() = 0;
};

}  // namespace Morvane
