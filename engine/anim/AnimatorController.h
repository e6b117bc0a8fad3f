#pragma once
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/anim/AnimatorState.h"
#include "engine/anim/AnimatorTransition.h"
#include "engine/data/Asset.h"
#include "engine/data/TypeBuilderFwd.h"

namespace engine::anim {

// The states, transitions and float parameters that every Animator playing it shares. Names
// become ids through Animator::StringToHash. The names are checked when the controller is first
// used: a transition naming no state is left out, an unknown default state falls back to the
// first, and each fault is logged once.
class AnimatorController : public data::Asset {
 public:
  static void Reflect(data::TypeBuilder<AnimatorController>& b);

  // A transition with its names resolved.
  struct Link {
    int from;  // index in States(); AnyState for every state
    int to;
    bool exit;    // taken at the end of a non-looping state rather than on a trigger
    int trigger;  // id of the trigger it consumes, when not an exit
  };
  static constexpr int AnyState = -1;

  const std::vector<AnimatorState>& States() const { return _states; }
  void SetStates(std::vector<AnimatorState> states);
  void SetTransitions(std::vector<AnimatorTransition> transitions);
  void SetFloatParameters(std::vector<std::string> names);
  void SetDefaultState(std::string name);  // empty: the first state

  // Index in States() of the state with this id, or -1.
  int FindState(int id) const;
  int StateId(int index) const;
  // Index of the state an animator starts in; -1 when there are no states.
  int DefaultState() const;
  // Index of the float parameter with this id, or -1.
  int FindFloatParameter(int id) const;
  int FloatParameterCount() const;
  // The transition to take out of state `from` after `time` seconds in it with `triggers` set:
  // the first one in authored order that can be taken; null when none can.
  const Link* NextTransition(int from, float time, std::span<const int> triggers) const;

 private:
  struct Graph {
    std::vector<int> stateIds;
    std::vector<int> floatIds;
    std::vector<Link> links;
    int defaultState = -1;
  };
  const Graph& Resolved() const;
  Graph Resolve() const;
  int IndexOf(const Graph& graph, const std::string& name) const;
  void Fault(const std::string& pointer, const std::string& message) const;

  std::string _defaultState;
  std::vector<AnimatorState> _states;
  std::vector<AnimatorTransition> _transitions;
  std::vector<std::string> _floatParameters;
  mutable std::optional<Graph> graph_;  // resolved on first use, dropped by every change
};

}  // namespace engine::anim
