/*
 * Turns the authored names into indexes and hashed ids and answers the animators' lookups from
 * that resolved graph. The setters store their data and drop the graph; the next lookup that needs
 * it builds it again through Resolved. Ids sit at the same positions as the states and parameters
 * they stand for, so an index into one list is valid in the other.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"

namespace engine::anim {

void AnimatorController::SetStates(std::vector<AnimatorState> states) {
  _states = std::move(states);
  // Links hold indexes into the old states, so the graph cannot outlive them. Link pointers
  // returned by NextTransition end with it.
  graph_.reset();
}

void AnimatorController::SetTransitions(std::vector<AnimatorTransition> transitions) {
  _transitions = std::move(transitions);
  graph_.reset();
}

void AnimatorController::SetFloatParameters(std::vector<std::string> names) {
  _floatParameters = std::move(names);
  graph_.reset();
}

void AnimatorController::SetDefaultState(std::string name) {
  _defaultState = std::move(name);
  graph_.reset();
}

int AnimatorController::FindState(int id) const {
  const auto& ids = Resolved().stateIds;
  const auto it = std::find(ids.begin(), ids.end(), id);
  return it == ids.end() ? -1 : static_cast<int>(it - ids.begin());
}

int AnimatorController::StateId(int index) const { return At(Resolved().stateIds, index); }

int AnimatorController::DefaultState() const { return Resolved().defaultState; }

int AnimatorController::FindFloatParameter(int id) const {
  const auto& ids = Resolved().floatIds;
  const auto it = std::find(ids.begin(), ids.end(), id);
  return it == ids.end() ? -1 : static_cast<int>(it - ids.begin());
}

int AnimatorController::FloatParameterCount() const { return static_cast<int>(_floatParameters.size()); }

const AnimatorController::Link* AnimatorController::NextTransition(int from, float time,
                                                                    std::span<const int> triggers) const {
  const AnimatorState& state = At(_states, from);
  // A time equal to the duration counts as ended, which matches Tick: with a duration of 2, a
  // clock that would reach 2.0 is no longer a plain frame and the exit is taken.
  const bool ended = !state.loop && time >= state.duration;
  for (const Link& link : Resolved().links) {
    if (link.from != from && link.from != AnyState) continue;
    // Among several set triggers, the order of the links decides and not the order in which the
    // triggers were set.
    if (link.exit ? ended : std::find(triggers.begin(), triggers.end(), link.trigger) != triggers.end())
      return &link;
  }
  return nullptr;
}

const AnimatorController::Graph& AnimatorController::Resolved() const {
  // This fills the cache inside a const call without a lock, so the first use of a shared
  // controller must not happen on two threads at once.
  if (!graph_) graph_ = Resolve();
  return *graph_;
}

AnimatorController::Graph AnimatorController::Resolve() const {
  Graph graph;
  for (size_t i = 0; i < _states.size(); ++i) {
    const std::string& name = _states[i].name;
    // A duplicate is logged but keeps its slot, so the ids stay aligned with the states. With
    // idle, run, idle, looking up idle gives index 0 and the third state cannot be reached by
    // name.
    if (IndexOf(graph, name) >= 0) Fault("/states/" + std::to_string(i) + "/name", "a second state named \"" + name + "\"");
    graph.stateIds.push_back(Animator::StringToHash(name));
  }
  for (const std::string& name : _floatParameters) graph.floatIds.push_back(Animator::StringToHash(name));

  // Set before the default name is looked up, so an unknown name leaves the first state in place.
  if (!_states.empty()) graph.defaultState = 0;
  if (!_defaultState.empty()) {
    const int index = IndexOf(graph, _defaultState);
    if (index >= 0)
      graph.defaultState = index;
    else
      Fault("/defaultState", "no state named \"" + _defaultState + "\"");
  }

  for (size_t i = 0; i < _transitions.size(); ++i) {
    const AnimatorTransition& t = _transitions[i];
    const std::string at = "/transitions/" + std::to_string(i);
    // AnyState and a failed lookup are both -1. This flag tells them apart; without it a misspelt
    // name would count as every state.
    const bool any = t.from == AnimatorTransition::AnyStateName;
    const int from = any ? AnyState : IndexOf(graph, t.from);
    const int to = IndexOf(graph, t.to);
    // Both ends are checked before the transition is skipped, so one with two unknown names logs
    // two faults.
    bool known = true;
    if (!any && from < 0) {
      Fault(at + "/from", "no state named \"" + t.from + "\"");
      known = false;
    }
    if (to < 0) {
      Fault(at + "/to", "no state named \"" + t.to + "\"");
      known = false;
    }
    if (!known) continue;
    graph.links.push_back({from, to, t.trigger.empty(), Animator::StringToHash(t.trigger)});
  }
  return graph;
}

int AnimatorController::IndexOf(const Graph& graph, const std::string& name) const {
  // Only the states resolved so far count, so a duplicate name is caught at its second use.
  for (size_t i = 0; i < graph.stateIds.size(); ++i)
    if (_states[i].name == name) return static_cast<int>(i);
  return -1;
}

// The pointer counts from zero: a bad target in the third transition is reported at
// /transitions/2/to.
void AnimatorController::Fault(const std::string& pointer, const std::string& message) const {
  const std::string file = AssetPath().empty() ? std::string("animator controller") : "assets/" + AssetPath();
  Log::Error(file + ": " + pointer + ": " + message);
}

}  // namespace engine::anim
