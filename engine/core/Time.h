#pragma once

namespace engine {

// The clocks of the frame loop. Game time runs at the time scale; real time does not.
class Time {
 public:
  static float GameTime() { return static_cast<float>(s_.time); }
  static float DeltaTime() { return s_.deltaTime; }
  static float RealTime() { return static_cast<float>(s_.realTime); }
  static float RealDeltaTime() { return s_.realDelta; }
  static double GameTimePrecise() { return s_.time; }
  static double RealTimePrecise() { return s_.realTime; }
  static float TimeScale() { return s_.timeScale; }
  static void SetTimeScale(float scale) { s_.timeScale = scale < 0 ? 0 : scale; }
  static int FrameCount() { return s_.frameCount; }
  static int TargetFrameRate() { return s_.targetFrameRate; }
  static void SetTargetFrameRate(int fps) { s_.targetFrameRate = fps; }

  // Frame loop only: starts a frame that lasted `realDelta` seconds of real time.
  static void BeginFrame(float realDelta) {
    s_.realDelta = realDelta;
    s_.realTime += realDelta;
    s_.deltaTime = realDelta * s_.timeScale;
    s_.time += s_.deltaTime;
    ++s_.frameCount;
  }
  static void Reset() { s_ = State{0, 0, 0, 0, 1, 0, -1}; }

 private:
  struct State {
    double time, realTime;
    float deltaTime, realDelta, timeScale;
    int frameCount, targetFrameRate;
  };
  static inline State s_{0, 0, 0, 0, 1, 0, -1};
};

}  // namespace engine
