/*
 * Checks that the shipped tuning asset agrees with the defaults in code, and that a scene's
 * initialiser publishes its data assets in the listed order before later objects awake. Each test
 * loads from a private folder holding a copy of the real asset and two small note assets. The
 * notes are gathered in a list shared by the whole process, which the fixture empties.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Data_Holder/GameData.h"
#include "Data_Holder/InitilizationSystem/ScriptableInitializer.h"
#include "RegisterTypes.h"
#include "engine/core/Component.h"
#include "engine/data/Assets.h"
#include "engine/data/Registry.h"
#include "engine/data/SaveFields.h"
#include "engine/data/SceneFile.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/PrivateFolder.h"

using Imported_Assets::Data_Holder::GameData;
using Imported_Assets::Data_Holder::InitilizationSystem::DataHolder;

namespace {

// Appended to by Init in the order of the calls. It outlives each fixture, so a test must start by
// clearing it.
std::vector<std::string> published;

// A data asset that notes when it is published, and a component that notes what it sees then.
class NoteHolder : public DataHolder {
 public:
  void Init() override { published.push_back(note); }
  std::string note;
  static void Reflect(engine::data::TypeBuilder<NoteHolder>& b) { b.Field("note", &NoteHolder::note); }
};

class Reader : public engine::Component {
 public:
  // Taken during Awake rather than after loading, so data published too late would show here as a
  // different pointer.
  void Awake() override { sawGameData = GameData::Default(); }
  GameData* sawGameData = nullptr;
};

class TuningData : public testing_support::SceneFixture {
 protected:
  TuningData() {
    auto& registry = engine::data::Registry::Global();
    // The types have to be registered before an asset or a scene names them in its "type".
    game::RegisterFoundationTypes(registry);
    registry.Asset<NoteHolder>("NoteHolder", &NoteHolder::Reflect);
    registry.Component<Reader>("Reader");
    std::filesystem::create_directories(folder / "data");
    std::filesystem::copy_file(std::filesystem::path(CROWDSLIDE_SOURCE_ASSETS) / "data/GameData.json",
                               folder / "data/GameData.json");
    // For "first" this writes data/first.json holding {"type": "NoteHolder", "note": "first"}.
    for (const char* note : {"first", "second"})
      std::ofstream(folder / "data" / (std::string(note) + ".json")) << R"({"type": "NoteHolder", "note": ")" << note
                                                                       << R"("})";
    engine::data::Assets::SetRoot(folder);
    published.clear();
  }
  ~TuningData() override {
    // The scene belongs to the base class and would otherwise outlive this body. Its components
    // hold plain pointers to loaded assets, so it goes before the assets are cleared.
    scene.reset();
    engine::data::Assets::Clear();
  }
  // Tests run in parallel, also from several builds: each gets a folder of its own.
  const testing_support::PrivateFolder scratch;
  // Members are initialised in the order of declaration, so this reference has to stay below the
  // folder it comes from.
  const std::filesystem::path& folder = scratch.Path();
};

TEST_F(TuningData, TheShippedAssetHoldsTheValuesOfANewAsset) {
  const GameData* shipped = engine::data::Assets::Load<GameData>("data/GameData.json");
  ASSERT_NE(shipped, nullptr);
  const GameData fresh;
  const auto* type = engine::data::Registry::Global().Find("GameData");
  ASSERT_NE(type, nullptr);
  // A field added to or dropped from the registration changes this count, which must then be
  // updated with it.
  EXPECT_EQ(type->fields.size(), 18u);
  // Comparing the saved text covers fields of any type, and a failure names the field that
  // differs.
  for (const auto& field : type->fields)
    EXPECT_EQ(engine::data::SaveFieldText(field, shipped), engine::data::SaveFieldText(field, &fresh)) << field.name;
}

TEST_F(TuningData, TheInitialiserPublishesEveryHolderInOrderBeforeLaterObjectsAreCreated) {
  ASSERT_TRUE(engine::data::LoadSceneFromText(*scene, R"({"objects": [
      {"name": "Init", "components": [{"type": "ScriptableInitializer",
        "_dataHolders": ["data/second.json", "data/GameData.json", "data/first.json"]}]},
      {"name": "Reader", "components": [{"type": "Reader"}]}]})",
                                              "scene.json"));
  // The scene lists "second" ahead of "first", so publishing by name would fail. GameData sits
  // between them but adds no note.
  EXPECT_EQ(published, (std::vector<std::string>{"second", "first"}));
  const GameData* data = engine::data::Assets::Load<GameData>("data/GameData.json");
  EXPECT_EQ(GameData::Default(), data);
  EXPECT_EQ(scene->FindObjectsOfType<Reader>().at(0)->sawGameData, data);
}

}  // namespace
