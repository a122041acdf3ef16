#pragma once
#include <string>
#include <string_view>

namespace engine {

class Resources;

// One designer's tweak of a data asset for a run: "Configs/GameConfig._timeArrest=1.0" sets
// the field "_timeArrest" of the asset loaded as "Configs/GameConfig". The asset path is
// what Resources loads (the file under the content root without ".json"); the field is the
// name after the last '.'; the value is read as the field's JSON would be ("1.0", "true",
// "[1, 2, 3]", "\"text\"", "null"), and text that is not JSON at all is taken as a string, so
// "_name=Bob" works without quotes.
struct TuningOverride {
  std::string asset;
  std::string field;
  std::string value;

  // Splits the text; throws ContentError when it is not ASSET.FIELD=VALUE.
  static TuningOverride Parse(std::string_view text);

  // Loads the asset (or takes the loaded one) and sets the field through the same reader
  // content files go through, then runs the asset's OnLoaded again, since assets derive
  // state from their fields there. Throws ContentError for an unknown asset, a prefab, an
  // unknown field or a value of the wrong type; the field keeps its value then.
  void Apply(Resources& resources) const;
};

}  // namespace engine
