#pragma once

namespace engine::data {
class Registry;
}

namespace engine::anim {

// Animator, and the AnimatorController asset with its state and transition records.
void RegisterTypes(data::Registry& registry);

}  // namespace engine::anim
