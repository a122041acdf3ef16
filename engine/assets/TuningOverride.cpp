#include "engine/assets/TuningOverride.h"

#include <nlohmann/json.hpp>

#include "engine/assets/AssetResolver.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/JsonReader.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/core/Asset.h"

namespace engine {
namespace {

constexpr const char* kShape = "expected ASSET.FIELD=VALUE, e.g. Configs/GameConfig._timeArrest=1.0";

}  // namespace

TuningOverride TuningOverride::Parse(std::string_view text) {
  const auto equals = text.find('=');
  if (equals == std::string_view::npos) throw ContentError(kShape);
  const std::string_view target = text.substr(0, equals);
  // A folder name may hold a dot; a field name never does.
  const auto dot = target.rfind('.');
  const auto slash = target.rfind('/');
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash) || dot == 0 ||
      dot + 1 == target.size())
    throw ContentError(kShape);
  return TuningOverride{std::string(target.substr(0, dot)), std::string(target.substr(dot + 1)),
                        std::string(text.substr(equals + 1))};
}

void TuningOverride::Apply(Resources& resources) const {
  if (!resources.Exists(asset)) throw ContentError("no asset \"" + asset + "\" under the content root");
  Asset& target = resources.LoadAsset(asset);
  if (dynamic_cast<Prefab*>(&target))
    throw ContentError("\"" + asset + "\" is a prefab; only data assets take overrides");
  nlohmann::json parsed = nlohmann::json::parse(value, nullptr, false);
  if (parsed.is_discarded()) parsed = value;
  const nlohmann::json fields = {{field, parsed}};
  AssetResolver resolver(resources);
  JsonReader reader(asset, resolver);
  // The reader checks the name and the type before it writes, so a refused value leaves the
  // field as it was.
  reader.Read(fields, [&](FieldVisitor& v) { target.VisitFields(v); });
  target.OnLoaded();
}

}  // namespace engine
