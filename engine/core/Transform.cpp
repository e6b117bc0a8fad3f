#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

void Transform::MarkDirty() {
  // A dirty transform always has a dirty subtree, so the walk stops at the first dirty one.
  if (dirty_) return;
  dirty_ = true;
  for (Transform* c : children_) c->MarkDirty();
}

void Transform::Refresh() const {
  if (!dirty_) return;
  // Translation × rotation × scale built straight into its columns, and composed with the parent
  // as the affine matrices they are: the products with the constant zeros and ones are left out,
  // which leaves every sum exactly as a full 4 × 4 product would give it.
  mat4 local = glm::mat4_cast(localRotation_);
  local[0] *= localScale_.x;
  local[1] *= localScale_.y;
  local[2] *= localScale_.z;
  local[3] = vec4(localPosition_, 1);
  if (parent_) {
    const mat4& p = parent_->LocalToWorld();
    for (int c = 0; c < 3; ++c) world_[c] = p[0] * local[c].x + p[1] * local[c].y + p[2] * local[c].z;
    world_[3] = p[0] * local[3].x + p[1] * local[3].y + p[2] * local[3].z + p[3];
    worldRotation_ = glm::normalize(parent_->worldRotation_ * localRotation_);
    lossyScale_ = parent_->lossyScale_ * localScale_;
  } else {
    world_ = local;
    worldRotation_ = localRotation_;
    lossyScale_ = localScale_;
  }
  dirty_ = false;
  inverseDirty_ = true;
}

void Transform::SetLocalPosition(vec3 p) {
  localPosition_ = p;
  MarkDirty();
}
void Transform::SetLocalRotation(quat q) {
  localRotation_ = glm::normalize(q);
  MarkDirty();
}
void Transform::SetLocalScale(vec3 s) {
  localScale_ = s;
  MarkDirty();
}

const mat4& Transform::LocalToWorld() const {
  Refresh();
  return world_;
}

const mat4& Transform::WorldToLocal() const {
  Refresh();
  if (inverseDirty_) {
    worldInverse_ = glm::inverse(world_);
    inverseDirty_ = false;
  }
  return worldInverse_;
}

vec3 Transform::Position() const { return vec3(LocalToWorld()[3]); }

quat Transform::Rotation() const {
  Refresh();
  return worldRotation_;
}

vec3 Transform::LossyScale() const {
  Refresh();
  return lossyScale_;
}

void Transform::SetPosition(vec3 world) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

void Transform::SetRotation(quat world) {
  SetLocalRotation(parent_ ? glm::inverse(parent_->Rotation()) * world : world);
}

void Transform::SetPositionAndRotation(vec3 position, quat rotation) {
  SetPosition(position);
  SetRotation(rotation);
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
  dirty_ = false;  // force MarkDirty to walk the subtree against the new parent
  MarkDirty();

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
