/*
 * Implements the lifecycle log and registers the test types under the names content uses for them,
 * which must happen before such content is loaded.
 */
#include "TestTypes.h"

#include "engine/core/TypeRegistry.h"

namespace assets_test {

std::vector<std::string>& Log() {
  // One log serves the whole process, so entries stay until a caller clears them.
  static std::vector<std::string> log;
  return log;
}

void Recorder::Awake() {
  // An unset peer adds nothing; Club with value 5 and peer Handle gives "Club.awake 5
  // peer=Handle".
  Log().push_back(gameObject().GetName() + ".awake " + std::to_string(value) +
                  (peer ? " peer=" + peer->GetName() : ""));
}
void Recorder::Start() {
  Log().push_back(gameObject().GetName() + ".start");
}
void Recorder::OnDestroy() {
  Log().push_back(gameObject().GetName() + ".destroy");
}

void RegisterTestTypes() {
  using engine::TypeRegistry;
  TypeRegistry::RegisterComponent<Probe>("Probe");
  TypeRegistry::RegisterComponent<Recorder>("Recorder");
  TypeRegistry::RegisterAsset<TestConfig>("TestConfig");
  TypeRegistry::RegisterAsset<OtherAsset>("OtherAsset");
  engine::RecordTypes::Register("Circle", typeid(Circle), []() -> engine::Record* { return new Circle; });
  engine::RecordTypes::Register("Box", typeid(Box), []() -> engine::Record* { return new Box; });
}

}  // namespace assets_test
