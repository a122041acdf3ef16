#pragma once
#include "framework/bootstrap/Bootstrap.h"
#include "framework/states/GameSystem.h"
#include "support/Journal.h"

namespace test {

// A scene holds one system per class, so each test system is a family of classes: N tells
// them apart.

// Notes every hook; OnStateEnter/OnStateExit also note the state the bootstrap calls current.
template <int N = 0>
class RecordingSystem : public Morvane::GameSystem {
 public:
  void OnGameStart() override { support::Note(*this, "OnGameStart"); }
  void OnStateEnter() override { support::Note(*this, "OnStateEnter@" + Current()); }
  void OnInit() override { support::Note(*this, "OnInit"); }
  void OnUpdate() override { support::Note(*this, "OnUpdate"); }
  void OnLateUpdate() override { support::Note(*this, "OnLateUpdate"); }
  void OnFixedUpdate() override { support::Note(*this, "OnFixedUpdate"); }
  void OnCustomTick() override { support::Note(*this, "OnCustomTick"); }
  void OnStateExit() override { support::Note(*this, "OnStateExit@" + Current()); }
  void OnGameEnd() override { support::Note(*this, "OnGameEnd"); }

  Morvane::PlayerData* Player() const { return player; }
  Morvane::GameData* Game() const { return game; }
  Morvane::GameConfig* Config() const { return config; }

 private:
  std::string Current() const {
    auto id = Morvane::Bootstrap::Instance(engine())->GetCurrentGamestateID();
    return id ? engine::EnumName(*id) : std::string("none");
  }
};

template <int N = 0>
class UpdateOnlySystem : public Morvane::GameSystem {
 public:
  void OnUpdate() override { support::Note(*this, "OnUpdate"); }
};

template <int N = 0>
class InitOnlySystem : public Morvane::GameSystem {
 public:
  void OnInit() override { support::Note(*this, "OnInit"); }
};

// A hook overridden in a class between GameSystem and the system's own class counts.
class InitInBaseSystem : public Morvane::GameSystem {
 public:
  void OnInit() override { support::Note(*this, "OnInit"); }
};
class InheritsInitSystem : public InitInBaseSystem {};

}  // namespace test
