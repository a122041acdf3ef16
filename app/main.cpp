// patrol: the game in a window, or headless with a fixed time step.
#include <cstdio>
#include <exception>

#include "app/AssetLocator.h"
#include "app/Options.h"
#include "app/Run.h"

int main(int argc, char** argv) {
  patrol::Options options;
  if (auto code = patrol::ParseOptions(argc, argv, options)) return *code;
  try {
    return patrol::Run(options, patrol::OwnExecutable(argv[0]));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "patrol: %s\n", e.what());
    return 1;
  }
}
