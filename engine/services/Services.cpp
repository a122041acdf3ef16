/*
 * Owns one implementation of each service and keeps the pointers non-null: the constructor fills
 * in the defaults and the setters swap null for them, so the accessors dereference without a
 * check.
 */
#include "engine/services/Services.h"

#include "engine/core/Engine.h"
#include "engine/services/JsonLinesAnalytics.h"
#include "engine/services/NullAnalytics.h"
#include "engine/services/NullAudio.h"
#include "engine/services/NullHaptics.h"
#include "engine/services/RecordingUrlOpener.h"

namespace engine {

Services::Services(Engine& engine)
    : EngineModule(engine),
      haptics_(std::make_unique<NullHaptics>()),
      analytics_(std::make_unique<NullAnalytics>()),
      urlOpener_(std::make_unique<RecordingUrlOpener>()),
      audio_(std::make_unique<NullAudio>()) {}

Services::~Services() = default;

void Services::SetHaptics(std::unique_ptr<IHaptics> haptics) {
  // The assignment destroys the previous object, so a reference taken earlier from Haptics()
  // dangles; the other setters behave alike.
  haptics_ = haptics ? std::move(haptics) : std::make_unique<NullHaptics>();
}

void Services::SetAnalytics(std::unique_ptr<IAnalytics> analytics) {
  analytics_ = analytics ? std::move(analytics) : std::make_unique<NullAnalytics>();
}

void Services::SetUrlOpener(std::unique_ptr<IUrlOpener> opener) {
  urlOpener_ = opener ? std::move(opener) : std::make_unique<RecordingUrlOpener>();
}

void Services::SetAudio(std::unique_ptr<IAudio> audio) {
  audio_ = audio ? std::move(audio) : std::make_unique<NullAudio>();
}

void Services::UseAnalyticsFile(const std::filesystem::path& path) {
  Engine& e = engine();
  // The lambda reads the time at each event through a reference, so the engine has to outlive the
  // sink. If the file cannot be opened, the current sink stays.
  SetAnalytics(std::make_unique<JsonLinesAnalytics>(path, [&e] { return e.time().time; }));
}

}  // namespace engine
