# Shared by scripts/fuzz.sh and scripts/fuzz-long.sh (sourced, not run): the fuzz targets, the
# check that libFuzzer is there, and the build of the `fuzz` preset into build-fuzz/.

# Each target reads fuzz/corpus/<target>/ (seeds, committed) and fuzz/regressions/<target>/
# (inputs that once crashed it, committed once fixed).
FUZZ_TARGETS=(fuzz_save_decoder fuzz_content_loader fuzz_timeline_input fuzz_command_line)
FUZZ_BUILD=build-fuzz

# True when clang 14 can link a libFuzzer program here (clang-14 and libclang-rt-14-dev).
fuzz_available() {
  command -v clang++-14 >/dev/null 2>&1 || return 1
  local probe
  probe=$(mktemp -d)
  printf 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }\n' \
    >"$probe/probe.cpp"
  local ok=0
  clang++-14 -fsanitize=fuzzer,address,undefined "$probe/probe.cpp" -o "$probe/probe" >/dev/null 2>&1 || ok=1
  rm -rf "$probe"
  return $ok
}

# Configures the preset (once) and builds the fuzz targets; extra arguments go to the
# configure step (e.g. -DCMAKE_CXX_COMPILER_LAUNCHER=ccache).
fuzz_build() {
  if [ ! -f "$FUZZ_BUILD/CMakeCache.txt" ]; then
    cmake --preset fuzz "$@" >/dev/null
  fi
  cmake --build "$FUZZ_BUILD" -j"$(nproc 2>/dev/null || echo 2)" --target "${FUZZ_TARGETS[@]}"
}

# The committed input folders of a target that exist, seeds first.
fuzz_inputs() {
  local dir
  for dir in fuzz/corpus/"$1" fuzz/regressions/"$1"; do
    [ -d "$dir" ] && printf '%s\n' "$dir"
  done
  return 0
}
