/*
 * Plays sounds from a holder's packs and checks which option is drawn, at what volume and pitch,
 * and where and how long the playing object lives. The fixture supplies a main camera and three
 * clips, and each test fills the packs itself before it plays from them.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "Data_Holder/SoundHolder.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "tests/support/SceneFixture.h"

using engine::audio::AudioClip;
using engine::audio::AudioSource;
using Imported_Assets::Data_Holder::SoundHolder;

namespace {

class SoundPacks : public testing_support::SceneFixture {
 protected:
  SoundPacks() : camera(scene->CreateObject("MainCamera")) {
    camera.AddComponent<engine::camera::Camera>();
    // 500 samples at a rate of 1000 last half a second, the length the lifetime test below is
    // timed around.
    for (AudioClip* clip : {&a, &b, &c}) clip->SetSamples(1, 1000, std::vector<std::int16_t>(500));
  }
  engine::GameObject& camera;
  AudioClip a, b, c;
  SoundHolder holder;
};

TEST_F(SoundPacks, EachOptionOfAPackIsAsLikelyAndPlaysAtAVariedPitch) {
  // The number beside a clip is its volume and not a weight: b has 0.5 yet is expected as often as
  // the others. The second pack repeats the key with c alone, so drawing from it too would push c
  // above a third.
  holder.soundPacks = {{"hit_effect", {{&a, 1}, {&b, 0.5f}, {&c, 1}}}, {"hit_effect", {{&c, 1}}}};
  std::map<const AudioClip*, int> plays;
  // At one third each, the standard deviation is sqrt(3000 * 1/3 * 2/3), about 25.8, so four of
  // them make 103.
  const int draws = 3000;
  for (int i = 0; i < draws; ++i) {
    AudioSource* source = holder.PlayFromSoundPack("hit_effect", false);
    ASSERT_NE(source, nullptr);
    ++plays[source->Clip()];
    ASSERT_GE(source->Pitch(), 0.9f);
    ASSERT_LE(source->Pitch(), 1.1f);
    ASSERT_FLOAT_EQ(source->Volume(), source->Clip() == &b ? 0.5f : 1.0f);
    scene->Destroy(source->GetGameObject());
  }
  // A third each, within four standard deviations (about 103), from the first pack of the key.
  for (const AudioClip* clip : {&a, &b, &c}) EXPECT_NEAR(plays[clip], draws / 3, 103);
  // The lookups above insert a clip that was not drawn, so this count shows that no fourth clip
  // was played.
  EXPECT_EQ(plays.size(), 3u);
}

TEST_F(SoundPacks, AChosenOptionWithoutAClipOrAMissingPackPlaysNothing) {
  holder.soundPacks = {{"lose_units", {{nullptr, 1}, {&a, 1}}}, {"empty", {}}};
  int silent = 0;
  for (int i = 0; i < 200; ++i)
    if (!holder.PlayFromSoundPack("lose_units", false)) ++silent;
  // Half of 200 draws is 100 with a deviation of about 7, so both limits lie more than five
  // deviations away.
  EXPECT_GT(silent, 60);
  EXPECT_LT(silent, 140);
  EXPECT_EQ(holder.PlayFromSoundPack("empty", false), nullptr);
  EXPECT_EQ(holder.PlayFromSoundPack("missing", false), nullptr);
  EXPECT_EQ(holder.GetRandomSound("Lose_units"), nullptr);  // keys match exactly
  // No frame has run and nothing was destroyed, so each sounding draw is still a child, and a
  // silent one must have left no object.
  EXPECT_EQ(static_cast<size_t>(camera.GetTransform().ChildCount()), 200u - static_cast<size_t>(silent));
}

TEST_F(SoundPacks, AnEffectPlaysUnderTheMainCameraForItsClipsLength) {
  holder.soundPacks = {{"win_effect", {{&a, 1}}}};
  // Away from the origin, a local position of zero differs from a world position of zero.
  camera.GetTransform().SetPosition({3, 4, 5});
  AudioSource* source = holder.PlayFromSoundPack("win_effect", false);
  ASSERT_NE(source, nullptr);
  engine::GameObject& player = source->GetGameObject();
  EXPECT_EQ(player.Name(), "AudioPlayer");
  EXPECT_EQ(player.GetTransform().Parent(), &camera.GetTransform());
  EXPECT_EQ(player.GetTransform().LocalPosition(), engine::vec3(0));
  EXPECT_FALSE(source->Loop());
  engine::Ref<engine::GameObject> alive(&player);
  Seconds(0.45f);
  EXPECT_TRUE(alive);
  Seconds(0.1f);
  EXPECT_FALSE(alive);

  AudioSource* looping = holder.PlayFromSoundPack("win_effect", true);
  ASSERT_NE(looping, nullptr);
  engine::Ref<engine::GameObject> kept(&looping->GetGameObject());
  Seconds(2);
  EXPECT_TRUE(kept);
}

}  // namespace
