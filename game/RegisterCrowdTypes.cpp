/*
 * Fills the registry with the types for crowd play: sound data, object pools, input, the player,
 * humans, obstacles and count portals. Each call ties a C++ type to a text name, and where the
 * type has fields to author it also passes the static Reflect function that lists them through a
 * TypeBuilder. Enum calls pair value names with integers instead. The function keeps no state;
 * RegisterTypes calls it with the registry that the other areas share.
 */
#include "Data_Holder/SoundHolder.h"
#include "Game/CountPortal/CountModifierPortal.h"
#include "Game/CountPortal/CountPortalsDouble.h"
#include "Game/HumanComponents/Human.h"
#include "Game/HumanComponents/HumanPlacingAlongTube.h"
#include "Game/Obstacles/Obstacle.h"
#include "Game/Obstacles/ObstacleTrampoline.h"
#include "Game/Player/CameraMovement.h"
#include "Game/Player/Player.h"
#include "Game/Player/CrowdCountPlacement.h"
#include "Game/Player/PlayerCrowdHandler.h"
#include "Game/Player/PlayerFollowerSideMotion.h"
#include "Game/Player/PlayerSplineFollowers.h"
#include "ObjectPooler.h"
#include "ObjectPoolerDemo/SomeClass.h"
#include "ObjectPoolerDemo/Spawner.h"
#include "Pool.h"
#include "PoolGroup.h"
#include "RegisterTypes.h"
#include "Services/InputManager.h"
#include "engine/data/Registry.h"

namespace game {

void RegisterCrowdTypes(engine::data::Registry& registry) {
  using namespace Game;
  using Imported_Assets::Data_Holder::SoundHolder;
  // The sound types run from the inside out: a pack holds a list of options, and the holder finds
  // its packs by key.
  registry.Record<SoundHolder::SoundOption>("SoundOption", &SoundHolder::SoundOption::Reflect);
  registry.Record<SoundHolder::SoundPack>("SoundPack", &SoundHolder::SoundPack::Reflect);
  registry.Asset<SoundHolder>("SoundHolder", &SoundHolder::Reflect);

  // These pairs are written by hand, so a change to the enum's values has to be repeated here. As
  // listed, "Multiply" stands for 2.
  registry.Enum<CountPortal::OperationType>("OperationType",
                                            {{"Add", 0}, {"Remove", 1}, {"Multiply", 2}, {"Divide", 3}});

  // The plain name Pool means the pooler's asset here. The finish pool sits one namespace deeper,
  // in Game::LevelFinish, so the using directive above does not bring it in.
  registry.Asset<Pool>("Pool", &Pool::Reflect);
  registry.Record<WeightedPool>("WeightedPool", &WeightedPool::Reflect);
  registry.Asset<PoolGroup>("PoolGroup", &PoolGroup::Reflect);
  registry.Component<ObjectPooler>("ObjectPooler", &ObjectPooler::Reflect);

  registry.Enum<ObjectPoolerDemo::SomeType>("SomeType", {{"Type1", 0}, {"Type2", 1}});
  registry.Record<ObjectPoolerDemo::SomeData>("SomeData", &ObjectPoolerDemo::SomeData::Reflect);
  registry.Component<ObjectPoolerDemo::SomeClass>("SomeClass", &ObjectPoolerDemo::SomeClass::Reflect);
  // Registered by name alone: without a Reflect function this call offers no fields to set.
  registry.Component<ObjectPoolerDemo::Spawner>("Spawner");

  registry.Component<Services::InputManager>("InputManager", &Services::InputManager::Reflect);
  registry.Component<Player::PlayerFollowerSideMotion>("PlayerFollowerSideMotion",
                                                       &Player::PlayerFollowerSideMotion::Reflect);
  registry.Component<Player::PlayerCrowdHandler>("PlayerCrowdHandler", &Player::PlayerCrowdHandler::Reflect);
  registry.Component<Player::CrowdCountPlacement>("CrowdCountPlacement", &Player::CrowdCountPlacement::Reflect);
  registry.Component<Player::PlayerSplineFollowers>("PlayerSplineFollowers", &Player::PlayerSplineFollowers::Reflect);
  // The first Player is the namespace Game::Player, reached through the using directive, and the
  // second is the class inside it.
  registry.Component<Player::Player>("Player", &Player::Player::Reflect);
  registry.Component<Player::CameraMovement>("CameraMovement", &Player::CameraMovement::Reflect);

  registry.Component<HumanComponents::HumanPlacingAlongTube>("HumanPlacingAlongTube",
                                                             &HumanComponents::HumanPlacingAlongTube::Reflect);
  registry.Component<HumanComponents::Human>("Human", &HumanComponents::Human::Reflect);
  // Obstacle has no Reflect here, while the trampoline below passes one for its own fields.
  registry.Component<Obstacles::Obstacle>("Obstacle");
  registry.Component<Obstacles::ObstacleTrampoline>("ObstacleTrampoline", &Obstacles::ObstacleTrampoline::Reflect);
  registry.Component<CountPortal::CountModifierPortal>("CountModifierPortal",
                                                       &CountPortal::CountModifierPortal::Reflect);
  registry.Component<CountPortal::CountPortalsDouble>("CountPortalsDouble", &CountPortal::CountPortalsDouble::Reflect);
}

}  // namespace game
