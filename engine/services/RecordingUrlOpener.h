#pragma once
#include <string>
#include <vector>

#include "engine/services/IUrlOpener.h"

namespace engine {

// The opener for headless runs and tests: applies the same checks as the system opener and
// keeps the addresses it would have opened, without starting anything.
class RecordingUrlOpener final : public IUrlOpener {
 public:
  bool Open(std::string_view url) override;

  const std::vector<std::string>& Opened() const { return opened_; }
  const std::vector<std::string>& Refused() const { return refused_; }

 private:
  std::vector<std::string> opened_;
  std::vector<std::string> refused_;
};

}  // namespace engine
