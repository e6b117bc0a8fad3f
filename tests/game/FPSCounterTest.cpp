/*
 * Spawns the frame counter from its template and checks that the tuning data can switch it off,
 * and that its label follows the frames really run.
 */
#include <gtest/gtest.h>

#include <string>

#include "Data_Holder/GameData.h"
#include "Services/FPSLock.h"
#include "engine/core/Time.h"
#include "engine/ui/TextLabel.h"
#include "tests/game/ServicesFixture.h"

using Imported_Assets::Data_Holder::GameData;

namespace {

class FPSCounterTest : public testing_support::ServicesFixture {
 protected:
  // Publishes the fixture's own data before a counter is spawned; the tests then change the flag
  // on that same object.
  FPSCounterTest() { gameData.Init(); }

  GameData gameData;
};

TEST_F(FPSCounterTest, SwitchedOffInTheTuningDataTheCounterRemovesItsObjectBeforeItsFirstFrame) {
  gameData.enableFpsCounter = false;
  Spawn("templates/FpsCounter.json");
  Frames(1);
  EXPECT_EQ(scene->Find("FpsCounter"), nullptr);
}

TEST_F(FPSCounterTest, WithTheLockTheLabelShowsTheFramesOfEachSecond) {
  gameData.enableFpsCounter = true;
  scene->CreateObject("FPSLock").AddComponent<Services::FPSLock>();
  EXPECT_EQ(engine::Time::TargetFrameRate(), 60);
  auto& label = *Spawn("templates/FpsCounter.json").GetComponent<engine::ui::TextLabel>();
  Seconds(0.5f);
  // Half a second is too short for a first count.
  EXPECT_EQ(label.Text(), "");
  Seconds(2);
  EXPECT_NEAR(std::stoi(label.Text()), 60, 1);
  // Frames of 1/30 second halve the count although the target stays 60, so the label measures and
  // does not repeat the target.
  Seconds(2, 1.0f / 30);
  EXPECT_NEAR(std::stoi(label.Text()), 30, 1);
}

}  // namespace
