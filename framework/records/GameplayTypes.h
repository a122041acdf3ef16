#pragma once
// Scene classes of the gameplay folders that the shared records point at. The records only
// hold handles to them, so their declarations are enough here.

class PlayerDataComponent;
class EnemyBaseFSM;
class PoliceStationComponent;
class RegionLevelComponent;
class PartLevelComponent;
class CameraSwitcherComponent;
class BuyComponent;
class EnemyFactory;
class PlayerFactory;
class EventLevelFactory;
class ItemFactory;
class BoneCharacterConfig;

namespace engine {
class Joystick;
class VirtualCamera;
}  // namespace engine
