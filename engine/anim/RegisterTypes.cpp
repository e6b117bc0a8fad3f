/*
 * Describes the animation types to the registry: which values can be authored, under which names
 * and with what help text. The state and transition records are registered before the controller
 * asset that holds lists of them, and the component that refers to the asset comes last. The
 * Reflect functions are static members of their classes, which lets the controller's one bind
 * private fields.
 */
#include "engine/anim/RegisterTypes.h"

#include "engine/anim/Animator.h"
#include "engine/data/Registry.h"

namespace engine::anim {

// These bindings write the members directly and bypass the setters that drop the resolved graph,
// so the values have to be in place before the first lookup.
void AnimatorController::Reflect(data::TypeBuilder<AnimatorController>& b) {
  b.Field("defaultState", &AnimatorController::_defaultState,
          {.help = "The state an animator starts in; empty: the first state."})
      .Field("states", &AnimatorController::_states)
      .Field("transitions", &AnimatorController::_transitions,
             {.help = "Tried in this order; the first that can be taken is, at most one a frame."})
      .Field("floatParameters", &AnimatorController::_floatParameters,
             {.help = "Names of the float parameters, each 0 when an animator starts."});
}

// Properties are used because plain member writes would not do: assigning a controller must also
// enter its default state and size the parameters, and the speed lives in a clock that may sit in
// a crowd's array.
void Animator::Reflect(data::TypeBuilder<Animator>& b) {
  b.Property<const AnimatorController*>(
       "controller", [](const Animator& a) { return a.Controller(); },
       [](Animator& a, const AnimatorController* c) { a.SetController(c); })
      .Property<float>(
          "speed", [](const Animator& a) { return a.Speed(); }, [](Animator& a, float speed) { a.SetSpeed(speed); },
          {.help = "How fast state time runs; 1 is game time."});
}

void RegisterTypes(data::Registry& registry) {
  registry.Record<AnimatorState>("AnimatorState")
      .Field("name", &AnimatorState::name)
      .Field("loop", &AnimatorState::loop, {.help = "Plays until a transition leaves it."})
      .Field("duration", &AnimatorState::duration,
             {.help = "Seconds at speed 1; a state that does not loop takes its exit transition after it."});
  registry.Record<AnimatorTransition>("AnimatorTransition")
      .Field("from", &AnimatorTransition::from, {.help = "A state's name, or \"any\" for every state."})
      .Field("to", &AnimatorTransition::to)
      .Field("trigger", &AnimatorTransition::trigger,
             {.help = "Taken when this trigger is set, consuming it; empty: the exit at the end of the state."});
  registry.Asset<AnimatorController>("AnimatorController", &AnimatorController::Reflect);
  registry.Component<Animator>("Animator", &Animator::Reflect);
}

}  // namespace engine::anim
