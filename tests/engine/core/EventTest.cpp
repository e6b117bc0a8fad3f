/*
 * Checks the order in which an event calls its handlers and what happens when the handlers change,
 * throw or lose their owner. Handlers record themselves in a vector or a counter, so both the
 * order and a missing call can be seen. They are added as lambdas, removed by token, or as a
 * component with a member function, removed by the same pair.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "tests/support/SceneFixture.h"

using namespace engine;

namespace {
// The vector must be set before the event is raised, because OnRaise writes through the pointer
// unchecked.
struct Listener : Component {
  std::vector<int>* calls = nullptr;
  int id = 0;
  void OnRaise() { calls->push_back(id); }
};
}  // namespace

TEST(Event, RaisesInOrderOverASnapshot) {
  Event<> e;
  std::vector<int> calls;
  e.Add([&] {
    calls.push_back(1);
    e.Add([&] { calls.push_back(3); });  // added during a raise: not called by it
  });
  e.Add([&] { calls.push_back(2); });
  e.Raise();
  EXPECT_EQ(calls, (std::vector<int>{1, 2}));
  calls.clear();
  // The first raise left one extra handler behind and this one adds another, so a third raise
  // would record 1, 2, 3, 3.
  e.Raise();
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));  // the one added by this raise waits
}

TEST(Event, RemoveByTokenAndByMemberEvenDuringARaise) {
  Event<int> e;
  std::vector<int> calls;
  // Declared before the first handler, which captures it by reference and so sees the token
  // assigned after the second Add.
  Event<int>::Token second = 0;
  e.Add([&](int v) {
    calls.push_back(v);
    e.Remove(second);  // removed before its turn in this raise: not called
  });
  second = e.Add([&](int v) { calls.push_back(v * 10); });
  e.Raise(7);
  EXPECT_EQ(calls, (std::vector<int>{7}));
  EXPECT_TRUE(e.HasHandlers());

  Event<> m;
  Listener a, b;
  std::vector<int> ids;
  a.calls = b.calls = &ids;
  a.id = 1;
  b.id = 2;
  m.Add(&a, &Listener::OnRaise);
  m.Add(&b, &Listener::OnRaise);
  m.Remove(&a, &Listener::OnRaise);
  m.Raise();
  EXPECT_EQ(ids, (std::vector<int>{2}));
  m.Remove(&b, &Listener::OnRaise);
  EXPECT_FALSE(m.HasHandlers());
}

TEST(Event, AThrowingHandlerEndsOnlyItsOwnCall) {
  LogCapture log;
  Event<> e;
  int after = 0;
  e.Add([] { throw std::runtime_error("handler broke"); });
  e.Add([&] { ++after; });
  e.Raise();
  // The handler behind the throwing one still ran, and Raise let no exception out.
  EXPECT_EQ(after, 1);
  EXPECT_EQ(log.Count(LogLevel::Error, "handler broke"), 1);
}

class EventLifetime : public testing_support::SceneFixture {};

TEST_F(EventLifetime, AHandlerOfADestroyedComponentIsDropped) {
  Event<> e;
  std::vector<int> ids;
  auto& go = scene->CreateObject("L");
  auto& l = go.AddComponent<Listener>();
  l.calls = &ids;
  e.Add(&l, &Listener::OnRaise);
  // Remove is not called: the event itself has to find that the component is gone.
  scene->Destroy(go);
  Frames(1);
  e.Raise();
  EXPECT_TRUE(ids.empty());
  EXPECT_FALSE(e.HasHandlers());
}
