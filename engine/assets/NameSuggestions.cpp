/*
 * Builds the text an error message can append when a name is not recognised. Hint scores
 * candidates with Distance, keeps the near ones and words at most the best three; List only joins
 * names.
 */
#include "engine/assets/NameSuggestions.h"

#include <algorithm>
#include <cctype>

namespace engine {

std::size_t NameSuggestions::Distance(std::string_view a, std::string_view b) {
  // Case-insensitive edit distance: "spherecollider" is as close as a typo.
  std::vector<std::size_t> prev(b.size() + 1), cur(b.size() + 1);
  // The row for an empty prefix of a: reaching j characters of b takes j insertions. Two rows are
  // enough, and after the last swap prev holds the finished one.
  for (std::size_t j = 0; j <= b.size(); ++j) prev[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    cur[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const bool same = std::tolower(static_cast<unsigned char>(a[i - 1])) ==
                        std::tolower(static_cast<unsigned char>(b[j - 1]));
      cur[j] = std::min({prev[j] + 1, cur[j - 1] + 1, prev[j - 1] + (same ? 0 : 1)});
    }
    std::swap(prev, cur);
  }
  return prev[b.size()];
}

std::string NameSuggestions::Hint(std::string_view name, const std::vector<std::string>& candidates) {
  if (name.size() > 200) return {};  // a garbage name is not worth a quadratic search
  // A third of the length may differ, but never less than 2: a 5-letter name allows 2 edits, a
  // 12-letter name 4.
  const std::size_t limit = std::max<std::size_t>(2, name.size() / 3);
  std::vector<std::pair<std::size_t, const std::string*>> close;
  for (const auto& c : candidates) {
    if (c.size() > 200) continue;
    const std::size_t d = Distance(name, c);
    if (d <= limit) close.emplace_back(d, &c);
  }
  if (close.empty()) return {};
  // Stable, so equally close candidates keep the order they were given in.
  std::stable_sort(close.begin(), close.end(),
                   [](const auto& x, const auto& y) { return x.first < y.first; });
  std::string out = " (did you mean ";
  const std::size_t shown = std::min<std::size_t>(close.size(), 3);
  for (std::size_t i = 0; i < shown; ++i) {
    if (i > 0) out += i + 1 == shown ? " or " : ", ";
    out += "\"" + *close[i].second + "\"";
  }
  return out + "?)";
}

std::string NameSuggestions::List(const std::vector<std::string>& names) {
  std::string out;
  for (const auto& n : names) {
    if (!out.empty()) out += ", ";
    out += n;
  }
  return out;
}

}  // namespace engine
