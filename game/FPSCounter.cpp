/*
 * Counts frames in Update, while a routine shows and clears the count after each one-second wait.
 */
#include "FPSCounter.h"

#include <string>

#include "Data_Holder/GameData.h"
#include "Game/Player/Published.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/TextLabel.h"

void FPSCounter::Start() {
  const auto& gameData = Game::Player::Published(Imported_Assets::Data_Holder::GameData::Default(), "GameData.Default");
  if (!gameData.enableFpsCounter) {
    // Returning here leaves `_text` unset, which is fine because the routine that uses it never
    // starts.
    GetGameObject().GetScene().Destroy(GetGameObject());
    return;
  }
  _text = GetGameObject().GetComponent<engine::ui::TextLabel>();
  StartRoutine(CountFrames());
}

void FPSCounter::Update() { ++_frames; }

engine::Routine FPSCounter::CountFrames() {
  for (;;) {
    // Waiting first lets a full window pass before the label is first written.
    co_await engine::WaitForSeconds{1};
    _text->SetText(std::to_string(_frames));
    _frames = 0;
  }
}
