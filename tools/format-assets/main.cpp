// Rewrites content JSON in the project's one layout (engine/assets/JsonText), so whoever
// edits a file, by hand or by a generator, the diff shows only what changed.
//
//   patrol-format-assets assets            rewrite every *.json below assets/
//   patrol-format-assets --check assets    only list the files that differ; exit 1 if any
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "engine/assets/ContentError.h"
#include "engine/assets/ContentJson.h"
#include "engine/assets/JsonText.h"

namespace fs = std::filesystem;

namespace {

int Usage() {
  std::cerr << "usage: patrol-format-assets [--check] PATH...  (files, or folders searched for *.json)\n";
  return 2;
}

// Every file named, and every *.json below every folder named, each once, in a stable order.
std::vector<fs::path> Files(const std::vector<fs::path>& paths) {
  std::vector<fs::path> files;
  for (const fs::path& p : paths) {
    if (fs::is_directory(p)) {
      for (const auto& e : fs::recursive_directory_iterator(p))
        if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
    } else if (fs::is_regular_file(p)) {
      files.push_back(p);
    } else {
      throw engine::ContentError(p.string() + ": no such file or folder");
    }
  }
  std::sort(files.begin(), files.end());
  files.erase(std::unique(files.begin(), files.end()), files.end());
  return files;
}

void WriteFile(const fs::path& file, const std::string& text) {
  // Next to the file, then renamed over it: an interrupted run never leaves half a file.
  const fs::path temp = file.string() + ".formatting";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) {
      std::error_code ec;
      fs::remove(temp, ec);
      throw engine::ContentError(file.string() + ": cannot write the file");
    }
  }
  std::error_code ec;
  fs::rename(temp, file, ec);
  if (ec) {
    fs::remove(temp, ec);
    throw engine::ContentError(file.string() + ": cannot replace the file (" + ec.message() + ")");
  }
}

}  // namespace

int main(int argc, char** argv) {
  bool check = false;
  std::vector<fs::path> paths;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--check")
      check = true;
    else if (arg == "-h" || arg == "--help")
      return Usage(), 0;
    else if (!arg.empty() && arg[0] == '-')
      return Usage();
    else
      paths.emplace_back(arg);
  }
  if (paths.empty()) return Usage();
  try {
    int differing = 0;
    for (const fs::path& file : Files(paths)) {
      const std::string label = file.string();
      const std::string text = engine::ContentJson::ReadFile(file, label);
      const std::string canonical = engine::JsonText::Canonical(text, label);
      if (canonical == text) continue;
      ++differing;
      if (check) {
        std::cout << label << ": not in the canonical layout\n";
      } else {
        WriteFile(file, canonical);
        std::cout << label << ": rewritten\n";
      }
    }
    if (check && differing) {
      std::cout << differing << " file(s) differ; run patrol-format-assets on them to rewrite them\n";
      return 1;
    }
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "patrol-format-assets: " << e.what() << "\n";
    return 1;
  }
}
