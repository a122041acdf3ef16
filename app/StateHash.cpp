/*
 * Feeds the save record and the characters' state into one running hash, so two runs can be
 * compared by a single number. StateHash drives it and only reads the engine; U64, F32 and Text
 * all end in Bytes, which folds each byte into the value so far. Order therefore counts: adding,
 * dropping or moving a field changes the hashes, and earlier ones no longer compare.
 */
#include "app/StateHash.h"

#include <bit>
#include <cstdio>
#include <typeinfo>
#include <vector>

#include "criminals/EnemyBaseFSM.h"
#include "engine/core/Engine.h"
#include "engine/serialize/Archive.h"
#include "framework/bootstrap/Bootstrap.h"
#include "framework/records/GameData.h"
#include "framework/records/PlayerData.h"
#include "framework/utils/TypeName.h"
#include "fsm/State.h"
#include "player/PlayerDataComponent.h"
#include "player/PlayerFSM.h"

namespace patrol {

void Fnv1a64::Bytes(std::span<const std::uint8_t> bytes) {
  for (const std::uint8_t b : bytes) {
    h_ ^= b;
    h_ *= kPrime;
  }
}

void Fnv1a64::U64(std::uint64_t v) {
  std::uint8_t bytes[8];
  // Shifting puts the lowest byte first on any machine: 0x0102 goes in as 02 01 and six zeros.
  for (int i = 0; i < 8; ++i) bytes[i] = static_cast<std::uint8_t>(v >> (8 * i));
  Bytes(bytes);
}

void Fnv1a64::F32(float v) {
  U64(std::bit_cast<std::uint32_t>(v));
}

void Fnv1a64::Text(std::string_view text) {
  U64(text.size());
  Bytes({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

namespace {

void Character(Fnv1a64& h, const engine::Component& c, const State* state) {
  h.Text(c.gameObject().GetName());
  const glm::vec3 p = c.transform().position();
  const glm::quat q = c.transform().rotation();
  for (const float f : {p.x, p.y, p.z, q.x, q.y, q.z, q.w}) h.F32(f);
  h.Text(state ? Morvane::TypeName(typeid(*state)) : std::string());
}

}  // namespace

std::uint64_t StateHash(const engine::Engine& engine) {
  auto* boot = Morvane::Bootstrap::Instance(engine);
  if (!boot || !boot->GameData()) return 0;
  Fnv1a64 h;
  if (const Morvane::PlayerData* player = boot->PlayerData()) {
    // Marks that a record follows; without one a lone 0 goes in.
    h.U64(1);
    h.Bytes(engine::serialize::ToBytes(*player));
  } else {
    h.U64(0);
  }
  const PlayerDataComponent* hub = boot->GameData()->PlayerData.Get();
  h.U64(hub ? 1 : 0);
  if (hub) {
    const ::PlayerFSM* fsm = hub->PlayerFSM();
    Character(h, *hub, fsm ? fsm->CurrentState() : nullptr);
  }
  const std::vector<EnemyBaseFSM*> criminals = engine.scene().FindObjectsOfType<EnemyBaseFSM>();
  h.U64(criminals.size());
  for (const EnemyBaseFSM* c : criminals) {
    Character(h, *c, c->CurrentState());
    h.Text(engine::EnumName(c->RegionThisEnemy()));
    // Packs both flags into one number: arrested and in prison gives 3, arrested alone 1.
    h.U64((c->IsArrested() ? 1u : 0u) | (c->InPrison() ? 2u : 0u));
  }
  return h.value();
}

std::string HashText(std::uint64_t hash) {
  // Sixteen digits plus the terminating null; 255 becomes 00000000000000ff.
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

}  // namespace patrol
