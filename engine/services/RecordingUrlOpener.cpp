/*
 * Files each address under opened or refused according to UrlRejection, where an empty reason
 * means accepted.
 */
#include "engine/services/RecordingUrlOpener.h"

#include "engine/log/Log.h"
#include "engine/services/UrlCheck.h"

namespace engine {

bool RecordingUrlOpener::Open(std::string_view url) {
  const std::string why = UrlRejection(url);
  if (!why.empty()) {
    log::Warn("not opening \"{}\": {}", UrlForLog(url), why);
    refused_.emplace_back(url);
    return false;
  }
  opened_.emplace_back(url);
  return true;
}

}  // namespace engine
