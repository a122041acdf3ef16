// save_kill: kills the game with SIGKILL at random moments while it saves, and after every kill
// checks what the next launch would find: the store passes PRAGMA integrity_check, the record
// loads, it is no older than the last save that had returned, and no field of it belongs to
// another save. The store is kept from kill to kill, as a player's would be.
//
//   save_kill --cycles N --work DIR --assets DIR [--seed S]   the checker (store in DIR/data)
//   save_kill --writer --data-dir DIR --assets DIR            the game saving (SaveWriter.h)
//
// Each cycle starts a writer; one cycle in four kills it at a random moment of its start (store
// opened, recovered, record loaded), the others a random moment after its first save, when it
// does nothing but save. Exit 0 when every cycle passed, 1 at the first that did not (the store
// is left in DIR/data, the copy that failed in DIR/check, for a look).
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <random>
#include <string>

#include "SaveWriter.h"
#include "StoreCheck.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

struct Writer {
  pid_t pid = -1;
  int out = -1;  // its standard output
};

Writer StartWriter(const fs::path& dataDir, const fs::path& assets) {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  const pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    ::dup2(fds[1], STDOUT_FILENO);
    const std::string data = dataDir.string();
    const std::string content = assets.string();
    ::execl("/proc/self/exe", "save_kill", "--writer", "--data-dir", data.c_str(), "--assets",
            content.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  ::close(fds[1]);
  return {pid, fds[0]};
}

// Reads the writer's lines until `deadline`, or until its first line when `untilFirst`.
class Lines {
 public:
  explicit Lines(int fd) : fd_(fd) {}

  // False when the output ended (the writer is gone).
  bool ReadUntil(Clock::time_point deadline, bool untilFirst) {
    while (!(untilFirst && count_ > 0)) {
      const auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now()).count();
      if (left <= 0) return true;
      pollfd p{fd_, POLLIN, 0};
      if (::poll(&p, 1, static_cast<int>(left)) <= 0) continue;
      if (!ReadSome()) return false;
    }
    return true;
  }
  void ReadToEnd() {
    while (ReadSome()) {
    }
  }
  std::int64_t Count() const { return count_; }
  std::optional<std::int32_t> First() const { return first_; }
  // True when the writer skipped a number or repeated one.
  bool Gap() const { return gap_; }
  std::optional<std::int32_t> Last() const { return last_; }

 private:
  bool ReadSome() {
    char buffer[4096];
    const ssize_t n = ::read(fd_, buffer, sizeof buffer);
    if (n <= 0) return n < 0 && errno == EINTR;
    for (ssize_t i = 0; i < n; ++i) {
      if (buffer[i] != '\n') {
        partial_ += buffer[i];
        continue;
      }
      const auto sequence = static_cast<std::int32_t>(std::stol(partial_));
      if (last_ && sequence != *last_ + 1) gap_ = true;
      if (!first_) first_ = sequence;
      last_ = sequence;
      partial_.clear();
      ++count_;
    }
    return true;
  }

  int fd_;
  std::string partial_;  // a line cut by the kill is no save that returned
  std::int64_t count_ = 0;
  std::optional<std::int32_t> first_;
  std::optional<std::int32_t> last_;
  bool gap_ = false;
};

struct Totals {
  int cycles = 0;
  int whileSaving = 0;  // killed after at least one save of that run had returned
  std::int64_t saves = 0;
};

int Check(int cycles, const fs::path& work, const fs::path& assets, std::uint64_t seed) {
  // Only our own folders are emptied: --work may name a folder that holds other things.
  const fs::path data = work / "data";
  fs::remove_all(data);
  fs::create_directories(work);
  const fs::path store = data / "patrol.db";
  std::mt19937_64 random(seed);
  Totals totals;
  std::int32_t base = 0;  // the stored save each writer starts from; 0 for none
  for (int cycle = 1; cycle <= cycles; ++cycle) {
    const bool duringStart = std::uniform_int_distribution<int>(0, 3)(random) == 0;
    const milliseconds delay(std::uniform_int_distribution<int>(0, duringStart ? 15 : 30)(random));
    const Writer writer = StartWriter(data, assets);
    Lines lines(writer.out);
    bool alive = true;
    if (!duringStart) alive = lines.ReadUntil(Clock::now() + std::chrono::seconds(30), true);
    if (alive) alive = lines.ReadUntil(Clock::now() + delay, false);
    ::kill(writer.pid, SIGKILL);
    lines.ReadToEnd();
    ::close(writer.out);
    int status = 0;
    ::waitpid(writer.pid, &status, 0);
    if (!(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)) {
      std::fprintf(stderr, "save_kill: cycle %d: the writer ended by itself (status %d) before the kill\n",
                   cycle, status);
      return 1;
    }
    const char* when = duringStart ? "while starting" : "while saving";
    // The writer loaded the stored record through the game's own path and numbers on from it.
    if (lines.Gap() || (lines.First() && *lines.First() != base + 1)) {
      std::fprintf(stderr, "save_kill: cycle %d: the writer did not number on from save %d\n", cycle, base);
      return 1;
    }

    const savekill::StoreState state = savekill::CheckStore(store, work / "check");
    if (!state.problem.empty()) {
      std::fprintf(stderr, "save_kill: cycle %d, killed %s: %s\n", cycle, when, state.problem.c_str());
      return 1;
    }
    // At least the last save that had returned; at most the one after it, which may have
    // committed just before the kill.
    const std::int32_t returned = lines.Last().value_or(base);
    const std::int32_t stored = state.stored.value_or(0);
    if (stored < returned) {
      std::fprintf(stderr,
                   "save_kill: cycle %d, killed %s: save %d had returned but the store holds %d (lost)\n",
                   cycle, when, returned, stored);
      return 1;
    }
    if (stored > returned + 1) {
      std::fprintf(stderr, "save_kill: cycle %d: the store holds save %d, but only %d had begun\n", cycle,
                   stored, returned + 1);
      return 1;
    }
    base = stored;
    ++totals.cycles;
    if (lines.Count() > 0) ++totals.whileSaving;
    totals.saves += lines.Count();
  }
  std::printf(
      "save_kill: %d kills (seed %llu): %d while saving, after %lld saves in all, %d while starting; "
      "0 lost, 0 torn, integrity ok after every kill\n",
      totals.cycles, static_cast<unsigned long long>(seed), totals.whileSaving,
      static_cast<long long>(totals.saves), totals.cycles - totals.whileSaving);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  bool writer = false;
  int cycles = 200;
  std::uint64_t seed = 1;
  std::string work;
  std::string dataDir;
  std::string assets;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--writer") {
      writer = true;
    } else if (arg == "--cycles" && hasValue) {
      cycles = std::stoi(argv[++i]);
    } else if (arg == "--seed" && hasValue) {
      seed = std::stoull(argv[++i]);
    } else if (arg == "--work" && hasValue) {
      work = argv[++i];
    } else if (arg == "--data-dir" && hasValue) {
      dataDir = argv[++i];
    } else if (arg == "--assets" && hasValue) {
      assets = argv[++i];
    } else {
      std::fprintf(stderr, "usage: save_kill --cycles N --work DIR --assets DIR [--seed S]\n");
      return 2;
    }
  }
  if (assets.empty() || (writer ? dataDir.empty() : work.empty() || cycles < 1)) {
    std::fprintf(stderr, "usage: save_kill --cycles N --work DIR --assets DIR [--seed S]\n");
    return 2;
  }
  if (writer) return savekill::RunWriter(dataDir, assets);
  return Check(cycles, work, assets, seed);
}
