/*
 * Checks which clips a sound manager starts, and when, by reading the play records of a silent
 * audio backend. The fixture installs that backend, fills a sound holder, and then creates the
 * camera, the level manager, one button and last the sound manager, which from then on reacts to
 * events raised by the tests. The manager starts its music on creation, so tests that look only at
 * effects first call NewPlays to drop that record.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Data_Holder/SoundHolder.h"
#include "Data_Holder/SoundNames.h"
#include "LevelManager.h"
#include "Services/SoundManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentBackend.h"
#include "engine/camera/Camera.h"
#include "engine/ui/Button.h"
#include "tests/support/SceneFixture.h"

using engine::audio::SilentBackend;
using Imported_Assets::Data_Holder::SoundHolder;
using Imported_Assets::Data_Holder::SoundNames;

namespace {

// Every pack of the game with a clip named after its key; the music and splash packs hold a
// second option that must never play.
class SoundManagerTest : public testing_support::SceneFixture {
 protected:
  SoundManagerTest() {
    auto backend = std::make_unique<SilentBackend>();
    silent = backend.get();
    engine::audio::AudioSystem::Use(std::move(backend));
    for (const char* key : {SoundNames::BackgroundMusic, SoundNames::FinishMusic, SoundNames::FinishSplash})
      AddPack(key, {key, std::string(key) + "_other"});
    for (const char* key : {SoundNames::ButtonClick, SoundNames::HitEffect, SoundNames::ScreamEffect,
                            SoundNames::FinishCheers, SoundNames::WinEffect, SoundNames::LoseEffect})
      AddPack(key, {key});
    holder.Init();

    scene->CreateObject("Main Camera").AddComponent<engine::camera::Camera>();
    levels = &scene->CreateObject("LevelManager").AddComponent<LevelManager>();
    // This button must exist before the sound manager does: buttons are hooked up only when the
    // manager is created.
    earlyButton = &scene->CreateObject("Early").AddComponent<engine::ui::Button>();
    scene->CreateObject("SoundManager").AddComponent<Services::SoundManager>();
  }
  ~SoundManagerTest() override {
    // The scene goes first, while the backend is still installed, so its audio components are torn
    // down with a backend present.
    scene.reset();
    engine::audio::AudioSystem::Use(nullptr);
  }

  void AddPack(const std::string& key, const std::vector<std::string>& clipNames) {
    SoundHolder::SoundPack pack{key, {}};
    for (const std::string& name : clipNames) {
      auto& clip = *clips.emplace_back(std::make_unique<engine::audio::AudioClip>());
      clip.SetFile(name);
      // 20000 samples at 1000 per second last longer than a test waits, so no clip ends by itself.
      clip.SetSamples(1, 1000, std::vector<std::int16_t>(20000));  // 20 seconds
      // The volume marks the option: 0.6 for the clip named like its pack, 1.0 for the other.
      pack.sounds.push_back({&clip, name == key ? 0.6f : 1.0f});
    }
    holder.soundPacks.push_back(pack);
  }

  // The plays since the last call, by clip.
  std::vector<SilentBackend::PlayRecord> NewPlays() {
    // The slice relies on the backend's list only growing; seen is the index of the first record
    // not handed out yet.
    const auto& all = silent->Plays();
    std::vector<SilentBackend::PlayRecord> out(all.begin() + static_cast<long>(seen), all.end());
    seen = all.size();
    return out;
  }
  static int Count(const std::vector<SilentBackend::PlayRecord>& plays, const std::string& clip) {
    int n = 0;
    for (const auto& p : plays) n += p.clip == clip;
    return n;
  }

  SilentBackend* silent = nullptr;
  std::vector<std::unique_ptr<engine::audio::AudioClip>> clips;
  SoundHolder holder;
  LevelManager* levels = nullptr;
  engine::ui::Button* earlyButton = nullptr;
  size_t seen = 0;
};

TEST_F(SoundManagerTest, MusicPlaysTheFirstOptionAtPitchOneAndRestartsAtEachSwitch) {
  // Inside this test the name hides the Step frame length that other tests use.
  struct Step {
    const char* what;
    engine::Event<>* event;
    const char* music;
    int cheers;
  };
  const Step steps[] = {
      {"creation", nullptr, SoundNames::BackgroundMusic, 0},
      {"selection", &levels->OnLevelSelected, SoundNames::BackgroundMusic, 0},
      {"finish", &levels->OnFinishReached, SoundNames::FinishMusic, 1},
      {"next selection", &levels->OnLevelSelected, SoundNames::BackgroundMusic, 0},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    if (step.event) {
      // Long enough that music left running would show a time of about 1.5 s instead of one under
      // 0.1 s.
      Seconds(1.5f);
      step.event->Raise();
    }
    const auto plays = NewPlays();
    ASSERT_EQ(plays.size(), 1u + step.cheers);
    EXPECT_EQ(plays[0].clip, step.music);
    EXPECT_TRUE(plays[0].loop);
    EXPECT_EQ(plays[0].pitch, 1);
    EXPECT_FLOAT_EQ(plays[0].volume, 0.6f);
    EXPECT_EQ(Count(plays, SoundNames::FinishCheers), step.cheers);
    // One emitter, switched in place and started from its beginning.
    auto sources = scene->FindObjectsOfType<engine::audio::AudioSource>();
    int playingMusic = 0;
    for (auto* s : sources)
      if (s->Loop() && s->IsPlaying()) {
        ++playingMusic;
        EXPECT_LT(s->Time(), 0.1f);
      }
    EXPECT_EQ(playingMusic, 1);
  }
}

TEST_F(SoundManagerTest, KnockOutsCloseTogetherGiveOneBurstOfThreeOrFourPairs) {
  NewPlays();
  for (int burst = 0; burst < 3; ++burst) {
    SCOPED_TRACE(burst);
    levels->OnHumanThrowOut.Raise();
    Frames(1);
    // These raises come one frame later, inside the running burst, and must neither start another
    // nor lengthen it.
    levels->OnHumanThrowOut.Raise();
    levels->OnHumanThrowOut.Raise();
    // Four pairs have three gaps of at most 5 frames, 15 in all, so 25 frames cover a burst.
    Frames(25);  // longer than the longest burst
    const auto plays = NewPlays();
    const int hits = Count(plays, SoundNames::HitEffect);
    EXPECT_TRUE(hits == 3 || hits == 4) << hits;
    EXPECT_EQ(Count(plays, SoundNames::ScreamEffect), hits);
    ASSERT_EQ(plays.size(), 2u * hits);
    for (size_t i = 0; i + 1 < plays.size(); i += 2) {
      EXPECT_EQ(plays[i].time, plays[i + 1].time);  // a pair starts together
      if (i >= 2) {
        // Gaps of 1 to 5 whole frames pass; the half frame on each side absorbs rounding.
        const double frames = (plays[i].time - plays[i - 2].time) / Step;
        EXPECT_GT(frames, 0.5);
        EXPECT_LT(frames, 5.5);
      }
    }
  }
}

TEST_F(SoundManagerTest, EachLevelEventPlaysItsEffectAndButtonsClickOnlyWhenPresentAtCreation) {
  auto& lateButton = scene->CreateObject("Late").AddComponent<engine::ui::Button>();
  NewPlays();
  struct Case {
    engine::Event<>* event;
    const char* clip;
  };
  const Case cases[] = {{&levels->OnSplash, SoundNames::FinishSplash},
                        {&levels->OnLevelWin, SoundNames::WinEffect},
                        {&levels->OnLevelLose, SoundNames::LoseEffect},
                        {&earlyButton->OnClick, SoundNames::ButtonClick},
                        {&lateButton.OnClick, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clip ? c.clip : "late button");
    // No frame passes between the raises, so each must start its own play. Six also make a random
    // splash choice show: with two equal options it would miss the second only once in 64 runs.
    for (int i = 0; i < 6; ++i) c.event->Raise();
    const auto plays = NewPlays();
    ASSERT_EQ(plays.size(), c.clip ? 6u : 0u);
    // The late button has no plays, so its null clip is never compared here.
    for (const auto& p : plays) {
      EXPECT_EQ(p.clip, c.clip);  // the splash always takes its first option
      EXPECT_FALSE(p.loop);
      EXPECT_GE(p.pitch, 0.9f);
      EXPECT_LE(p.pitch, 1.1f);
    }
  }
}

}  // namespace
