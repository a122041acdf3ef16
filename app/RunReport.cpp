#include "app/RunReport.h"

#include <nlohmann/json.hpp>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/OutputFile.h"
#include "engine/nav/NavHit.h"
#include "engine/nav/NavMesh.h"
#include "framework/bootstrap/Bootstrap.h"
#include "framework/records/GameData.h"
#include "framework/utils/TypeName.h"
#include "fsm/State.h"
#include "player/PlayerDataComponent.h"
#include "player/PlayerFSM.h"

namespace patrol {

void WriteRunReport(const Options& options, engine::Engine& engine, int frames,
                    const std::filesystem::path& dataDir, const std::filesystem::path& file) {
  nlohmann::json r;
  r["frames"] = frames;
  r["gameTime"] = engine.time().time;
  r["seed"] = options.seed;
  r["analytics"] =
      options.noAnalytics ? nlohmann::json(nullptr) : nlohmann::json((dataDir / "analytics.jsonl").string());

  nlohmann::json officer = nullptr;
  if (auto* boot = Morvane::Bootstrap::Instance(engine); boot && boot->GameData()) {
    if (PlayerDataComponent* hub = boot->GameData()->PlayerData.Get()) {
      const glm::vec3 p = hub->transform().position();
      officer = {{"position", {p.x, p.y, p.z}}};
      const ::PlayerFSM* fsm = hub->PlayerFSM();
      const State* state = fsm ? fsm->CurrentState() : nullptr;
      officer["state"] = state ? Morvane::TypeName(typeid(*state)) : std::string();
      if (auto* nav = engine.FindModule<engine::NavMesh>(); nav && nav->IsBuilt()) {
        engine::NavHit hit;
        officer["onNavMesh"] = nav->SamplePosition(p, 0.3f, hit);
      }
    }
  }
  r["officer"] = officer;

  nlohmann::json camera = nullptr;
  if (engine::Camera* main = engine::Camera::Main(engine.scene())) {
    const auto* brain = main->GetComponent<engine::CameraBrain>();
    const engine::VirtualCamera* active = brain ? brain->ActiveVirtualCamera() : nullptr;
    camera = active ? nlohmann::json(active->gameObject().GetName())
                    : nlohmann::json(main->gameObject().GetName());
  }
  r["activeCamera"] = camera;

  engine::OutputFile::WriteAll(file, "the report", r.dump(2) + "\n");
}

}  // namespace patrol
