#include "bench/scenario/CrowdKernel.h"

#include <algorithm>
#include <cmath>

#include "engine/track/Track.h"

namespace bench {
namespace {

using engine::vec3;

// A human as the game's template makes it: the tube floor's height on the centre line and its
// rise per squared unit sideways, and the contact sphere's height and radius.
constexpr float FloorHeight = 0.02f;
constexpr float FloorCurvature = 0.156f;
constexpr float SphereHeight = 0.2f;
constexpr float SphereRadius = 0.14f;
// The stretch of track the crowd runs over and over, and the triggers along it.
constexpr float LoopLength = 60;
constexpr vec3 TriggerHalfSize{1.25f, 1.5f, 0.3f};
// Slots on a disc: each ring a little farther out, turned by the golden angle.
constexpr float SlotSpacing = 0.3f;
constexpr float GoldenAngle = 2.39996323f;

}  // namespace

CrowdKernel::CrowdKernel(const engine::track::Track& track, double startFraction, float speed, int humans)
    : speed_(speed) {
  const float length = track.Length();
  const int samples = std::max(2, static_cast<int>(std::ceil(length / Spacing)) + 1);
  lastSample_ = samples - 1;
  inverseSpacing_ = static_cast<float>(lastSample_) / length;
  for (int k = 0; k < samples; ++k) {
    const engine::track::TrackSample s = track.Evaluate(static_cast<double>(k) / lastSample_);
    track_.push_back({s.position, s.right, s.up, s.forward});
  }

  loopStart_ = static_cast<float>(startFraction) * length + 2;
  loopEnd_ = std::min(loopStart_ + LoopLength, length - 2);
  for (int t = 0; t < TriggerCount; ++t) {
    // Across half of the tube, one side and then the other, as a pair of portals stands.
    const float at = loopStart_ + (loopEnd_ - loopStart_) * (static_cast<float>(t) + 0.5f) / TriggerCount;
    const engine::track::TrackSample s = track.Evaluate(at / length);
    const vec3 centre = s.Place({t % 2 ? 1.25f : -1.25f, 1});
    triggers_.minX[t] = centre.x - TriggerHalfSize.x, triggers_.maxX[t] = centre.x + TriggerHalfSize.x;
    triggers_.minY[t] = centre.y - TriggerHalfSize.y, triggers_.maxY[t] = centre.y + TriggerHalfSize.y;
    triggers_.minZ[t] = centre.z - TriggerHalfSize.z, triggers_.maxZ[t] = centre.z + TriggerHalfSize.z;
  }

  for (int i = 0; i < humans; ++i) {
    const float ring = SlotSpacing * std::sqrt(static_cast<float>(i));
    const float angle = GoldenAngle * static_cast<float>(i);
    side_.push_back(ring * std::cos(angle));
    along_.push_back(std::clamp(loopStart_ + 8 + ring * std::sin(angle), loopStart_, loopEnd_));
  }
  inside_.assign(static_cast<size_t>(humans), 0);
  for (std::vector<float>* centre : {&centreX_, &centreY_, &centreZ_}) centre->assign(static_cast<size_t>(humans), 0.0f);
  matrices_.assign(12 * static_cast<size_t>(humans), 0.0f);
}

void CrowdKernel::Step(float dt) {
  const float advance = speed_ * dt;
  const float loop = loopEnd_ - loopStart_;
  const size_t count = along_.size();
  for (size_t i = 0; i < count; ++i) {
    float s = along_[i] + advance;
    s = s >= loopEnd_ ? s - loop : s;
    along_[i] = s;
    const float at = s * inverseSpacing_;
    const size_t k = static_cast<size_t>(std::min(static_cast<int>(at), lastSample_ - 1));
    const float u = at - static_cast<float>(k), v = 1 - u;
    const Sample& a = track_[k];
    const Sample& b = track_[k + 1];
    const vec3 right = a.right * v + b.right * u, up = a.up * v + b.up * u, forward = a.forward * v + b.forward * u;
    const float x = side_[i];
    const vec3 position = a.position * v + b.position * u + right * x + up * (FloorHeight + FloorCurvature * x * x);
    const vec3 centre = position + up * SphereHeight;
    centreX_[i] = centre.x, centreY_[i] = centre.y, centreZ_[i] = centre.z;
    float* m = &matrices_[12 * i];
    for (const vec3& column : {right, up, forward, position}) {
      m[0] = column.x, m[1] = column.y, m[2] = column.z;
      m += 3;
    }
  }

  // Trigger by trigger over all the spheres, which the compiler turns into vector instructions.
  const float* cx = centreX_.data();
  const float* cy = centreY_.data();
  const float* cz = centreZ_.data();
  std::uint32_t* inside = inside_.data();
  std::uint32_t entered = 0;
  for (int g = 0; g < TriggerCount; ++g) {
    const float minX = triggers_.minX[g], minY = triggers_.minY[g], minZ = triggers_.minZ[g];
    const float maxX = triggers_.maxX[g], maxY = triggers_.maxY[g], maxZ = triggers_.maxZ[g];
    const std::uint32_t bit = 1u << g;
    for (size_t i = 0; i < count; ++i) {
      const float dx = std::max(std::max(minX - cx[i], 0.0f), cx[i] - maxX);
      const float dy = std::max(std::max(minY - cy[i], 0.0f), cy[i] - maxY);
      const float dz = std::max(std::max(minZ - cz[i], 0.0f), cz[i] - maxZ);
      const std::uint32_t in = dx * dx + dy * dy + dz * dz <= SphereRadius * SphereRadius ? bit : 0u;
      entered += (in & ~inside[i]) >> g;
      inside[i] = (inside[i] & ~bit) | in;
    }
  }
  entered_ += entered;
}

}  // namespace bench
