#include "ui/UIElementSystem.h"

#include <typeindex>

#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/tween/TransformTweens.h"
#include "framework/ui/UIManager.h"
#include "framework/utils/SingletonRegistry.h"

UIElementSystem* UIElementSystem::Instance(const engine::Engine& engine) {
  const auto* registry = engine.FindModule<Morvane::SingletonRegistry>();
  return registry ? static_cast<UIElementSystem*>(registry->Get(std::type_index(typeid(UIElementSystem))))
                  : nullptr;
}

void UIElementSystem::Start() {
  if (Instance(engine())) return;
  engine().Module<Morvane::SingletonRegistry>().Set(std::type_index(typeid(UIElementSystem)), this);
}

void UIElementSystem::OnInit() {
  _element = &engine().Module<engine::Resources>().LoadPrefab(ELEMENT_UI_PATH);
  _elementsPool.clear();
  _elementsFlying.clear();
  if (const Morvane::UIManager* ui = scene().FindObjectOfType<Morvane::UIManager>(true))
    _mainScreenUI = ui->MainScreen();
  CreatePool(COUNT_START_SPAWN_POOL);
  if (const engine::UIImage* first = _elementsPool.empty() ? nullptr : _elementsPool.front().Get())
    templateLogo_ = first->sprite();
}

void UIElementSystem::CreatePool(std::int32_t poolSize) {
  for (std::int32_t i = 0; i < poolSize; ++i) SpawnElement();
}

engine::UIImage* UIElementSystem::SpawnElement() {
  if (!_element) return nullptr;
  engine::GameObject* parent = _mainScreenUI.Get();
  engine::GameObject& icon =
      engine().Module<engine::Resources>().Instantiate(*_element, parent ? &parent->transform() : nullptr);
  engine::UIImage* image = icon.GetComponent<engine::UIImage>();
  if (!image) {
    // Not an icon: nothing to fly, and no reason to keep making it.
    engine::log::Error(std::string("UIElementSystem: the template ") + ELEMENT_UI_PATH + " has no image");
    engine().DestroyImmediate(icon);
    _element = nullptr;
    return nullptr;
  }
  UpdateVisibleElementUI(image, false);
  _elementsPool.emplace_back(image);
  _elementsFlying.push_back(false);
  return image;
}

void UIElementSystem::UpdateVisibleElementUI(engine::UIImage* element, bool isVisible) {
  if (element) element->gameObject().SetActive(isVisible);
}

void UIElementSystem::StartAnimElements(ElementUILogoType elementUIType, std::int32_t countItem,
                                        glm::vec2 startPos, glm::vec2 endPos, std::function<void()> action,
                                        TriggeringActionType triggeringAction) {
  const std::string* logo = nullptr;
  for (const ElementUILogoData& data : _elementDatas)
    if (data.LogoType() == elementUIType) {
      logo = &data.Logo();
      break;
    }
  // A reward must land even when its icon was left out of the table: it flies in the
  // template's own look instead.
  if (!logo) {
    engine::log::Error("UIElementSystem: no sprite for logo type " + engine::EnumName(elementUIType) +
                       "; the icons keep the template's look");
    logo = &templateLogo_;
  }
  StartAnimElements(*logo, countItem, startPos, endPos, std::move(action), triggeringAction);
}

void UIElementSystem::StartAnimElements(const std::string& logo, std::int32_t countItem, glm::vec2 startPos,
                                        glm::vec2 /*endPos*/, std::function<void()> action,
                                        TriggeringActionType triggeringAction) {
  if (countItem <= 0) {
    // Nothing to show, but a caller waiting for the last icon is still owed its landing:
    // the station's payment and the result screen's restart hang on it.
    if (triggeringAction == TriggeringActionType::End && action) action();
    return;
  }
  const std::vector<std::size_t> icons = TakeFreeElements(countItem);
  for (std::int32_t i = 0; i < countItem; ++i) {
    std::function<void()> callback;
    if (triggeringAction == TriggeringActionType::Each ||
        (triggeringAction == TriggeringActionType::End && i == countItem - 1))
      callback = action;
    if (static_cast<std::size_t>(i) >= icons.size()) {
      // No icon could be made for it (no template): it lands at once, unseen.
      if (callback) callback();
      continue;
    }
    const std::size_t index = icons[static_cast<std::size_t>(i)];
    if (engine::UIImage* image = _elementsPool[index].Get()) image->SetSprite(logo);
    _elementsFlying[index] = true;
    StartRoutine(
        Flight(index, static_cast<float>(i) * DELAY_BETWEEN_ELEMENTS, startPos, std::move(callback)));
  }
}

std::vector<std::size_t> UIElementSystem::TakeFreeElements(std::int32_t count) {
  // Icons held by an earlier request still in the air are left to it, so overlapping
  // requests never pull one coin two ways.
  std::vector<std::size_t> free;
  for (std::size_t i = 0; i < _elementsPool.size() && static_cast<std::int32_t>(free.size()) < count; ++i)
    if (!_elementsFlying[i] && _elementsPool[i]) free.push_back(i);
  while (static_cast<std::int32_t>(free.size()) < count && SpawnElement())
    free.push_back(_elementsPool.size() - 1);
  return free;
}

engine::Routine UIElementSystem::Flight(std::size_t index, float delay, glm::vec2 startPos,
                                        std::function<void()> callback) {
  if (delay > 0.0f) co_await engine::WaitForSeconds{delay};
  engine::UIImage* image = _elementsPool[index].Get();
  if (!image) {
    // The icon went away with its scene; nothing lands.
    _elementsFlying[index] = false;
    co_return;
  }
  engine::Transform& icon = image->transform();
  icon.SetLocalPosition({startPos.x, startPos.y, 0.0f});
  UpdateVisibleElementUI(image, true);
  const engine::UIText* money = screen ? screen->Money() : nullptr;
  // Without a counter to fly to, the icon lands where it appeared.
  const glm::vec3 target = money ? money->transform().position() : icon.position();
  engine::Handle<UIElementSystem> self(this);
  engine::tween::Move(icon, target, DURATION_ANIM).OnComplete([self, index, callback = std::move(callback)] {
    if (UIElementSystem* system = self.Get()) system->Land(index, callback);
  });
}

void UIElementSystem::Land(std::size_t index, const std::function<void()>& callback) {
  ElementLanded.Raise();
  if (callback) callback();
  if (index < _elementsPool.size()) {
    UpdateVisibleElementUI(_elementsPool[index].Get(), false);
    _elementsFlying[index] = false;
  }
}
