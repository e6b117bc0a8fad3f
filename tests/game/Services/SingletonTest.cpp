/*
 * Checks a static Instance() that looks a component up in the scene, keeps what it found and logs
 * the find once. The stubs sit in named namespaces because the messages spell out the type's full
 * dotted name. Each test adds, destroys or duplicates holders in its own scene and then looks at
 * the result and the log.
 */
#include <gtest/gtest.h>

#include "Services/Singleton.h"
#include "engine/core/Log.h"
#include "tests/support/SceneFixture.h"

namespace Game::Player {
struct CrowdStub : Services::Singleton<CrowdStub> {};
}  // namespace Game::Player
namespace Services {
struct InputStub : Singleton<InputStub> {};
}  // namespace Services

using Game::Player::CrowdStub;
using engine::LogLevel;

class SingletonTest : public testing_support::SceneFixture {};

TEST_F(SingletonTest, FoundOnceLoggedOnceAndFoundAgainAfterDestruction) {
  engine::LogCapture log;
  auto& holder = scene->CreateObject("Crowd");
  auto& c = holder.AddComponent<CrowdStub>();
  EXPECT_EQ(&CrowdStub::Instance(), &c);
  // Served from the earlier lookup: the single log line checked below shows that no second find
  // was reported.
  EXPECT_EQ(&CrowdStub::Instance(), &c);
  EXPECT_EQ(log.Count(LogLevel::Info,
                      "Set component Game.Player.CrowdStub in Crowd GameObject as Game.Player.CrowdStub Singleton."),
            1);
  EXPECT_EQ(log.Lines().size(), 1u);

  scene->Destroy(holder);
  Frames(1);
  auto& second = scene->CreateObject("Crowd2").AddComponent<CrowdStub>();
  // The destroyed component must be forgotten, so this lookup finds the new one and logs a second
  // time.
  EXPECT_EQ(&CrowdStub::Instance(), &second);
  EXPECT_EQ(log.Count(LogLevel::Info), 2);
}

TEST_F(SingletonTest, SeveralInstancesLogAnErrorAndTheFirstIsUsed) {
  engine::LogCapture log;
  auto& first = scene->CreateObject("A").AddComponent<Services::InputStub>();
  scene->CreateObject("B").AddComponent<Services::InputStub>();
  EXPECT_EQ(&Services::InputStub::Instance(), &first);
  EXPECT_EQ(log.Count(LogLevel::Error, "В сцене найдено несколько синглтонов."), 1);
  EXPECT_EQ(log.Count(LogLevel::Info), 1);
}

TEST_F(SingletonTest, NoInstanceRaisesTheLookupErrorAndTriesAgainNextTime) {
  // Caught by hand so that the exact text can be compared. The failure must not be remembered, as
  // the later lookup succeeds.
  try {
    (void)CrowdStub::Instance();
    FAIL();
  } catch (const engine::Error& e) {
    EXPECT_STREQ(e.what(), "В сцене не найдено синглтона Game.Player.CrowdStub");
  }
  auto& c = scene->CreateObject("Late").AddComponent<CrowdStub>();
  EXPECT_EQ(&CrowdStub::Instance(), &c);
}
