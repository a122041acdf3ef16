/*
 * Waits for the bootstrap's pre-start event, then offers the collected objects to every live
 * system's fields. The delay lets installers of any Order add their items first.
 */
#include "framework/installers/InjectionsInstaller.h"

#include "framework/bootstrap/Bootstrap.h"
#include "framework/installers/InjectionVisitor.h"

namespace Morvane {

void InjectionsInstaller::Process() {
  RequireBootstrap().GamePreStartEvent.Subscribe(this, &InjectionsInstaller::Inject);
}

void InjectionsInstaller::Inject() {
  Bootstrap& bootstrap = RequireBootstrap();
  std::vector<engine::Object*> injections = bootstrap.itemsToInject;
  // Works on a copy, so the bootstrap's list stays unchanged. The extra assets go last and
  // therefore win where several objects fit one field.
  injections.insert(injections.end(), additionalInjections.begin(), additionalInjections.end());
  std::erase(injections, nullptr);
  if (injections.empty()) return;
  InjectionVisitor visitor(injections);
  // Every system of the scene, also those outside any game state.
  for (auto& [type, system] : bootstrap.systems)
    if (GameSystem* s = system.Get()) s->VisitFields(visitor);
}

void InjectionsInstaller::OnDestroy() {
  if (Bootstrap* bootstrap = Bootstrap::Instance(engine()))
    bootstrap->GamePreStartEvent.Unsubscribe(this, &InjectionsInstaller::Inject);
}

}  // namespace Morvane
