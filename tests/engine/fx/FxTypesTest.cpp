/*
 * Tests that a particle effect written as JSON is loaded field by field, can be saved back as it
 * was authored, and has its burst counts brought into range. The fixture registers the effect
 * types with the global registry, which has to happen before a template that names them is parsed.
 * Each test then turns text into a template, instantiates it in the fixture's scene and reads the
 * component through its getters.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/data/Registry.h"
#include "engine/data/SaveFields.h"
#include "engine/data/Template.h"
#include "engine/fx/ParticleEffect.h"
#include "engine/fx/RegisterTypes.h"
#include "tests/support/SceneFixture.h"

using namespace engine;
using namespace engine::fx;

namespace {

class FxTypesTest : public testing_support::SceneFixture {
 protected:
  FxTypesTest() { RegisterTypes(data::Registry::Global()); }
};

// The saved text holds the same values, but its keys come in alphabetical order and not in that of
// the source.
TEST_F(FxTypesTest, ATemplateSetsEveryAuthoredFieldWithBurstsAsRecords) {
  // Captures from before the parse, so errors of both the parsing and the instantiation are
  // counted.
  LogCapture log;
  auto t = data::TemplateFromText(R"({"name": "Splash", "components": [{"type": "ParticleEffect",
    "duration": 2, "looping": false, "playOnAwake": false,
    "startLifetime": {"mode": "TwoConstants", "constant": 0, "constantMin": 0.5, "constantMax": 1.5},
    "startSpeed": {"mode": "Constant", "constant": 6, "constantMin": 0, "constantMax": 0},
    "startSize": {"mode": "Constant", "constant": 0.25, "constantMin": 0, "constantMax": 0},
    "startColor": {"mode": "TwoConstants", "constant": "#FFFFFF", "constantMin": "#FF0000", "constantMax": "#0000FF80"},
    "fadeOut": true, "gravityModifier": 1.5,
    "shape": {"type": "Hemisphere", "radius": 0.5, "angle": 25, "boxSize": [1, 1, 1]},
    "rateOverTime": 0,
    "bursts": [{"time": 0, "minCount": 20, "maxCount": 65535, "cycles": 2, "interval": 0.25}],
    "maxParticles": 500, "scalingFromTransform": true}]})",
                                  "Splash.json");
  ASSERT_NE(t, nullptr);
  GameObject* splash = scene->Instantiate(*t);
  ASSERT_NE(splash, nullptr);
  // The text of the first error is added to a failure; the check for an empty log is needed
  // because front() on an empty list is undefined.
  EXPECT_EQ(log.Count(LogLevel::Error), 0) << (log.Lines().empty() ? "" : log.Lines().front().text);

  auto& fx = *splash->GetComponent<ParticleEffect>();
  EXPECT_FALSE(fx.IsPlaying());  // not played when enabled
  EXPECT_EQ(fx.StartLifetime().mode, MinMaxMode::TwoConstants);
  EXPECT_EQ(fx.StartLifetime().constantMax, 1.5f);
  ASSERT_EQ(fx.Bursts().size(), 1u);
  EXPECT_EQ(fx.Bursts()[0].minCount, 20);
  // The largest value 16 bits can hold, so it must pass unchanged.
  EXPECT_EQ(fx.Bursts()[0].maxCount, 65535);
  EXPECT_EQ(fx.Bursts()[0].cycles, 2);

  // Saved back, the fields read as they were authored, numbers of float fields written as such.
  EXPECT_EQ(data::SaveComponentText(*data::Registry::Global().Find("ParticleEffect"), fx),
            R"({"bursts":[{"cycles":2,"interval":0.25,"maxCount":65535,"minCount":20,"time":0.0}],"duration":2.0,)"
            R"("fadeOut":true,"gravityModifier":1.5,"looping":false,"maxParticles":500,"playOnAwake":false,)"
            R"("rateOverTime":0.0,"scalingFromTransform":true,)"
            R"("shape":{"angle":25.0,"boxSize":[1.0,1.0,1.0],"radius":0.5,"type":"Hemisphere"},)"
            R"("startColor":{"constant":"#FFFFFF","constantMax":"#0000FF80","constantMin":"#FF0000","mode":"TwoConstants"},)"
            R"("startLifetime":{"constant":0.0,"constantMax":1.5,"constantMin":0.5,"mode":"TwoConstants"},)"
            R"("startSize":{"constant":0.25,"constantMax":0.0,"constantMin":0.0,"mode":"Constant"},)"
            R"("startSpeed":{"constant":6.0,"constantMax":0.0,"constantMin":0.0,"mode":"Constant"}})");
}

// Counts out of range are brought to the nearest limit and the effect is still created, unlike a
// number beyond 32 bits, which is refused.
TEST_F(FxTypesTest, BurstCountsBeyond16BitsAreClampedIntoThem) {
  // Clamping gives 0 and 65535. A plain conversion to 16 bits would wrap instead, turning -3 into
  // 65533 and 100000 into 34464.
  auto t = data::TemplateFromText(R"({"name": "Fx", "components": [{"type": "ParticleEffect",
    "bursts": [{"minCount": -3, "maxCount": 100000}]}]})",
                                  "Fx.json");
  ASSERT_NE(t, nullptr);
  // Takes a copy of the burst; at() throws if the list is empty, so a dropped burst fails the
  // test.
  const Burst b = scene->Instantiate(*t)->GetComponent<ParticleEffect>()->Bursts().at(0);
  EXPECT_EQ(b.minCount, 0);
  EXPECT_EQ(b.maxCount, 65535);
}

}  // namespace
