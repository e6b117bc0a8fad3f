/*
 * Sets up the listed spectators in a single pass in Awake: a random value goes to each animator's
 * cheer parameter and a random table colour to the first mesh renderer on or below it.
 */
#include "Game/LevelFinish/Fans.h"

#include "Game/LevelFinish/FirstBelow.h"
#include "engine/core/Random.h"
#include "engine/data/Registry.h"
#include "engine/visual/MeshRenderer.h"

namespace Game::LevelFinish {

namespace {

constexpr engine::Color FanColors[] = {
    {1, 0, 0, 1},
    {0, 1, 0, 1},
    {1, 235.0f / 255.0f, 4.0f / 255.0f, 1},  // the engine's yellow
};

}  // namespace

void Fans::Awake() {
  constexpr int cheerType = engine::anim::Animator::StringToHash(CheerType);
  for (const auto& fan : _fans) {
    fan->SetFloat(cheerType, engine::Random::Range(0.0f, 2.0f));
    // The bound 3 is the length of FanColors, so the two must change together.
    const engine::Color color = FanColors[engine::Random::Range(0, 3)];
    FirstBelow<engine::visual::MeshRenderer>(fan->GetGameObject()).SetColor(color);
  }
}

void Fans::Reflect(engine::data::TypeBuilder<Fans>& b) {
  b.Field("_fans", &Fans::_fans,
          {.help = "The spectators' animators; each controller has a float parameter \"CheerType\", and a mesh "
                   "renderer sits on the spectator or below it."});
}

}  // namespace Game::LevelFinish
