#pragma once

namespace Morvane {

// An ordered start-up step of a scene.
class IInstaller {
 public:
  virtual ~IInstaller() = default;
  virtual int Order() const = 0;
  virtual void Process() = 0;
};

}  // namespace Morvane
