#include "services/OpenURLButtonComponent.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/services/Services.h"
#include "engine/services/UrlCheck.h"
#include "engine/ui/UIButton.h"

void OpenURLButtonComponent::Awake() {
  engine::UIButton* button = GetComponent<engine::UIButton>();
  if (!button)
    throw std::logic_error("OpenURLButtonComponent on '" + gameObject().GetName() +
                           "' needs a UIButton on the same object");
  button_ = engine::Handle<engine::UIButton>(button);
  button->onClick.Subscribe(this, &OpenURLButtonComponent::OpenUrl);
}

void OpenURLButtonComponent::OnDestroy() {
  if (engine::UIButton* button = button_.Get())
    button->onClick.Unsubscribe(this, &OpenURLButtonComponent::OpenUrl);
}

void OpenURLButtonComponent::OpenUrl() {
  // The opener refuses anything but http/https and never goes through a shell; the address
  // is designer text, so it is escaped before it reaches the terminal.
  if (!engine().Module<engine::Services>().UrlOpener().Open(_url))
    engine::log::Warn("OpenURLButtonComponent on '" + gameObject().GetName() + "' could not open '" +
                      engine::UrlForLog(_url) + "'");
}
