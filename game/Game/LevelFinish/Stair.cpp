/*
 * Turns the final crowd into a multiplier and shows it on the stair. Awake labels the steps and
 * subscribes to the level's OnSplash; the splash starts a routine that works out the multiplier
 * once, then lights that many steps from the lowest up, one every 0.1 seconds. The last one
 * reached keeps pulsing.
 */
#include "Game/LevelFinish/Stair.h"

#include <string>

#include "Data_Holder/GameData.h"
#include "Game/LevelFinish/FirstBelow.h"
#include "Game/Player/PlayerCrowdHandler.h"
#include "Game/Player/Published.h"
#include "LevelManager.h"
#include "Tools/MathExtension.h"
#include "engine/data/Registry.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/WorldTextLabel.h"
#include "engine/visual/MeshRenderer.h"

using Imported_Assets::Data_Holder::GameData;

namespace Game::LevelFinish {

void Stair::Awake() {
  _gameData = GameData::Default();
  SetStepsMultiplierTexts();
  Player::Published(LevelManager::Default(), "LevelManager.Default").OnSplash.Add(this, &Stair::StartHighlightStair);
}

void Stair::OnDestroy() {
  if (LevelManager* levels = LevelManager::Default()) levels->OnSplash.Remove(this, &Stair::StartHighlightStair);
}

void Stair::SetStepsMultiplierTexts() {
  // Labels count from 1 while the indices count from 0, so the last step lit, at index
  // FinalMultiplierValue - 1, bears the multiplier itself.
  for (size_t i = 0; i < _steps.size(); ++i)
    FirstBelow<engine::ui::WorldTextLabel>(_steps[i]->GetGameObject()).SetText("X " + std::to_string(i + 1));
}

void Stair::StartHighlightStair() { StartRoutine(HighlightStair()); }

int Stair::ReachedMultiplier() {
  // Looked up at the first splash rather than at creation: the first level is built while the
  // scene is still waking, before the crowd handler later in the scene file can be found.
  if (!_playerCrowd) _playerCrowd = &Player::PlayerCrowdHandler::Instance();
  const GameData& data = Player::Published(_gameData, "GameData.Default");
  const int steps = static_cast<int>(_steps.size());
  // With 10 steps and a crowd range of 20 to 120, 75 humans map to 5.5 and reach step 5; 25 map to
  // 0.5 and still get 1, and 150 map to 13 and get 10.
  const float m = Tools::MathExtension::Remap(static_cast<float>(_playerCrowd->FinalHumansCount),
                                              static_cast<float>(data.minSplashCrowdCount),
                                              static_cast<float>(data.maxSplashCrowdCount), 0,
                                              static_cast<float>(steps));
  // Clamped before the truncation, so that a huge or undefined value (an empty crowd range)
  // cannot overflow the conversion; below the range counts as the first step.
  if (!(m >= 1)) return 1;
  if (m >= static_cast<float>(steps)) return steps;
  return static_cast<int>(m);
}

engine::Routine Stair::HighlightStair() {
  // Stored before the first wait, so the value is complete while the steps are still lighting up.
  // It is at least 1, so the list must hold a step.
  FinalMultiplierValue = ReachedMultiplier();
  const float steps = static_cast<float>(_steps.size());
  for (int i = 0; i < FinalMultiplierValue; ++i) {
    engine::Transform& step = *engine::At(_steps, i);
    // Divided by the number of all steps, not of those reached, so a step's colour does not depend
    // on the crowd. The gradient's end is not reached: the last of 5 steps takes 0.8.
    FirstBelow<engine::visual::MeshRenderer>(step.GetGameObject())
        .SetColor(_colorGradient.Evaluate(static_cast<float>(i) / steps));
    engine::tween::PunchScale(step, engine::vec3(0.1f), 0.2f, 10, 1);
    // Without this pause the whole run would light up in one frame.
    co_await engine::WaitForSeconds{0.1f};
    // Only the highest step reached gets this larger punch, looped without end.
    if (i + 1 == FinalMultiplierValue) engine::tween::PunchScale(step, engine::vec3(0.2f), 1, 1, 1).SetLoops(-1);
  }
}

void Stair::LayOutSteps() {
  for (size_t i = 0; i < _steps.size(); ++i) {
    const float n = static_cast<float>(i);
    // With a rise of 0.5 and a run of 2, the step at index 3 sits at (0, 1.5, 6) in its parent's
    // space; the first stays at the origin.
    _steps[i]->SetLocalPosition({0, _heightStep * n, _distanceOffset * n});
  }
}

void Stair::Reflect(engine::data::TypeBuilder<Stair>& b) {
  b.Field("_steps", &Stair::_steps,
          {.help = "The steps, lowest first, one at least. Each carries a world text label and a mesh renderer on "
                   "itself or below it.",
           .min = 1})
      .Field("_heightStep", &Stair::_heightStep, {.help = "Rise from one step to the next, for the layout."})
      .Field("_distanceOffset", &Stair::_distanceOffset, {.help = "Run from one step to the next, for the layout."})
      .Field("_colorGradient", &Stair::_colorGradient,
             {.help = "Colour of a lit step over its height: step i of N takes the colour at i / N."});
}

}  // namespace Game::LevelFinish
