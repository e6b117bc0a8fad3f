#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/data/Registry.h"
#include "engine/data/Fields.h"
#include "engine/data/Template.h"
#include "engine/fx/ParticleEffect.h"
#include "engine/fx/RegisterTypes.h"
#include "tests/support/SceneFixture.h"

using namespace engine;
using namespace engine::fx;
using nlohmann::json;

namespace {

class FxTypesTest : public testing_support::SceneFixture {
 protected:
  FxTypesTest() { RegisterTypes(data::Registry::Global()); }
};

TEST_F(FxTypesTest, ATemplateSetsEveryAuthoredFieldWithBurstsAsRecords) {
  const json fields = json::parse(R"({
    "duration": 2, "looping": false, "playOnAwake": false,
    "startLifetime": {"mode": "TwoConstants", "constant": 0, "constantMin": 0.5, "constantMax": 1.5},
    "startSpeed": {"mode": "Constant", "constant": 6, "constantMin": 0, "constantMax": 0},
    "startSize": {"mode": "Constant", "constant": 0.25, "constantMin": 0, "constantMax": 0},
    "startColor": {"mode": "TwoConstants", "constant": "#FFFFFF", "constantMin": "#FF0000", "constantMax": "#0000FF80"},
    "fadeOut": true, "gravityModifier": 1.5,
    "shape": {"type": "Hemisphere", "radius": 0.5, "angle": 25, "boxSize": [1, 1, 1]},
    "rateOverTime": 0,
    "bursts": [{"time": 0, "minCount": 20, "maxCount": 65535, "cycles": 2, "interval": 0.25}],
    "maxParticles": 500, "scalingFromTransform": true})");
  json component = fields;
  component["type"] = "ParticleEffect";
  LogCapture log;
  auto t = data::TemplateFromJson({{"name", "Splash"}, {"components", {component}}}, "Splash.json");
  ASSERT_NE(t, nullptr);
  GameObject* splash = scene->Instantiate(*t);
  ASSERT_NE(splash, nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 0) << (log.Lines().empty() ? "" : log.Lines().front().text);

  auto& fx = *splash->GetComponent<ParticleEffect>();
  EXPECT_FALSE(fx.IsPlaying());  // not played when enabled
  EXPECT_EQ(fx.StartLifetime().mode, MinMaxMode::TwoConstants);
  EXPECT_EQ(fx.StartLifetime().constantMax, 1.5f);
  ASSERT_EQ(fx.Bursts().size(), 1u);
  EXPECT_EQ(fx.Bursts()[0].minCount, 20);
  EXPECT_EQ(fx.Bursts()[0].maxCount, 65535);
  EXPECT_EQ(fx.Bursts()[0].cycles, 2);

  EXPECT_EQ(data::SaveComponentFields(*data::Registry::Global().Find("ParticleEffect"), fx), fields);
}

TEST_F(FxTypesTest, BurstCountsBeyond16BitsAreClampedIntoThem) {
  const json effect = {{"type", "ParticleEffect"},
                       {"bursts", {{{"minCount", -3}, {"maxCount", 100000}}}}};
  auto t = data::TemplateFromJson({{"name", "Fx"}, {"components", {effect}}}, "Fx.json");
  ASSERT_NE(t, nullptr);
  const Burst b = scene->Instantiate(*t)->GetComponent<ParticleEffect>()->Bursts().at(0);
  EXPECT_EQ(b.minCount, 0);
  EXPECT_EQ(b.maxCount, 65535);
}

}  // namespace
