#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Reflect.h"
#include "engine/core/Routine.h"
#include "engine/ui/UIImage.h"
#include "framework/states/GameSystemWithScreen.h"
#include "ui/ElementUILogoType.h"
#include "ui/GameUI.h"
#include "ui/TriggeringActionType.h"

namespace engine {
class Engine;
class GameObject;
class Prefab;
}  // namespace engine

// Flies reward icons, one after the other, from a place on the screen into the HUD's money
// counter, and tells the caller as they land: the station pays for a criminal, the result
// screen pays the day, when the last coin arrives. The icons come from a pool on the main
// UI layer that only grows.
class UIElementSystem : public Morvane::GameSystemWithScreen<GameUI> {
 public:
  // The designers' table from icon kinds to sprites.
  class ElementUILogoData {
   public:
    ElementUILogoData() = default;
    ElementUILogoData(ElementUILogoType type, std::string logo) : _logoType(type), _logo(std::move(logo)) {}

    ElementUILogoType LogoType() const { return _logoType; }
    const std::string& Logo() const { return _logo; }

    ENGINE_RECORD_FIELDS(_logoType, _logo)

   private:
    ElementUILogoType _logoType = ElementUILogoType::Money;
    std::string _logo;
  };

  // The icon template: an image.
  static constexpr const char* ELEMENT_UI_PATH = "Prefabs/UI/[IMAGE] Element UI";
  static constexpr std::int32_t COUNT_START_SPAWN_POOL = 10;
  // Seconds of one icon's flight.
  static constexpr float DURATION_ANIM = 0.25f;
  // Seconds between the starts of two icons of one request.
  static constexpr float DELAY_BETWEEN_ELEMENTS = 0.1f;

  // The scene's one system, from the moment it starts; none before or once it is gone.
  static UIElementSystem* Instance(const engine::Engine& engine);

  // As each icon lands on the counter (whatever its caller asked to hear).
  engine::Event<> ElementLanded;

  // The first system of a scene to start becomes the instance.
  void Start() override;
  // Loads the template and makes the first icons under the main screen.
  void OnInit() override;

  // `countItem` icons with the sprite of `elementUIType`, starting at `startPos` (local to
  // the main screen) 0.1 s apart and landing on the money counter; `endPos` is not used.
  // `action` runs as each icon lands (Each), once as the last one lands (End), or never.
  void StartAnimElements(ElementUILogoType elementUIType, std::int32_t countItem, glm::vec2 startPos,
                         glm::vec2 endPos, std::function<void()> action,
                         TriggeringActionType triggeringAction);
  // The same with the sprite itself.
  void StartAnimElements(const std::string& logo, std::int32_t countItem, glm::vec2 startPos,
                         glm::vec2 endPos, std::function<void()> action,
                         TriggeringActionType triggeringAction);

  void CreatePool(std::int32_t poolSize);
  engine::UIImage* SpawnElement();
  void UpdateVisibleElementUI(engine::UIImage* element, bool isVisible);

  // The icons, in the order they were made (destroyed ones read null).
  const std::vector<engine::Handle<engine::UIImage>>& ElementsPool() const { return _elementsPool; }
  const std::vector<ElementUILogoData>& ElementDatas() const { return _elementDatas; }
  void SetElementDatas(std::vector<ElementUILogoData> datas) { _elementDatas = std::move(datas); }

  ENGINE_FIELDS(Morvane::GameSystemWithScreen<GameUI>, _useManuallyConfiguredLogos, _elementDatas)

 private:
  engine::Routine Flight(std::size_t index, float delay, glm::vec2 startPos, std::function<void()> callback);
  void Land(std::size_t index, const std::function<void()>& callback);
  // Pool icons that no flight holds now, in pool order, made when there are too few.
  std::vector<std::size_t> TakeFreeElements(std::int32_t count);

  bool _useManuallyConfiguredLogos = false;  // a designer's note; nothing reads it
  std::vector<ElementUILogoData> _elementDatas;
  std::vector<engine::Handle<engine::UIImage>> _elementsPool;
  // Whether a flight holds the icon of the same index, waiting or in the air.
  std::vector<bool> _elementsFlying;
  engine::Prefab* _element = nullptr;
  engine::Handle<engine::GameObject> _mainScreenUI;
  // The template's own sprite, for a kind the table lacks.
  std::string templateLogo_;
};
