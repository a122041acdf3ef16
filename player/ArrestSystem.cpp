/*
 * Carries out the arrest that ArrestPlayerState asks for when its timer finishes. The criminal
 * comes from GameData.PlayerInteractsWithEnemy, and the two systems told about the arrest are
 * looked up once in OnInit and held by handle.
 */
#include "player/ArrestSystem.h"

#include "criminals/CrimeRateSystem.h"
#include "criminals/EnemyBaseFSM.h"
#include "criminals/NearestCriminalSystem.h"
#include "engine/core/GameObject.h"
#include "framework/bootstrap/Bootstrap.h"
#include "player/CharacterClothesComponent.h"
#include "player/PlayerDataComponent.h"
#include "player/StackCharacterComponent.h"

void ArrestSystem::OnInit() {
  Morvane::Bootstrap* bootstrap = Morvane::Bootstrap::Instance(engine());
  if (!bootstrap) return;
  _crimeRate = bootstrap->GetSystem<CrimeRateSystem>();
  _nearestCriminal = bootstrap->GetSystem<NearestCriminalSystem>();
}

void ArrestSystem::ArrestedCriminal() {
  EnemyBaseFSM* criminal = game ? game->PlayerInteractsWithEnemy.Get() : nullptr;
  if (!criminal) return;
  if (State* arrested = criminal->Arrested()) criminal->EditState(arrested);
  PlayerDataComponent* officer = game->PlayerData.Get();
  // With no officer or stack the criminal is not led along, but the rest of the arrest still goes
  // through.
  if (StackCharacterComponent* stack = officer ? officer->Stack() : nullptr) stack->AddItem(criminal);
  // The body model it wears now changes into prison clothes.
  if (auto* clothes = criminal->gameObject().GetComponentInChildren<CharacterClothesComponent>())
    clothes->UpdateCloth();
  if (CrimeRateSystem* crimeRate = _crimeRate.Get()) crimeRate->CaughtCriminal();
  // Runs last, so the search starts after the criminal has changed state and joined the stack.
  if (NearestCriminalSystem* pointer = _nearestCriminal.Get()) pointer->FindNearestCriminal();
}
