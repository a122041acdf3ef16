#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/UIButton.h"

// A button that opens a web page (the privacy policy, say) in the player's browser. It needs
// a UIButton on the same object. Only http and https addresses are opened; others are refused
// with a warning.
class OpenURLButtonComponent : public engine::Component {
 public:
  void Awake() override;
  void OnDestroy() override;

  const std::string& Url() const { return _url; }

  ENGINE_FIELDS(engine::Component, _url)

 private:
  void OpenUrl();

  std::string _url;
  engine::Handle<engine::UIButton> button_;
};
