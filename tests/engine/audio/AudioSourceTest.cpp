/*
 * Plays sources against a backend that records instead of sounding, and checks what reaches it and
 * when a sound counts as over. The fixture installs the backend in the static audio system and
 * builds each source fully set up before it wakes. Tests run frames to let playing time pass, then
 * read the source or the backend's records.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentBackend.h"
#include "tests/support/SceneFixture.h"

using namespace engine;
using namespace engine::audio;

namespace {

class AudioSourceTest : public testing_support::SceneFixture {
 protected:
  AudioSourceTest() {
    auto backend = std::make_unique<SilentBackend>();
    // The backend is moved into the audio system, so a plain pointer is kept first to read its
    // records.
    silent = backend.get();
    AudioSystem::Use(std::move(backend));
    clip.SetFile("sounds/pop.wav");
    clip.SetSamples(1, 1000, std::vector<std::int16_t>(500));  // half a second
  }
  ~AudioSourceTest() override {
    // The scene goes first: clip is a member here and would otherwise be destroyed before the
    // inherited scene whose sources point to it.
    scene.reset();
    AudioSystem::SetMuted(false);
    AudioSystem::Use(nullptr);
  }

  AudioSource& Source(bool playOnAwake = false) {
    // The object stays dormant until its source has a clip, as one that plays on awake starts when
    // WakeUp enables it.
    GameObject& go = scene->CreateDormantObject("AudioPlayer", nullptr);
    AudioSource& source = go.AddComponent<AudioSource>();
    source.SetPlayOnAwake(playOnAwake);
    source.SetClip(&clip);
    scene->WakeUp(go);
    return source;
  }

  SilentBackend* silent = nullptr;
  AudioClip clip;
};

TEST_F(AudioSourceTest, TheSilentBackendRecordsEachPlayWithItsVolumePitchAndLoop) {
  AudioSource& effect = Source();
  effect.SetVolume(1.5f);  // played at full volume, no louder
  effect.SetPitch(1.1f);
  effect.Play();
  AudioSource& music = Source();
  music.SetVolume(0.25f);
  music.SetLoop(true);
  music.Play();

  ASSERT_EQ(silent->Plays().size(), 2u);
  const auto& first = silent->Plays()[0];
  EXPECT_EQ(first.clip, "sounds/pop.wav");
  EXPECT_EQ(first.volume, 1);
  EXPECT_FLOAT_EQ(first.pitch, 1.1f);
  EXPECT_FALSE(first.loop);
  EXPECT_EQ(silent->Plays()[1].volume, 0.25f);
  EXPECT_TRUE(silent->Plays()[1].loop);
  EXPECT_FLOAT_EQ(clip.Length(), 0.5f);
}

TEST_F(AudioSourceTest, AOneShotEndsAfterItsLengthOverItsPitchAndALoopPlaysOn) {
  AudioSource& fast = Source();
  fast.SetPitch(2);
  fast.Play();
  AudioSource& loop = Source();
  loop.SetLoop(true);
  loop.Play();
  // At pitch 2 the 0.5 s clip lasts 0.25 s: still playing at 0.2 s, over at 0.3 s.
  Seconds(0.2f);
  EXPECT_TRUE(fast.IsPlaying());
  Seconds(0.1f);
  EXPECT_FALSE(fast.IsPlaying());
  Seconds(1);
  EXPECT_TRUE(loop.IsPlaying());
  // 1.3 s in, the loop is in its third round and its time has wrapped to about 0.3 s.
  EXPECT_LT(loop.Time(), 0.5f);
}

TEST_F(AudioSourceTest, ASourceThatIsNotLiveOrHasNoClipPlaysNothing) {
  Source(true);  // plays when enabled
  AudioSource& off = Source();
  off.SetEnabled(false);
  off.Play();
  AudioSource& empty = Source();
  empty.SetClip(nullptr);
  empty.Play();
  EXPECT_EQ(silent->Plays().size(), 1u);
  EXPECT_FALSE(empty.IsPlaying());
}

TEST_F(AudioSourceTest, TheMasterMuteSilencesEveryBackendItIsGiven) {
  AudioSystem::SetMuted(true);
  EXPECT_EQ(silent->MasterGain(), 0);
  auto next = std::make_unique<SilentBackend>();
  SilentBackend* replacement = next.get();
  // The mute is kept by the system and applied to a backend that comes in later.
  AudioSystem::Use(std::move(next));
  EXPECT_EQ(replacement->MasterGain(), 0);
  AudioSystem::SetMuted(false);
  EXPECT_EQ(replacement->MasterGain(), 1);
}

}  // namespace
