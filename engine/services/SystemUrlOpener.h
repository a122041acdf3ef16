#pragma once
#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/services/IUrlOpener.h"

namespace engine {

// Opens checked http(s) addresses with the desktop's opener (`xdg-open URL`). The program
// is started directly with an argument vector, never through a shell, so nothing in the
// address is interpreted; the address always begins with "http", so it cannot pass as an
// option either. The game does not wait for the browser.
class SystemUrlOpener final : public IUrlOpener {
 public:
  // Starts a program from its argument vector; true when it was started.
  using Spawner = std::function<bool(const std::vector<std::string>& argv)>;

  explicit SystemUrlOpener(std::string program = "xdg-open");
  // For tests: the same checks, with the start of the program replaced.
  SystemUrlOpener(std::string program, Spawner spawner);
  ~SystemUrlOpener() override;
  SystemUrlOpener(const SystemUrlOpener&) = delete;
  SystemUrlOpener& operator=(const SystemUrlOpener&) = delete;

  bool Open(std::string_view url) override;

  // Children started and not yet seen to exit.
  std::size_t RunningChildren() const { return children_.size(); }
  // Collects children that have exited (no waiting), so none lingers as a zombie.
  void ReapChildren();

 private:
  bool SpawnProcess(const std::vector<std::string>& argv);

  std::string program_;
  Spawner spawner_;
  std::vector<pid_t> children_;
};

}  // namespace engine
