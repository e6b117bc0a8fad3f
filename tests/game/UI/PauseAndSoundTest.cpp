// The shipped pause overlay and speaker button.
#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "tests/game/ServicesFixture.h"

namespace {

using engine::audio::AudioSystem;

class PauseAndSound : public testing_support::ServicesFixture {
 protected:
  // Time scale and mute are static state that outlives the scene, so they are put back here, which
  // also happens when a failed ASSERT ends a test early.
  ~PauseAndSound() override {
    engine::Time::SetTimeScale(1);
    AudioSystem::SetMuted(false);
  }
};

TEST_F(PauseAndSound, PausedShowsWhileTimeStandsStillAndATapLetsItRun) {
  engine::GameObject& pause = Spawn("templates/PauseOverlay.json");
  engine::GameObject& overlay = pause.GetTransform().Find("Overlay")->GetGameObject();
  Frames(1);
  EXPECT_FALSE(overlay.ActiveSelf());
  engine::Time::SetTimeScale(0);  // the window was covered
  // The overlay has to notice the stop in a frame whose scaled time does not advance.
  Frames(1);
  EXPECT_TRUE(overlay.ActiveSelf());
  On<engine::ui::Button>(pause, "Overlay").OnClick.Raise();
  EXPECT_EQ(engine::Time::TimeScale(), 1);
  // Checked before another frame runs: the tap itself hides the overlay, and the frame after must
  // not bring it back.
  EXPECT_FALSE(overlay.ActiveSelf());
  Frames(1);
  EXPECT_FALSE(overlay.ActiveSelf());
}

TEST_F(PauseAndSound, TheSpeakerTogglesTheMuteAndShowsItHoweverItWasSet) {
  engine::GameObject& speaker = Spawn("templates/SoundButton.json");
  engine::GameObject& mark = *scene->Find("SoundButton/Muted");
  Frames(1);
  // The click below only toggles, so the test must start from sound on.
  ASSERT_FALSE(AudioSystem::Muted());
  EXPECT_FALSE(mark.ActiveSelf());
  speaker.GetComponent<engine::ui::Button>()->OnClick.Raise();
  EXPECT_TRUE(AudioSystem::Muted());
  EXPECT_TRUE(mark.ActiveSelf());
  // Changed behind the button's back, so the mark can only follow by checking the mute state
  // during a frame.
  AudioSystem::SetMuted(false);  // the M key
  Frames(1);
  EXPECT_FALSE(mark.ActiveSelf());
}

}  // namespace
