// crowdslide: the command line, the data folder, the window or the headless target, the frame loop.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GameLoop.h"
#include "app/LogFiles.h"
#include "app/Options.h"
#include "app/SceneSetup.h"
#include "devtools/Authoring.h"
#include "devtools/CheckFolder.h"
#include "devtools/LevelReport.h"
#include "RegisterTypes.h"
#include "engine/all/RegisterEngineTypes.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/data/Assets.h"
#include "engine/data/Registry.h"
#include "engine/data/Schemas.h"
#include "engine/platform/DataFolder.h"
#include "Services/FileAnalyticsClient.h"

namespace fs = std::filesystem;

namespace {

fs::path FindAssets(const app::Options& o) {
  if (!o.assets.empty()) return o.assets;
  // An installed or unpacked game has its assets beside its own prefix, whatever that prefix is and
  // however it was started (a PATH lookup leaves argv[0] without a folder); a build runs on the
  // source tree's, which exists only on the machine that built it.
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  const fs::path installed = exe.parent_path().parent_path() / "share" / "crowdslide" / "assets";
  if (!exe.empty() && fs::is_directory(installed, ec)) return installed;
  if (fs::is_directory(CROWDSLIDE_SOURCE_ASSETS, ec) || exe.empty()) return CROWDSLIDE_SOURCE_ASSETS;
  return installed;  // named in the error, as the folder an installed game looks for
}

}  // namespace

int main(int argc, char** argv) {
  app::Options options;
  try {
    options = app::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const app::UsageError& e) {
    std::fprintf(stderr, "crowdslide: %s\n", e.message.c_str());
    return 2;
  }
  if (options.help) {
    std::fputs(app::UsageText().c_str(), stdout);
    return 0;
  }
  if (options.version) {
    std::printf("crowdslide %s\n", CROWDSLIDE_VERSION);
    return 0;
  }

  auto& registry = engine::data::Registry::Global();
  engine::RegisterEngineTypes(registry);
  game::RegisterTypes(registry);
  if (!options.exportSchema.empty()) return engine::data::ExportSchemas(registry, options.exportSchema) ? 0 : 1;

  const fs::path assets = FindAssets(options);
  if (!fs::is_directory(assets)) {
    std::fprintf(stderr, "crowdslide: assets folder not found: %s (use --assets DIR)\n", assets.c_str());
    return 1;
  }
  std::error_code ec;
  fs::path data;
  std::optional<devtools::CheckFolder> checkFolder;
  if (options.checkLevels || !options.levelReport.empty()) {
    options.headless = true;
    try {
      data = checkFolder.emplace().Path();
    } catch (const engine::Error& e) {
      std::fprintf(stderr, "crowdslide: %s\n", e.what());
      return 1;
    }
  } else {
    data = options.dataDir.empty() ? engine::platform::DefaultDataFolder("crowdslide", "crowdslide")
                                   : fs::path(options.dataDir);
    fs::create_directories(data, ec);
    if (!fs::is_directory(data)) {
      std::fprintf(stderr, "crowdslide: cannot create the data folder %s\n", data.c_str());
      return 1;
    }
  }
  app::StartLogging(data, options.verbose, checkFolder.has_value());
  engine::data::Assets::SetRoot(assets);
  // Run from the source tree, the sounds synthesised by the build sit in the build's own folder.
  if (fs::equivalent(assets, CROWDSLIDE_SOURCE_ASSETS, ec) && fs::is_directory(CROWDSLIDE_GENERATED_ASSETS))
    engine::data::Assets::AddSearchRoot(CROWDSLIDE_GENERATED_ASSETS);
  if (!options.author.empty()) return devtools::RunAuthoringRefresh(assets);
  engine::Prefs::Open(data);
  if (options.resetProgress) {
    engine::Prefs::DeleteAll();
    engine::Prefs::Flush();
  }
  if (options.seed) engine::Random::Seed(*options.seed);
  Services::AnalyticsClient::Use(std::make_unique<Services::FileAnalyticsClient>(data / "analytics.jsonl"));

  try {
    auto setUp = [&](engine::Scene& scene) { return app::SetUpScene(scene, options); };
    const int code = options.levelReport.empty() ? app::RunGame(options, data)
                                                 : devtools::RunLevelReport(options.seeds, options.levelReport, setUp);
    engine::Prefs::Close();
    // A run that plays by itself is judged by what it leaves: coins only in memory are lost.
    if (code == 0 && (options.autoplay || options.checkLevels) && engine::Prefs::WriteFailing()) {
      engine::Log::Error("crowdslide: the settings could not be stored");
      return 1;
    }
    return code;
  } catch (const std::exception& e) {
    app::LogFailure(e);
    engine::Prefs::Close();
    return 1;
  }
}
