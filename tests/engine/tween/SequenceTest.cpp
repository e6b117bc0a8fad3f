#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "tests/support/SceneFixture.h"

using namespace engine;
using namespace engine::tween;

namespace {

class Sequences : public testing_support::SceneFixture {
 protected:
  Tween Linear(float& v, float end, float duration) {
    return To([&v] { return v; }, [&v](float x) { v = x; }, end, duration).SetEase(Ease::Linear);
  }
  void Note(const std::string& what) { events.push_back(what + "@" + std::to_string(Time::GameTime())); }

  float a = 0, b = 0;
  std::vector<std::string> events;
};

TEST_F(Sequences, PartsPlayInTimelineOrderAndTheSequenceIsLinear) {
  Sequence s = NewSequence();
  s.Append(Linear(a, 1, 1).OnComplete([this] { Note("a"); }))
      .AppendCallback([this] { Note("first"); })
      .Insert(0.5f, Linear(b, 8, 1).OnComplete([this] { Note("b"); }))
      .AppendInterval(0.5f)
      .AppendCallback([this] { Note("second"); });
  s.OnComplete([this] { Note("sequence"); });

  Frames(1, 0.25f);
  // Driven once per frame by the sequence alone, on a Linear timeline.
  EXPECT_FLOAT_EQ(a, 0.25f);
  b = 7;  // b has not begun: its start value is read at 0.5 s
  Frames(3, 0.25f);
  EXPECT_FLOAT_EQ(a, 1);
  EXPECT_FLOAT_EQ(b, 7.5f);
  Frames(6, 0.25f);
  EXPECT_EQ(events, (std::vector<std::string>{"a@" + std::to_string(1.0f), "first@" + std::to_string(1.0f),
                                              "b@" + std::to_string(1.5f), "second@" + std::to_string(2.0f),
                                              "sequence@" + std::to_string(2.0f)}));
  EXPECT_FALSE(s.IsActive());
}

TEST_F(Sequences, LoopsReplayOrReverseTheTimeline) {
  struct Case {
    LoopType type;
    float atOnePointTwo, atEnd;
    int startCalls, endCalls;  // a yoyo passes its end callback once, turning there
  };
  for (Case c : {Case{LoopType::Restart, 0.2f, 1, 2, 2}, Case{LoopType::Yoyo, 0.8f, 0, 2, 1}}) {
    a = 0;
    int startCalls = 0, endCalls = 0, completions = 0;
    Sequence s = NewSequence();
    s.AppendCallback([&] { ++startCalls; }).Append(Linear(a, 1, 1)).AppendCallback([&] { ++endCalls; });
    s.SetLoops(2, c.type).OnComplete([&] { ++completions; });
    // Steps that do not meet the turn exactly: the new cycle begins between two frames.
    Frames(4, 0.3f);
    EXPECT_NEAR(a, c.atOnePointTwo, 1e-5f) << static_cast<int>(c.type);
    Frames(3, 0.3f);
    EXPECT_FLOAT_EQ(a, c.atEnd) << static_cast<int>(c.type);
    EXPECT_EQ(startCalls, c.startCalls) << static_cast<int>(c.type);
    EXPECT_EQ(endCalls, c.endCalls) << static_cast<int>(c.type);
    EXPECT_EQ(completions, 1);
  }
}

TEST_F(Sequences, KilledOrWithADestroyedPartTheRestStaysPut) {
  GameObject& go = scene->CreateObject("Hand");
  int moves = 0;
  Sequence s = NewSequence();
  s.Append(LocalMoveTo(go.GetTransform(), {0, 0, 2}, 1).SetEase(Ease::Linear).OnUpdate([&] { ++moves; }))
      .Append(Linear(a, 1, 1));
  Frames(2, 0.25f);
  scene->Destroy(go);
  Frames(4, 0.25f);  // the object goes at the end of the first of these frames, the move with it
  EXPECT_EQ(moves, 3);
  EXPECT_FLOAT_EQ(a, 0.5f);
  s.Kill();
  Frames(4, 0.25f);
  EXPECT_FLOAT_EQ(a, 0.5f);
  EXPECT_FALSE(s.IsComplete());
}

TEST_F(Sequences, RefuseWhatCouldNotPlayInOrder) {
  Sequence s = NewSequence();
  EXPECT_THROW(s.Append(Linear(a, 1, 1).SetLoops(-1)), Error);
  Tween inner = Linear(a, 1, 1);
  s.Append(inner);
  EXPECT_THROW(NewSequence().Append(inner), Error);  // already in one
  EXPECT_THROW(s.Append(s), Error);
  Tween started = Linear(b, 1, 1);
  Frames(1);
  EXPECT_THROW(NewSequence().Append(started), Error);
  EXPECT_THROW(s.AppendInterval(1), Error);  // playing already
}

}  // namespace
