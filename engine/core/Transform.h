#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Math.h"

namespace engine {

class GameObject;

// Placement of a scene object relative to its parent, and the ordered list of its children.
// World values are derived on demand and cached. A change marks only what it makes stale here;
// the transforms below find out when they are read, by comparing when their parent's parts last
// changed with when they last looked, so moving a parent costs the same with one child or
// ten thousand.
class Transform final : public Object {
 public:
  GameObject& GetGameObject() const { return *owner_; }

  vec3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(vec3 p);
  quat LocalRotation() const { return localRotation_; }
  void SetLocalRotation(quat q);
  // Both at once, marking what they make stale in one walk of the children.
  void SetLocalPositionAndRotation(vec3 p, quat q);
  vec3 LocalEulerAngles() const { return math::QuatToEuler(localRotation_); }
  void SetLocalEulerAngles(vec3 degrees) { SetLocalRotation(math::EulerToQuat(degrees)); }
  vec3 LocalScale() const { return localScale_; }
  void SetLocalScale(vec3 s);
  void SetLocalScale(float s) { SetLocalScale(vec3(s)); }

  vec3 Position() const {
    CheckAncestors();
    if (stale_ & StalePosition) RefreshPosition();
    return vec3(world_[3]);
  }
  void SetPosition(vec3 world);
  quat Rotation() const {
    CheckAncestors();
    if (stale_ & StaleRotation) RefreshRotation();
    return worldRotation_;
  }
  // The inverse of Rotation, kept until the rotation changes: undoing a parent's turn is what
  // every world rotation or direction set on a child asks for.
  quat InverseRotation() const;
  void SetRotation(quat world);
  vec3 EulerAngles() const { return math::QuatToEuler(Rotation()); }
  void SetEulerAngles(vec3 degrees) { SetRotation(math::EulerToQuat(degrees)); }
  vec3 LossyScale() const {
    CheckAncestors();
    if (stale_ & StaleScale) RefreshScale();
    return lossyScale_;
  }
  void SetPositionAndRotation(vec3 position, quat rotation);

  vec3 Forward() const { return Rotation() * math::Forward; }
  vec3 Right() const { return Rotation() * math::Right; }
  vec3 Up() const { return Rotation() * math::Up; }
  void LookAt(vec3 worldPoint, vec3 up = math::Up);

  // The fresh cases inline: a big crowd reads its parent's matrix once per human.
  const mat4& LocalToWorld() const {
    CheckAncestors();
    if (stale_ & (StalePosition | StaleColumns)) RefreshWorld();
    return world_;
  }
  const mat4& WorldToLocal() const;
  vec3 TransformPoint(vec3 p) const { return vec3(LocalToWorld() * vec4(p, 1)); }
  vec3 InverseTransformPoint(vec3 p) const { return vec3(WorldToLocal() * vec4(p, 1)); }
  vec3 TransformDirection(vec3 d) const { return Rotation() * d; }
  vec3 InverseTransformDirection(vec3 d) const { return InverseRotation() * d; }

  Transform* Parent() const { return parent_; }
  // Moves this object under `parent` (null: the scene's root). With keepWorldPlacement the
  // world position, rotation and scale stay; otherwise the local values stay.
  void SetParent(Transform* parent, bool keepWorldPlacement = true);
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Transform& GetChild(int index) const;
  const std::vector<Transform*>& Children() const { return children_; }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
  bool IsChildOf(const Transform& ancestor) const;
  // A child by a path of names separated by '/', relative to this transform.
  Transform* Find(std::string_view path) const;
  std::string Path() const;  // names from the root, separated by '/'

 private:
  friend class GameObject;
  friend class Scene;
  Transform(GameObject& owner, std::shared_ptr<LifeState> life) : Object(std::move(life)), owner_(&owner) {}
  // What a change leaves to be worked out again, a bit each, so that moving an object does not
  // redo its rotation and turning it does not redo its position. The matrix bit covers the
  // rotation and scale columns of the world matrix, the position bit its last column. The
  // first four are the parts that children derive theirs from.
  enum Stale : unsigned char {
    StalePosition = 1,
    StaleColumns = 2,
    StaleRotation = 4,
    StaleScale = 8,
    StaleInverse = 16,
    StaleInverseRotation = 32,
    StaleAll = 63,
  };
  static constexpr int InheritedParts = 4;
  // A change of this transform's own values, or of where it hangs: stale here, and a new count
  // for the parts it touches, which is how the children learn of it.
  void Changed(unsigned bits);
  // Cheap when nothing anywhere has changed since this transform last looked up its chain.
  void CheckAncestors() const {
    if (checkedAt_ != changeCount_) CompareWithParent();
  }
  void CompareWithParent() const;
  void RefreshPosition() const;
  // The position from the parent's world matrix (null: none).
  void WritePosition(const mat4* above) const;
  void RefreshWorld() const;
  void RefreshRotation() const;
  void RefreshScale() const;

  // Counts every change of local values or of a parent, of any transform: stamps taken from it
  // order changes and looks in time.
  static inline std::uint64_t changeCount_ = 0;

  // Laid out by use, so that a big crowd's frame reads a few neighbouring cache lines of each
  // human and nothing else. First, after the base: what checking against the parent reads.
  Transform* parent_ = nullptr;
  mutable unsigned char stale_ = StaleAll;
  // The count at which this transform last took in its parent's changes.
  mutable std::uint64_t checkedAt_ = 0;
  // The count at which each inherited part last became stale here, by its bit's position.
  mutable std::uint64_t changedAt_[InheritedParts] = {};
  // Then what placing the object and gathering its volumes read and write.
  vec3 localPosition_{0};
  quat localRotation_{1, 0, 0, 0};
  vec3 localScale_{1};
  mutable vec3 lossyScale_{1};
  mutable mat4 world_{1};
  mutable quat worldRotation_{1, 0, 0, 0};
  mutable quat inverseRotation_{1, 0, 0, 0};
  // Inverted on first use after the world matrix changed, since most objects never need it.
  mutable mat4 worldInverse_{1};
  // The tree, which the frame's placing and reading never walk.
  GameObject* owner_;
  std::vector<Transform*> children_;
};

}  // namespace engine
