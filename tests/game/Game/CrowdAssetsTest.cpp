/*
 * Checks the shipped asset files against what the game's code expects of them: templates and parts
 * that build, a sound list that is complete, level portals whose stored labels match their
 * numbers, and a demo scene that spawns in order. The tests that go through the engine start a log
 * capture before they load anything and look through it at the end, so an error reported along the
 * way fails them even if the objects were built. The sound list is read as plain JSON instead and
 * needs no clip to exist.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>


#include "Data_Holder/GameData.h"
#include "Data_Holder/SoundNames.h"
#include "Game/CountPortal/CountModifierPortal.h"
#include "Game/HumanComponents/Human.h"
#include "engine/core/Log.h"
#include "engine/data/SceneFile.h"
#include "engine/data/Template.h"
#include "engine/ui/WorldTextLabel.h"
#include "tests/game/Game/CrowdAssets.h"
#include "tests/support/Json.h"

using Imported_Assets::Data_Holder::SoundNames;

namespace {

class CrowdAssetFiles : public crowd_test::CrowdAssets {
 protected:
  // The base class has registered the types and set the asset folders by now; the tuning data is
  // made ready here, before a test instantiates anything.
  CrowdAssetFiles() { gameData.Init(); }
  Imported_Assets::Data_Holder::GameData gameData;
};

// The player set-up needs the level flow around it; the level playthrough builds it.
TEST_F(CrowdAssetFiles, TheCrowdsTemplatesAndPartsBuildCleanly) {
  engine::LogCapture log;
  // All are built into one scene and left there, and the human among them is looked up again
  // below.
  for (const char* path : {"templates/HumanFollower.json", "templates/CoinUI.json",
                           "parts/Portal.json", "parts/GatePair.json", "parts/Block.json", "parts/Post.json",
                           "parts/Trampoline.json"}) {
    const engine::data::Template* t = engine::data::Assets::LoadTemplate(path);
    ASSERT_NE(t, nullptr) << path;
    EXPECT_NE(scene->Instantiate(*t), nullptr) << path;
  }
  ExpectNoErrors(log);

  // The human as the crowd needs it from a fresh copy: kinematic without gravity, volume on.
  const engine::GameObject* human = scene->Find("HumanFollower");
  ASSERT_NE(human, nullptr);
  const auto* h = human->GetComponent<Game::HumanComponents::Human>();
  ASSERT_NE(h, nullptr);
  EXPECT_TRUE(h->PhysicsBody().IsKinematic());
  EXPECT_FALSE(h->PhysicsBody().UseGravity());
  EXPECT_TRUE(human->GetComponent<engine::physics::Collider>()->Enabled());
}

// Read as plain JSON: the clips are made by the build's sound generator, which tests do not need.
TEST_F(CrowdAssetFiles, TheSoundHolderHasEveryPackTheGamePlaysWithGeneratedClips) {
  const auto json = testing_support::Json::Read(std::string(CROWDSLIDE_SOURCE_ASSETS) + "/data/SoundHolder.json");
  // Clip names without folder or extension. A new clip in the sound holder has to be added here as
  // well.
  const std::set<std::string> generated = {"click", "music_background", "music_finish", "add_units", "lose_units",
                                           "cheers", "splash", "launch", "win", "gameover", "hit_1", "hit_2", "hit_3",
                                           "hit_4", "scream_1", "scream_2", "scream_3", "scream_4"};
  std::set<std::string> keys;
  for (const auto& pack : json.Items("/soundPacks")) {
    keys.insert(pack.Text("/key"));
    ASSERT_NE(pack.Size("/sounds"), 0u);
    for (const auto& option : pack.Items("/sounds")) {
      const std::string clip = option.Text("/clip");
      // Has to hold before the name is cut out below, as the cut assumes this prefix.
      ASSERT_EQ(clip.rfind("sounds/", 0), 0u) << clip;
      // Drops the 7 characters of "sounds/" and the last 4, a dot and a three-letter extension. A
      // path of 16 characters leaves 16 - 7 - 4 = 5, enough for "click".
      EXPECT_TRUE(generated.contains(clip.substr(7, clip.size() - 7 - 4))) << clip;
    }
  }
  // The sets must be equal, so a pack the game has no name for fails just as a missing one does.
  EXPECT_EQ(keys, (std::set<std::string>{SoundNames::ButtonClick, SoundNames::BackgroundMusic, SoundNames::FinishMusic,
                                         SoundNames::HitEffect, SoundNames::ScreamEffect, SoundNames::AddUnitsEffect,
                                         SoundNames::RemoveUnitsEffect, SoundNames::FinishCheers, SoundNames::FinishSplash,
                                         SoundNames::LaunchEffect, SoundNames::WinEffect, SoundNames::LoseEffect}));
  // A set swallows duplicates: 13 packs with one key used twice would still give 12 keys, and only
  // this comparison would notice.
  EXPECT_EQ(json.Size("/soundPacks"), keys.size());
}

TEST_F(CrowdAssetFiles, EveryPortalOfTheLevelsShowsWhatItsLabelRefreshWrites) {
  engine::LogCapture log;
  // The real scene around the copies: a level's finish belongs to a level manager.
  ASSERT_TRUE(engine::data::LoadScene(*scene, "scene.json"));
  int portals = 0;
  std::vector<std::string> levels;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(CROWDSLIDE_SOURCE_ASSETS) / "levels"))
    levels.push_back("levels/" + entry.path().filename().string());
  // A directory is listed in no fixed order; sorting makes the levels build in the same order on
  // each run.
  std::sort(levels.begin(), levels.end());
  for (const std::string& level : levels) {
    const engine::data::Template* t = engine::data::Assets::LoadTemplate(level);
    ASSERT_NE(t, nullptr) << level;
    engine::GameObject* built = scene->Instantiate(*t);
    ASSERT_NE(built, nullptr) << level;
    std::vector<Game::CountPortal::CountModifierPortal*> found;
    built->GetComponentsInChildren(found);
    for (auto* portal : found) {
      auto* label = portal->GetGameObject().GetTransform().Find("Label")->GetGameObject().GetComponent<engine::ui::WorldTextLabel>();
      // Text and colour must be copied before the refresh, which overwrites both on the same
      // label. A difference means that the file shows something other than the portal's operation
      // and value.
      const std::string stored = label->Text();
      const engine::Color storedColor = label->GetColor();
      portal->RefreshLabel();
      EXPECT_EQ(stored, label->Text()) << level << " " << portal->GetTransform().Path();
      EXPECT_EQ(storedColor, label->GetColor()) << level << " " << portal->GetTransform().Path();
      ++portals;
    }
    // The level is removed and a frame run before the next one is built, so that levels do not
    // pile up in the scene.
    scene->Destroy(*built);
    Frames(1);
  }
  // Without a lower bound the test would pass with no portal found at all, as the loop would
  // compare nothing.
  EXPECT_GT(portals, 20);
  ExpectNoErrors(log);
}

TEST_F(CrowdAssetFiles, TheDemoSpawnerSpawnsFromEachPoolThenThreeFromTheGroup) {
  engine::LogCapture log;
  ASSERT_TRUE(engine::data::LoadScene(*scene, "demo/pooler.json"));
  Seconds(3);
  std::vector<std::string> said;
  // Keeps the lines that begin with "Spawned", in the order they were logged, so the comparison
  // below checks the sequence as well as the wording.
  for (const auto& line : log.Lines())
    if (line.text.rfind("Spawned", 0) == 0) said.push_back(line.text);
  EXPECT_EQ(said, (std::vector<std::string>{"Spawned concrete object 1!", "Spawned concrete object 2!",
                                            "Spawned concrete object 3!",
                                            "Spawned three random objects from group cubes!"}));
  // Three single objects and three from the group make 6. Only the sum is checked, because the
  // random picks may fall to any of the pools; a holder that is not found adds nothing.
  int spawned = 0;
  for (const char* holder : {"ObjectPooler/1Pool", "ObjectPooler/2Pool", "ObjectPooler/3Pool"})
    if (const engine::GameObject* pool = scene->Find(holder)) spawned += pool->GetTransform().ChildCount();
  EXPECT_EQ(spawned, 6);
  ExpectNoErrors(log);
}

}  // namespace
