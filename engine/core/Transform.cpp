#include "engine/core/Transform.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {

// A local rotation is kept of unit length. One that is already, to float precision, is kept as
// given: a crowd hands over thousands a frame that it normalised itself, and normalising again
// would only move their last bits, at the price of a square root and a division each.
quat UnitRotation(quat q) {
  const float lengthSquared = glm::dot(q, q);
  return std::abs(lengthSquared - 1) <= 4 * std::numeric_limits<float>::epsilon() ? q : glm::normalize(q);
}

}  // namespace

void Transform::Changed(unsigned bits) {
  stale_ = static_cast<unsigned char>(stale_ | bits);
  const std::uint64_t now = ++changeCount_;
  for (int k = 0; k < InheritedParts; ++k)
    if (bits & (1u << k)) changedAt_[k] = now;
}

void Transform::CompareWithParent() const {
  // What each set of a parent's changed parts makes stale in a child: its position comes from
  // the whole world matrix above it, its columns from the columns above, its rotation and scale
  // from the rotation and scale above. A table, since a crowd looks it up once per human and frame.
  static constexpr auto StaleBelow = [] {
    std::array<unsigned char, 1 << InheritedParts> below{};
    for (unsigned changed = 0; changed < below.size(); ++changed) {
      unsigned bits = 0;
      if (changed & StalePosition) bits |= StalePosition | StaleInverse;
      if (changed & StaleColumns) bits |= StalePosition | StaleColumns | StaleInverse;
      if (changed & StaleRotation) bits |= StaleRotation | StaleInverseRotation;
      if (changed & StaleScale) bits |= StaleScale;
      below[changed] = static_cast<unsigned char>(bits);
    }
    return below;
  }();
  const std::uint64_t now = changeCount_;
  if (parent_) {
    parent_->CheckAncestors();
    const std::uint64_t* above = parent_->changedAt_;
    const unsigned changed = unsigned{above[0] > checkedAt_} | unsigned{above[1] > checkedAt_} << 1 |
                             unsigned{above[2] > checkedAt_} << 2 | unsigned{above[3] > checkedAt_} << 3;
    if (changed) {
      const unsigned below = StaleBelow[changed];
      stale_ = static_cast<unsigned char>(stale_ | below);
      // Stamped with the count of this look, which is later than any look of a child: the
      // children take the change in when they look next.
      for (int k = 0; k < InheritedParts; ++k) changedAt_[k] = below >> k & 1 ? now : changedAt_[k];
    }
  }
  checkedAt_ = now;
}

// Translation × rotation × scale composed with the parent as the affine matrices they are: the
// products with the constant zeros and ones are left out, which leaves every sum exactly as a
// full 4 × 4 product would give it. Each part is worked out alone, from the same sums.
void Transform::RefreshPosition() const { WritePosition(parent_ ? &parent_->LocalToWorld() : nullptr); }

void Transform::WritePosition(const mat4* above) const {
  if (above) {
    const mat4& p = *above;
    world_[3] = p[0] * localPosition_.x + p[1] * localPosition_.y + p[2] * localPosition_.z + p[3];
  } else {
    world_[3] = vec4(localPosition_, 1);
  }
  stale_ &= ~StalePosition;
}

void Transform::RefreshWorld() const {
  // The parent's matrix asked for once for both parts.
  const mat4* above = parent_ ? &parent_->LocalToWorld() : nullptr;
  if (stale_ & StalePosition) WritePosition(above);
  if (stale_ & StaleColumns) {
    const mat3 turn = glm::mat3_cast(localRotation_);
    if (above) {
      const mat4& p = *above;
      for (int c = 0; c < 3; ++c) {
        const vec3 local = turn[c] * localScale_[c];
        world_[c] = p[0] * local.x + p[1] * local.y + p[2] * local.z;
      }
    } else {
      for (int c = 0; c < 3; ++c) world_[c] = vec4(turn[c], 0.0f) * localScale_[c];
    }
    stale_ &= ~StaleColumns;
  }
}

void Transform::SetLocalPosition(vec3 p) {
  localPosition_ = p;
  Changed(StalePosition | StaleInverse);
}
void Transform::SetLocalRotation(quat q) {
  localRotation_ = UnitRotation(q);
  Changed(StaleRotation | StaleInverseRotation | StaleColumns | StaleInverse);
}
void Transform::SetLocalPositionAndRotation(vec3 p, quat q) {
  localPosition_ = p;
  localRotation_ = UnitRotation(q);
  Changed(StalePosition | StaleRotation | StaleInverseRotation | StaleColumns | StaleInverse);
}
void Transform::SetLocalScale(vec3 s) {
  localScale_ = s;
  Changed(StaleScale | StaleColumns | StaleInverse);
}

const mat4& Transform::WorldToLocal() const {
  LocalToWorld();
  if (stale_ & StaleInverse) {
    worldInverse_ = glm::inverse(world_);
    stale_ &= ~StaleInverse;
  }
  return worldInverse_;
}

void Transform::RefreshRotation() const {
  worldRotation_ = parent_ ? glm::normalize(parent_->Rotation() * localRotation_) : localRotation_;
  stale_ &= ~StaleRotation;
}

quat Transform::InverseRotation() const {
  CheckAncestors();
  if (stale_ & StaleInverseRotation) {
    inverseRotation_ = glm::inverse(Rotation());
    stale_ &= ~StaleInverseRotation;
  }
  return inverseRotation_;
}

void Transform::RefreshScale() const {
  lossyScale_ = parent_ ? parent_->LossyScale() * localScale_ : localScale_;
  stale_ &= ~StaleScale;
}

void Transform::SetPosition(vec3 world) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

void Transform::SetRotation(quat world) {
  SetLocalRotation(parent_ ? parent_->InverseRotation() * world : world);
}

void Transform::SetPositionAndRotation(vec3 position, quat rotation) {
  // Both local values first, then one walk of the children for both.
  if (parent_)
    SetLocalPositionAndRotation(parent_->InverseTransformPoint(position), parent_->InverseRotation() * rotation);
  else
    SetLocalPositionAndRotation(position, rotation);
}

void Transform::LookAt(vec3 worldPoint, vec3 up) {
  const vec3 d = worldPoint - Position();
  if (glm::length(d) > 1e-6f) SetRotation(math::LookRotation(d, up));
}

Transform& Transform::GetChild(int index) const { return *At(children_, index); }

int Transform::SiblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : owner_->GetScene().RootList();
  return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void Transform::SetSiblingIndex(int index) {
  auto& list = parent_ ? parent_->children_ : owner_->GetScene().RootList();
  list.erase(std::find(list.begin(), list.end(), this));
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, this);
  owner_->GetScene().TreeChanged();
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &ancestor) return true;
  return false;
}

void Transform::SetParent(Transform* parent, bool keepWorldPlacement) {
  if (parent == parent_) return;
  if (parent && parent->IsChildOf(*this))
    throw Error("Cannot make '" + owner_->Name() + "' a child of its own descendant '" +
                parent->owner_->Name() + "'");
  const vec3 worldPos = Position();
  const quat worldRot = Rotation();
  const vec3 worldScale = LossyScale();

  Scene& scene = owner_->GetScene();
  auto& oldList = parent_ ? parent_->children_ : scene.RootList();
  oldList.erase(std::find(oldList.begin(), oldList.end(), this));
  parent_ = parent;
  (parent_ ? parent_->children_ : scene.RootList()).push_back(this);
  scene.TreeChanged();
  Changed(StaleAll);

  if (keepWorldPlacement) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    const vec3 ps = parent_ ? parent_->LossyScale() : vec3(1);
    SetLocalScale(vec3(ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                       ps.z != 0 ? worldScale.z / ps.z : 0));
  }
  owner_->RefreshActiveInHierarchy();
}

Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    const Transform* next = nullptr;
    for (Transform* c : at->children_)
      if (c->owner_->Name() == name) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    at = next;
  }
  return const_cast<Transform*>(at);
}

std::string Transform::Path() const {
  std::string p = owner_->Name();
  for (const Transform* t = parent_; t; t = t->parent_) p = t->owner_->Name() + "/" + p;
  return p;
}

}  // namespace engine
