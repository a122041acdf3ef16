#pragma once
#include <cstdint>
#include <string>

#include "framework/records/PlayerData.h"

namespace savekill {

// The record the writer saves as its `sequence`-th save: every field is worked out from the
// sequence number (kept in Money), and the number of districts with a crime rate changes
// from save to save, so the record's length changes too. A record made of parts of two saves
// shows as a field that does not belong to its Money. The upgrades stay as the game made them.
void FillRecord(Morvane::PlayerData& record, std::int32_t sequence);

// Empty when every field of `record` is the one FillRecord gives for record.Money; otherwise
// the first field that is not.
std::string TornField(const Morvane::PlayerData& record);

}  // namespace savekill
