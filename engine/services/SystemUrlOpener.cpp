/*
 * Checks an address, then starts the opener program with it and remembers the child's pid. Nothing
 * blocks on a child: finished ones are collected at the next Open, by an explicit ReapChildren
 * call or in the destructor.
 */
#include "engine/services/SystemUrlOpener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "engine/log/Log.h"
#include "engine/services/UrlCheck.h"

extern char** environ;

namespace engine {

SystemUrlOpener::SystemUrlOpener(std::string program) : program_(std::move(program)) {}

SystemUrlOpener::SystemUrlOpener(std::string program, Spawner spawner)
    : program_(std::move(program)), spawner_(std::move(spawner)) {}

SystemUrlOpener::~SystemUrlOpener() {
  ReapChildren();
}

bool SystemUrlOpener::Open(std::string_view url) {
  ReapChildren();
  const std::string why = UrlRejection(url);
  if (!why.empty()) {
    log::Warn("not opening \"{}\": {}", UrlForLog(url), why);
    return false;
  }
  const std::vector<std::string> argv{program_, std::string(url)};
  // With a spawner installed no pid is recorded, so children_ stays empty.
  const bool started = spawner_ ? spawner_(argv) : SpawnProcess(argv);
  if (!started) log::Warn("could not start {} to open {}", program_, UrlForLog(url));
  return started;
}

bool SystemUrlOpener::SpawnProcess(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  // These pointers refer into argv's strings, which therefore have to stay alive and unchanged
  // until the spawn call returns.
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  // The spawn call finds the end of the arguments by this null entry.
  args.push_back(nullptr);

  // The opener gets no stdin of ours: it must never read the terminal the game runs in.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  pid_t pid = 0;
  // Searches PATH for the program and returns the error number directly, which is why strerror
  // gets rc and not errno.
  const int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) {
    log::Warn("cannot start {}: {}", argv[0], std::strerror(rc));
    return false;
  }
  children_.push_back(pid);
  return true;
}

void SystemUrlOpener::ReapChildren() {
  std::erase_if(children_, [](pid_t pid) {
    int status = 0;
    const pid_t r = ::waitpid(pid, &status, WNOHANG);
    // waitpid gives 0 while the child still runs, which keeps its entry. ECHILD means there is no
    // such child left to wait for, so that pid is dropped too.
    return r == pid || (r < 0 && errno == ECHILD);
  });
}

}  // namespace engine
