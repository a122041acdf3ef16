/*
 * Turns the PATROL_VERSION macro, which must already be defined, into a constant.
 */
#pragma once

namespace patrol {
inline constexpr const char* kVersion = PATROL_VERSION;
}
