#pragma once
#include <memory>
#include <mutex>
#include <vector>

#include <spdlog/sinks/base_sink.h>

namespace engine::log {

class Capture;

// Fans every written line out to the Captures alive right now. While any is alive the console
// sink is muted: errors a test provokes on purpose should not read like failures in its output.
class CaptureSink final : public spdlog::sinks::base_sink<std::mutex> {
 public:
  explicit CaptureSink(std::shared_ptr<spdlog::sinks::sink> console);

  void Attach(Capture* capture);
  void Detach(Capture* capture);

 protected:
  void sink_it_(const spdlog::details::log_msg& msg) override;
  void flush_() override {}

 private:
  void UpdateConsole();

  std::shared_ptr<spdlog::sinks::sink> console_;
  std::vector<Capture*> captures_;
};

// The one sink the game's logger feeds captures through.
CaptureSink& Captures();

}  // namespace engine::log
